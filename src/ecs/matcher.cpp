/*
 * Builds matchers from component indices and other matchers, merged into one bit mask. Repeated
 * components therefore collapse, and the order of terms does not matter. The constructor rejects
 * bad terms, so a finished matcher has at least one component and belongs to one context.
 */
#include "ecs/matcher.h"

namespace ecs {

Matcher::Matcher(const ContextInfo& info, std::initializer_list<Term> terms, bool needsAll) : _info(&info) {
    for (const Term& term : terms) {
        if (!term.matcher) {
            if (term.index < 0 || term.index >= std::ssize(info.componentNames)) {
                throw Error(std::string(info.name) + " has no component " + std::to_string(term.index) + ".");
            }
            _components.set(term.index);
            continue;
        }
        const Matcher& part = *term.matcher;
        if (part._info != &info) throw Error(part.ToString() + " is no matcher of " + info.name + ".");
        // AllOf(1, AllOf(2, 3)) flattens to AllOf(1, 2, 3), but AllOf(1, AnyOf(2, 3)) has no
        // single mask and is refused. A part with one component fits either kind.
        if (part._components.count() > 1 && part._needsAll != needsAll) {
            throw Error(part.ToString() + " cannot be part of a matcher of the other kind.");
        }
        _components |= part._components;
    }
    // With an empty mask, an AllOf matcher would match every entity and an AnyOf matcher none.
    if (_components.none()) throw Error("A matcher needs at least one component.");
    // With one component both kinds mean the same, so AnyOf(4) is stored as AllOf(4). The two
    // compare equal, share one group in a context, and both print as AllOf.
    _needsAll = needsAll || _components.count() == 1;
}

Matcher Matcher::AllOf(const ContextInfo& info, std::initializer_list<Term> terms) { return {info, terms, true}; }
Matcher Matcher::AnyOf(const ContextInfo& info, std::initializer_list<Term> terms) { return {info, terms, false}; }

Trigger Matcher::Added() const { return {*this, true, false}; }
Trigger Matcher::Removed() const { return {*this, false, true}; }
Trigger Matcher::AddedOrRemoved() const { return {*this, true, true}; }

std::string Matcher::ToString() const {
    std::string names;
    for (size_t index = 0; index < _info->componentNames.size(); ++index) {
        if (_components[index]) names += (names.empty() ? "" : ", ") + std::string(_info->componentNames[index]);
    }
    return (_needsAll ? "AllOf(" : "AnyOf(") + names + ")";
}

}  // namespace ecs
