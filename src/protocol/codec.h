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
constexpr size_t AnyNumberOfValues = SIZE_MAX;

/// These throw Error.
std::string Encode(const SFSObject& object);
/// The object itself and each key's value and array's item count as a value each.
SFSObject Decode(std::string_view bytes, size_t maxValues = AnyNumberOfValues);
std::string EncodeFrame(const SFSObject& object, size_t compressionThreshold = NeverCompress);

/// Cuts a byte stream into frames, however it was split on its way.
class FrameDecoder {
public:
    /// The size limit holds for a payload both as sent and as inflated. A frame that holds more values than
    /// `maxValues` is refused as soon as the one too many is read, so that no frame costs more than that to decode.
    explicit FrameDecoder(size_t maxMessageSize = DefaultMaxMessageSize, size_t maxValues = AnyNumberOfValues)
        : _maxMessageSize(maxMessageSize), _maxValues(maxValues) {}

    void Feed(std::string_view bytes);
    /// The next whole frame's object, if it has arrived. After an Error the stream is of no more use.
    std::optional<SFSObject> Next();
    /// How many values the frame that `Next` gave last holds.
    size_t LastValues() const { return _lastValues; }

private:
    size_t _maxMessageSize;
    size_t _maxValues;
    size_t _lastValues = 0;
    std::string _buffer;
    size_t _consumed = 0;
};

}  // namespace Protocol
