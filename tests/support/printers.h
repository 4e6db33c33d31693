#pragma once

#include <QString>
#include <ostream>

#include "protocol/sfs_object.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const SFSValue& value, std::ostream* out) { *out << value.Dump(); }
inline void PrintTo(const SFSObject& object, std::ostream* out) { *out << SFSValue(object).Dump(); }
