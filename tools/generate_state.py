"""Makes the typed classes of the game state from the list of component declarations.

usage: generate_state.py components.txt OUTPUT_FOLDER

Writes generated.h, which holds declarations only because most of the app includes it, and generated.cpp.
"""
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

MARKS = {"unique", "event:any", "event:self", "transient", "index"}
PASSED_BY_VALUE = {"bool", "int", "float", "double", "CommandType", "BoxedEnum"}


def lower_first(name):
    return name[0].lower() + name[1:]


def upper_first(name):
    return name[0].upper() + name[1:]


def parameter(kind, name):
    return f"{kind} {name}" if kind in PASSED_BY_VALUE else f"const {kind}& {name}"


@dataclass
class Component:
    name: str
    namespace: str = ""
    fields: list = field(default_factory=list)
    marks: set = field(default_factory=set)
    contexts: list = field(default_factory=list)
    is_listener: bool = False

    @property
    def type(self):
        return (self.namespace + "::" if self.namespace else "") + self.name + "Component"

    @property
    def full_name(self):
        return self.type.replace("::", ".")

    @property
    def is_shared(self):
        return len(self.contexts) > 1

    @property
    def parameters(self):
        return ", ".join(parameter(kind, "new" + upper_first(name)) for kind, name in self.fields)

    @property
    def arguments(self):
        return ", ".join("new" + upper_first(name) for _, name in self.fields)


class Event:
    def __init__(self, component, context):
        self.component = component
        self.is_any = "event:any" in component.marks
        target = "Any" if self.is_any else ""
        self.name = (context if component.is_shared else "") + target + component.name
        self.operation = "On" + target + component.name
        self.interface = f"I{self.name}Listener"
        self.listeners = Component(self.name + "Listener", fields=[("ecs::ListenerList", "value")],
                                   contexts=[context], is_listener=True)


class Context:
    def __init__(self, name, declared):
        self.name = name
        self.member = lower_first(name)
        self.entity = name + "Entity"
        self.lookup = name + "ComponentsLookup"
        own = [c for c in declared if name in c.contexts]
        sources = sorted((c for c in own if c.marks & {"event:any", "event:self"}), key=lambda c: c.name.lower())
        self.events = [Event(c, name) for c in sources]
        self.components = sorted(own + [e.listeners for e in self.events], key=lambda c: c.full_name.lower())

    def marked(self, mark):
        return [c for c in self.components if mark in c.marks]


@dataclass
class Method:
    result: str
    name: str
    parameters: str
    body: str
    is_const: bool = False

    def signature(self, scope=""):
        return f"{self.result} {scope}{self.name}({self.parameters})" + (" const" if self.is_const else "")


def read_declarations(path):
    components, contexts = [], []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#")[0].strip()
        if not line:
            continue
        if line.startswith("["):
            contexts = line.strip("[]").split()
            continue
        match = re.fullmatch(r"(?:(\w+)::)?(\w+)(?:\((.+ \w+)\))?((?:\s+[\w:]+)*)", line)
        if not match or not contexts or set(match[4].split()) - MARKS:
            sys.exit(f"{path}:{number}: cannot read this declaration")
        if any(other.name == match[2] for other in components):
            sys.exit(f"{path}:{number}: {match[2]} is declared twice")
        fields = [tuple(text.strip().rsplit(" ", 1)) for text in match[3].split(",")] if match[3] else []
        components.append(Component(match[2], match[1] or "", fields, set(match[4].split()), contexts))
    return components


def entity_accessors(c, lookup):
    index = f"{lookup}::{c.name}"
    if not c.fields:
        return [
            Method("bool", "is" + c.name, "", f"return HasComponent({index});", True),
            Method("void", "is" + c.name, "bool value", f"SetFlag({index}, value);"),
        ]
    fill = f"auto& component = static_cast<{c.type}&>(CreateComponent({index}));"
    fill += "".join(f" component.{name} = new{upper_first(name)};" for _, name in c.fields)
    return [
        Method(c.type + "&", lower_first(c.name), "", f"return static_cast<{c.type}&>(GetComponent({index}));", True),
        Method("bool", "has" + c.name, "", f"return HasComponent({index});", True),
        Method("void", "Add" + c.name, c.parameters, f"{fill} AddComponent({index}, component);"),
        Method("void", "Replace" + c.name, c.parameters, f"{fill} ReplaceComponent({index}, component);"),
        Method("void", "Remove" + c.name, "", f"RemoveComponent({index});"),
    ]


def subscription_operations(event, lookup):
    name = event.listeners.name
    value = f"{event.interface}* value"
    return [
        Method("void", "Add" + name, value, f"ecs::AddListener(*this, {lookup}::{name}, value);"),
        Method("void", "Remove" + name, value + ", bool removeComponentWhenEmpty",
               f"ecs::RemoveListener(*this, {lookup}::{name}, value, removeComponentWhenEmpty);"),
    ]


def unique_accessors(c, context):
    x, name = lower_first(c.name), c.name
    entity = f"{x}Entity()"
    methods = [Method(context.entity + "*", x + "Entity", "",
                      f"return static_cast<{context.entity}*>(_{x}Group.GetSingleEntity());", True)]
    if not c.fields:
        return methods + [
            Method("bool", "is" + name, "", f"return {entity} != nullptr;", True),
            Method("void", "is" + name, "bool value",
                   f"if (value == is{name}()) return; if (value) CreateEntity()->is{name}(true); "
                   f"else {entity}->Destroy();"),
        ]
    holder = f'Require({entity}, "{context.name} has no entity with {name}.")'
    message = f"Could not set {name}!\\n{context.name} already has an entity with {c.full_name}!"
    hint = f"You should check if the context already has a {x}Entity before setting it or use context.Replace{name}()."
    return methods + [
        Method(c.type + "&", x, "", f"return {holder}->{x}();", True),
        Method("bool", "has" + name, "", f"return {entity} != nullptr;", True),
        Method(context.entity + "*", "Set" + name, c.parameters,
               f'if (has{name}()) throw ecs::Error("{message}", "{hint}"); '
               f"auto* entity = CreateEntity(); entity->Add{name}({c.arguments}); return entity;"),
        Method("void", "Replace" + name, c.parameters,
               f"if (has{name}()) {entity}->Replace{name}({c.arguments}); else Set{name}({c.arguments});"),
        Method("void", "Remove" + name, "", f"{holder}->Destroy();"),
    ]


class Output:
    def __init__(self):
        notice = "// Generated from state/components.txt. Do not edit."
        self.header = [notice, "#pragma once", '#include "ecs/listener.h"', '#include "state/feature.h"',
                       '#include "state/field_types.h"', "class Contexts;"]
        self.source = [notice, '#include "ecs/event_system.h"', '#include "ecs/primary_entity_index.h"',
                       '#include "state/contexts.h"', """
namespace {
template <typename T> ecs::IComponent* Make() { return new T(); }
template <typename T> constinit T sharedFlag;
template <typename E> E* Require(E* entity, const char* message) {
    if (!entity) throw ecs::Error(message);
    return entity;
}
}"""]

    def methods(self, owner, methods, prefix="", suffix=""):
        self.header += [f"    {prefix}{m.signature()}{suffix};" for m in methods]
        self.source += [f"{m.signature(owner + '::')} {{ {m.body} }}" for m in methods]


def write_component(out, c):
    if c.is_listener:
        out.header.append(f"struct {c.type} : ecs::ListenerComponent {{}};")
        return
    fields = "".join(f" {kind} {name}{{}};" for kind, name in c.fields)
    record = f"struct {c.name}Component : ecs::IComponent {{{fields} }};"
    out.header.append(f"namespace {c.namespace} {{ {record} }}" if c.namespace else record)
    if c.is_shared:
        out.header.append(f"class I{c.name}Entity {{\npublic:")
        out.header += [f"    virtual {m.signature()} = 0;" for m in entity_accessors(c, "")]
        out.header.append(f"protected:\n    ~I{c.name}Entity() = default;\n}};")


def write_lookup(out, context):
    components, lookup = context.components, context.lookup
    out.header.append(f"struct {context.name}Attribute : ecs::ContextAttribute {{ "
                      f'constexpr {context.name}Attribute() : ContextAttribute{{"{context.name}"}} {{}} }};')
    out.header.append(f"struct {lookup} {{")
    out.header += [f"    static constexpr int {c.name} = {index};" for index, c in enumerate(components)]
    out.header.append(f"""    static constexpr int TotalComponents = {len(components)};
    static const char* const componentNames[TotalComponents];
    static const std::type_info* const componentTypes[TotalComponents];
    static const ecs::ContextInfo contextInfo;
}};""")
    names = ", ".join(f'"{c.name}"' for c in components)
    types = ", ".join(f"&typeid({c.type})" for c in components)
    sources = ", ".join(f"{{nullptr, Make<{c.type}>}}" if c.fields else f"{{&sharedFlag<{c.type}>, nullptr}}"
                        for c in components)
    out.source.append(f"""const char* const {lookup}::componentNames[] = {{{names}}};
const std::type_info* const {lookup}::componentTypes[] = {{{types}}};
static const ecs::ContextInfo::Source {context.member}Sources[] = {{{sources}}};
constinit const ecs::ContextInfo {lookup}::contextInfo = {{
    {context.name}Attribute().contextName, componentNames, componentTypes, {context.member}Sources}};""")


def write_matcher(out, context):
    out.header.append(f"struct {context.name}Matcher {{")
    for kind in ("AllOf", "AnyOf"):
        out.header.append(f"    template <typename... Terms> static ecs::Matcher {kind}(const Terms&... terms) {{ "
                          f"return ecs::Matcher::{kind}({context.lookup}::contextInfo, {{terms...}}); }}")
    out.methods(context.name + "Matcher", [
        Method("const ecs::Matcher&", c.name, "",
               f"static const ecs::Matcher matcher = AllOf({context.lookup}::{c.name}); return matcher;")
        for c in context.components], prefix="static ")
    out.header.append("};")


def write_entity(out, context):
    out.header.append(f"class {context.entity};")
    for event in context.events:
        values = "".join(", " + parameter(kind, lower_first(name)) for kind, name in event.component.fields)
        out.header.append(f"class {event.interface} : public ecs::Tracked {{\npublic:\n"
                          f"    virtual void {event.operation}({context.entity}* entity{values}) = 0;\n}};")
    interfaces = "".join(f", public I{c.name}Entity" for c in context.components if c.is_shared)
    out.header.append(f"class {context.entity} final : public ecs::Entity{interfaces} {{\npublic:\n"
                      f"    explicit {context.entity}(ecs::Context& context);")
    out.source.append(f"{context.entity}::{context.entity}(ecs::Context& context) : Entity(context) {{}}")
    for c in context.components:
        out.methods(context.entity, entity_accessors(c, context.lookup), suffix=" override" if c.is_shared else "")
    for event in context.events:
        out.methods(context.entity, subscription_operations(event, context.lookup))
    out.header.append(f"}};\nusing {context.entity}Ref = ecs::EntityRef<{context.entity}>;")


def write_context(out, context):
    name, uniques = context.name + "Context", context.marked("unique")
    out.header.append(f"class {name} final : public ecs::ContextOf<{context.entity}> {{\npublic:\n    {name}();")
    groups = "".join(f", _{lower_first(c.name)}Group(GetGroup({context.name}Matcher::{c.name}()))" for c in uniques)
    out.source.append(f"{name}::{name}() : ContextOf({context.lookup}::contextInfo){groups} {{}}")
    for c in uniques:
        out.methods(name, unique_accessors(c, context))
    out.header.append("private:")
    out.header += [f"    const ecs::Group& _{lower_first(c.name)}Group;" for c in uniques]
    out.header.append("};")


def write_reactive_system(out, context):
    name, base = context.name + "ReactiveSystem", f"ecs::ReactiveSystem<{context.entity}>"
    one, many = "const ecs::Trigger& trigger", "std::initializer_list<ecs::Trigger> triggers"
    out.header.append(f"""extern template class {base};
class {name} : public {base} {{
protected:
    {name}(Contexts& contexts, {one});
    {name}(Contexts& contexts, {many});
    Contexts& _contexts;
}};""")
    out.source.append(f"""template class {base};
{name}::{name}(Contexts& contexts, {one}) : {name}(contexts, {{trigger}}) {{}}
{name}::{name}(Contexts& contexts, {many}) : ReactiveSystem(contexts.{context.member}, triggers), _contexts(contexts) {{}}""")


def write_event_system(out, context, event):
    c, name, entity = event.component, event.name + "EventSystem", f"static_cast<{context.entity}*>(&entity)"
    values = "".join(f", _values.{field_name}" for _, field_name in c.fields)
    out.source.append(f"""namespace {{
class {name} : public ecs::EventSystem {{
public:
    explicit {name}(Contexts& contexts)
        : EventSystem(contexts.{context.member}, {context.lookup}::{c.name}, {context.lookup}::{event.listeners.name},
                      ecs::EventTarget::{"Any" if event.is_any else "Self"}) {{}}
private:
    void Notify(ecs::Tracked& listener, ecs::Entity& entity) override {{
        static_cast<{event.interface}&>(listener).{event.operation}({entity}{values});
    }}""")
    if c.fields:
        out.source.append(f"    void Read(const ecs::IComponent& c) override {{ _values = static_cast<const {c.type}&>(c); }}"
                          f"\n    {c.type} _values;")
    if "transient" in c.marks:
        out.source.append(f"    void Delivered(ecs::Entity& entity) override {{ {entity}->isDestroy(true); }}")
    out.source.append("};\n}")


def write_events(out, context):
    if not context.events:
        return
    for event in context.events:
        write_event_system(out, context, event)
    name = context.name + "EventSystems"
    members = ", ".join(event.name + "EventSystem" for event in context.events)
    out.header.append(f"class {name} final : public Feature {{\npublic:\n    explicit {name}(Contexts& contexts);\n}};")
    out.source.append(f"{name}::{name}(Contexts& contexts) {{ Add<{members}>(contexts); }}")


def write_indices(out, contexts):
    additions = []
    out.header.append("namespace ContextsExtensions {")
    for context in contexts:
        for c in context.marked("index"):
            (kind, key), = c.fields
            index = f"ecs::PrimaryEntityIndex<{kind}>"
            additions.append(f"    {context.member}.AddEntityIndex(std::make_unique<{index}>({c.name}, "
                             f"{context.lookup}::{c.name}, [](const ecs::IComponent& c) {{ "
                             f"return static_cast<const {c.type}&>(c).{key}; }}));")
            out.methods("ContextsExtensions", [Method(
                context.entity + "*", "GetEntityWith" + c.name,
                f"const {context.name}Context& context, {parameter(kind, key)}",
                f"return static_cast<{context.entity}*>("
                f"static_cast<{index}&>(context.GetEntityIndex(Contexts::{c.name})).GetEntity({key}));")])
    out.header.append("}")
    out.source += ["void Contexts::InitializeEntityIndices() {", *additions, "}"]


def main(declarations, folder):
    components = read_declarations(Path(declarations))
    contexts = [Context(name, components) for name in sorted({name for c in components for name in c.contexts})]
    out = Output()
    for c in components + [event.listeners for context in contexts for event in context.events]:
        write_component(out, c)
    for context in contexts:
        for write in (write_lookup, write_matcher, write_entity, write_context, write_reactive_system, write_events):
            write(out, context)
    write_indices(out, contexts)

    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, lines in (("generated.h", out.header), ("generated.cpp", out.source)):
        Path(folder, name).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
