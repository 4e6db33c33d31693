#pragma once

// Reads protocol text as QString, for those who have Qt. Writing needs no help: an SFSValue takes a QString.

#include <QString>
#include <QStringList>

#include "protocol/sfs_object.h"

inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline std::optional<QString> AsText(const SFSValue& value) {
    const auto text = value.AsString();
    return text ? std::optional(ToQString(*text)) : std::nullopt;
}

inline std::optional<QString> GetText(const SFSObject& object, std::string_view key) { return AsText(object.Get(key)); }

inline std::optional<QStringList> AsTextList(const SFSValue& value) {
    const auto texts = value.AsStringArray();
    if (!texts) return std::nullopt;
    QStringList list;
    for (const std::string& text : *texts) list.append(ToQString(text));
    return list;
}
