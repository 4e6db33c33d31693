#pragma once

#include <stdexcept>

#include "protocol/sfs_object.h"

namespace Protocol {

/// Input that breaks the wire format, or a value that the format cannot carry. The text never quotes the input.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int MaxDepth = 32;
constexpr size_t DefaultMaxMessageSize = 1 << 20;
constexpr size_t NeverCompress = SIZE_MAX;

/// These throw Error.
std::string Encode(const SFSObject& object);
SFSObject Decode(std::string_view bytes);
std::string EncodeFrame(const SFSObject& object, size_t compressionThreshold = NeverCompress);

/// Cuts a byte stream into frames, however it was split on its way.
class FrameDecoder {
public:
    /// The limit holds for a payload both as sent and as inflated.
    explicit FrameDecoder(size_t maxMessageSize = DefaultMaxMessageSize) : _maxMessageSize(maxMessageSize) {}

    void Feed(std::string_view bytes);
    /// The next whole frame's object, if it has arrived. After an Error the stream is of no more use.
    std::optional<SFSObject> Next();

private:
    size_t _maxMessageSize;
    std::string _buffer;
    size_t _consumed = 0;
};

}  // namespace Protocol
