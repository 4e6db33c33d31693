/*
 * Converts loosely typed server values into typed component writes, through function templates
 * that share one signature and so fit in a lookup table by variable name. A value that fails its
 * check leaves the component untouched and returns false, which lets the caller report it with
 * LogVariable.
 */
#pragma once

#include <climits>

#include "engine/log.h"
#include "foundation/helpers/format.h"
#include "protocol/sfs_qt.h"
#include "state/contexts.h"

namespace Ludo {

/// Stores a server variable's value in a component, and says whether it was of the right type and in range.
using StoreVariable = bool (*)(LudoEntity*, const SFSValue&);

template <void (LudoEntity::*Set)(bool)>
bool StoreFlag(LudoEntity* entity, const SFSValue& value) {
    const auto flag = value.AsBool();
    if (flag) (entity->*Set)(*flag);
    return flag.has_value();
}

// Both bounds are inclusive. With Lowest 0 and Highest 3, a 3 is stored and a 4 is refused.
template <auto Replace, int Lowest = INT_MIN, int Highest = INT_MAX>
bool StoreInt(LudoEntity* entity, const SFSValue& value) {
    const auto number = value.AsInt();
    if (!number || *number < Lowest || *number > Highest) return false;
    (entity->*Replace)(*number);
    return true;
}

template <auto Replace>
bool StoreText(LudoEntity* entity, const SFSValue& value) {
    const auto text = AsText(value);
    if (text) (entity->*Replace)(*text);
    return text.has_value();
}

inline void LogVariable(const char* complaint, const SFSVariable& variable) {
    const QString value = AsText(variable.value).value_or(ToQString(variable.value.Dump()));
    Log::Error(complaint + Format(" Variable [Name:{0}, Value:{1}]", ToQString(variable.name), value));
}

}  // namespace Ludo
