/*
 * Makes wire frames for tests: sound ones through the protocol's own encoder, and bad ones mostly
 * from hex, where the spaces only part the fields, since the conversion skips them.
 */
#pragma once

#include <QByteArray>

#include "protocol/messages.h"
#include "support/printers.h"

inline std::string FromHex(const char* hex) { return QByteArray::fromHex(hex).toStdString(); }

inline std::string FrameOf(Protocol::Action action, const SFSObject& parameters = {}) {
    return Protocol::EncodeFrame(Protocol::Write(Protocol::Message{action, parameters}));
}

/// Bytes that neither end may accept, each with a word of the reason that it gives.
inline std::vector<std::pair<std::string, const char*>> BadFrames() {
    using Protocol::EncodeFrame;
    // Wraps an empty object MaxDepth + 1 times, since the loop includes its bound: a MaxDepth of 2
    // would give three wrappings.
    SFSObject nested;
    for (int depth = 0; depth <= Protocol::MaxDepth; ++depth) nested = SFSObject{{"n", nested}};
    const std::string packed = EncodeFrame({{"text", std::string(2000, 'x')}}, 0);
    std::string damaged = packed;
    damaged.back() ^= 1;

    // The lengths in most hex rows are true, so that the fault met is the one named: in 80 0005 04
    // 00000001, five bytes do follow the length. The damaged row keeps its size too, with one bit
    // flipped in its last byte.
    return {
        {"GET / HTTP/1.1\r\n", "does not start"},
        {FromHex("c0 0003 12 0000"), "encrypted"},
        {FromHex("88 7fffffff"), "too large"},
        {FromHex("80 0000"), "truncated"},
        {FromHex("80 0003 12 ffff"), "truncated"},
        {FromHex("80 000b 12 0001 0001 6b 0a ffffffff"), "truncated"},
        {FromHex("80 0009 12 0001 0001 6b 0d ffff"), "truncated"},
        {FromHex("80 0005 04 00000001"), "no object"},
        {FromHex("80 0004 12 0000 00"), "bytes after"},
        {FromHex("80 0007 12 0001 0001 6b 13"), "unknown type"},
        {FromHex("80 000b 12 0002 0001 6b 00 0001 6b 00"), "repeats a key"},
        {EncodeFrame(nested), "too deeply"},
        {EncodeFrame({{"text", std::string(2 << 20, 'x')}}, 0), "inflates"},
        {damaged, "damaged"},
        {EncodeFrame({{"c", SFSValue::Byte(0)}, {"a", "login"}, {"p", SFSObject()}}), "wrongly typed"},
        {EncodeFrame({{"c", SFSValue::Byte(0)}, {"a", SFSValue::Short(29)}}), "wrongly typed"},
    };
}
