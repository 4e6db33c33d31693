/*
 * Turns SFSObject values into the bytes of the wire format and back. A value is a type byte
 * followed by a body, with numbers in big-endian order and counts or lengths ahead of what they
 * measure; Writer and Reader mirror each other, so a change to one needs the same change in the
 * other. EncodeFrame puts a header byte and a length before an encoded object and may deflate it.
 * FrameDecoder collects stream bytes in Feed, and Next cuts whole frames from them, inflates them
 * if needed and decodes them. Input that breaks the format ends in an Error.
 */
#include "protocol/codec.h"

#define ZLIB_CONST
#include <zlib.h>

#include <bit>
#include <memory>
#include <set>

namespace Protocol {

using enum SFSDataType;

namespace {

// Flags of a frame's first byte. A plain short frame starts with 0x80, and a compressed one with a
// four-byte length with 0x80 | 0x20 | 0x08 = 0xa8.
constexpr uint8_t FrameBit = 0x80;
constexpr uint8_t EncryptedBit = 0x40;
constexpr uint8_t CompressedBit = 0x20;
constexpr uint8_t LongLengthBit = 0x08;

/// The typed arrays have their elements' codes plus eight.
SFSDataType ElementType(SFSDataType array) { return static_cast<SFSDataType>(static_cast<int>(array) - 8); }

class Writer {
public:
    std::string bytes;

    void Number(uint64_t number, int size) {
        // The highest byte goes first, and the cast keeps the low eight bits of each shift: 0x1234
        // in two bytes becomes 0x12, 0x34. Negative numbers arrive in two's complement, so -2 in
        // two bytes is 0xff, 0xfe.
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
    }

    void Length(size_t length, int size) {
        // With a size of 2, 65535 passes and 65536 throws. The size must stay below 8, since a
        // shift by 64 bits is undefined.
        if (uint64_t{length} >> (8 * size)) throw Error("a value is too long for the wire");
        Number(length, size);
    }

    void Block(std::string_view block, int lengthSize) {
        Length(block.size(), lengthSize);
        bytes += block;
    }

    void Value(const SFSValue& value) {
        Number(static_cast<uint8_t>(value.Type()), 1);
        Body(value);
    }

    void Entries(const SFSObject& object) {
        Length(object.Size(), 2);
        for (const auto& [key, value] : object) {
            Block(key, 2);
            Value(value);
        }
    }

private:
    // Writes a value without its type byte. The accessors are dereferenced unchecked because each
    // case picks one that has a result for that type.
    void Body(const SFSValue& value) {
        switch (value.Type()) {
            case Null:
                return;
            case Bool:
                return Number(*value.AsBool(), 1);
            case SFSDataType::Byte:
                return Number(*value.AsLong(), 1);
            case Short:
                return Number(*value.AsLong(), 2);
            case Int:
                return Number(*value.AsLong(), 4);
            case Long:
                return Number(*value.AsLong(), 8);
            case Float:
                // The value keeps a float widened to double, so narrowing it again loses nothing.
                return Number(std::bit_cast<uint32_t>(static_cast<float>(*value.AsDouble())), 4);
            case Double:
                return Number(std::bit_cast<uint64_t>(*value.AsDouble()), 8);
            case String:
                return Block(*value.AsString(), 2);
            case Text:
                return Block(*value.AsString(), 4);
            case ByteArray:
                return Block(*value.AsBytes(), 4);
            case Object:
                return Entries(*value.AsObject());
            default:
                return Items(value.Type(), *value.AsArray());
        }
    }

    void Items(SFSDataType type, const SFSArray& items) {
        Length(items.size(), 2);
        for (const SFSValue& item : items) {
            // Items of a plain array carry their own type bytes. In a typed array the array's code
            // stands for all of them, so an item of another type must be refused, or the reader
            // would take its bytes for something else.
            if (type == Array) {
                Value(item);
            } else if (item.Type() == ElementType(type)) {
                Body(item);
            } else {
                throw Error("a typed array holds an item of another type");
            }
        }
    }
};

/// Grows what it returns only as the bytes for it are read, so a claimed count allocates nothing.
class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes, size_t maxValues = AnyNumberOfValues)
        : _bytes(bytes), _valuesLeft(maxValues) {}

    bool AtEnd() const { return _bytes.empty(); }
    size_t Values() const { return _values; }

    /// Counts a value before it is read.
    void Count() {
        // With a limit of 3, three values pass and the fourth throws before its body is read.
        if (_valuesLeft == 0) throw Error("a frame holds too many values");
        --_valuesLeft;
        ++_values;
    }

    uint64_t Number(size_t size) {
        uint64_t number = 0;
        // Without the cast to an unsigned byte, a byte from 0x80 up could be sign-extended and
        // overwrite the higher bits.
        for (const char byte : Take(size)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    SFSDataType Type() { return static_cast<SFSDataType>(Number(1)); }

    SFSObject Entries(int depth) {
        std::vector<SFSEntry> entries;
        // The keys are views into the input, not into the entries, whose strings move when the
        // vector grows.
        std::set<std::string_view> keys;
        for (uint64_t left = Number(2); left > 0; --left) {
            const std::string_view key = Take(Number(2));
            if (!keys.insert(key).second) throw Error("an object repeats a key");
            entries.push_back({std::string(key), Body(Type(), depth + 1)});
        }
        return SFSObject(std::move(entries));
    }

private:
    // Every read goes through here, which makes this the one bounds check of the reader.
    std::string_view Take(size_t size) {
        if (size > _bytes.size()) throw Error("a frame is truncated");
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }

    SFSValue Body(SFSDataType type, int depth) {
        // This bounds the recursion. The outermost object has depth 0 and its values depth 1, so a
        // value at depth 32 is read and one at 33 is refused.
        if (depth > MaxDepth) throw Error("a frame is nested too deeply");
        Count();
        switch (type) {
            case Null:
                return {};
            case Bool:
                return Number(1) != 0;
            case SFSDataType::Byte:
                return SFSValue::Byte(static_cast<int>(Number(1)));
            case Short:
                return SFSValue::Short(static_cast<int>(Number(2)));
            case Int:
                // The conversion wraps, so 0xffffffff comes back as -1.
                return static_cast<int>(Number(4));
            case Long:
                return static_cast<int64_t>(Number(8));
            case Float:
                return std::bit_cast<float>(static_cast<uint32_t>(Number(4)));
            case Double:
                return std::bit_cast<double>(Number(8));
            case String:
                return SFSValue::ShortText(std::string(Take(Number(2))));
            case Text:
                return SFSValue::Text(std::string(Take(Number(4))));
            case ByteArray:
                return SFSValue::ByteArray(std::string(Take(Number(4))));
            case Object:
                return Entries(depth);
            default:
                // Type() casts whatever byte it finds, so a code beyond the enum's arrays can get
                // this far. It must stop here, before Items derives an element type from it.
                if (type > Array) throw Error("a value has an unknown type");
                return Items(type, depth);
        }
    }

    SFSValue Items(SFSDataType type, int depth) {
        SFSArray items;
        for (uint64_t left = Number(2); left > 0; --left) {
            items.push_back(Body(type == Array ? Type() : ElementType(type), depth + 1));
        }
        return SFSValue::TypedArray(type, std::move(items));
    }

    std::string_view _bytes;
    size_t _valuesLeft;
    size_t _values = 0;
};

std::string Deflate(std::string_view bytes) {
    // This is zlib's worst case for the input size, so the output always has room. The call then
    // replaces `size` with the length really used, to which the string is cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw Error("compression failed");
    }
    packed.resize(size);
    return packed;
}

// Unpacks in chunks and checks the limit before each is appended, so a small input that inflates
// enormously costs no more than the limit and one chunk.
std::string Inflate(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw Error("decompression failed");
    // Frees zlib's state on each way out, including the throws below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    int status = Z_OK;
    // Input that stops short makes inflate report an error once it can make no progress, so the
    // loop ends for truncated and empty input too.
    while (status == Z_OK) {
        char chunk[8192];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t size = sizeof chunk - stream.avail_out;
        if (bytes.size() + size > limit) throw Error("a frame inflates past the limit");
        bytes.append(chunk, size);
    }
    // Bytes left after the end of the zlib stream count as damage as well.
    if (status != Z_STREAM_END || stream.avail_in > 0) throw Error("a compressed frame is damaged");
    return bytes;
}

}  // namespace

std::string Encode(const SFSObject& object) {
    Writer writer;
    writer.Number(static_cast<uint8_t>(Object), 1);
    writer.Entries(object);
    // A member is not moved implicitly on return, so without the move the bytes would be copied.
    return std::move(writer.bytes);
}

namespace {

SFSObject Decode(Reader& reader) {
    if (reader.Type() != Object) throw Error("a frame holds no object");
    // Entries counts only the values inside, so the outer object is counted here. An object {a: 1,
    // b: [2, 3]} makes five values: itself, a, b, 2 and 3.
    reader.Count();
    SFSObject object = reader.Entries(0);
    if (!reader.AtEnd()) throw Error("a frame has bytes after its object");
    return object;
}

}  // namespace

SFSObject Decode(std::string_view bytes, size_t maxValues) {
    Reader reader(bytes, maxValues);
    return Decode(reader);
}

std::string EncodeFrame(const SFSObject& object, size_t compressionThreshold) {
    std::string payload = Encode(object);
    // The threshold applies to the size before compression and must be exceeded, so NeverCompress
    // can never be reached.
    const bool compressed = payload.size() > compressionThreshold;
    if (compressed) payload = Deflate(payload);
    // Measured after compression: 100000 bytes that shrink to 40000 get a two-byte length.
    const bool isLong = payload.size() > 0xffff;

    Writer writer;
    writer.Number(FrameBit | (compressed ? CompressedBit : 0) | (isLong ? LongLengthBit : 0), 1);
    writer.Block(payload, isLong ? 4 : 2);
    return std::move(writer.bytes);
}

void FrameDecoder::Feed(std::string_view bytes) {
    // Drops the frames that Next has taken. Next only moves `_consumed`, so several frames from
    // one read cost a single erase.
    _buffer.erase(0, _consumed);
    _consumed = 0;
    _buffer += bytes;
}

std::optional<SFSObject> FrameDecoder::Next() {
    const std::string_view waiting = std::string_view(_buffer).substr(_consumed);
    if (waiting.empty()) return std::nullopt;

    Reader reader(waiting);
    const uint64_t header = reader.Number(1);
    if (!(header & FrameBit)) throw Error("the stream does not start with a frame");
    if (header & EncryptedBit) throw Error("encrypted frames are not supported");

    const size_t lengthSize = header & LongLengthBit ? 4 : 2;
    // A header that is still incomplete is no error, but the reader would throw on it, hence the
    // check first. Returning here or below leaves `_consumed` alone, and the next call starts
    // again at the same header.
    if (waiting.size() < 1 + lengthSize) return std::nullopt;
    const size_t length = reader.Number(lengthSize);
    // Checked before waiting for the payload, so an oversized frame is refused on its header
    // alone.
    if (length > _maxMessageSize) throw Error("a frame is too large");
    if (waiting.size() < 1 + lengthSize + length) return std::nullopt;

    const std::string_view payload = waiting.substr(1 + lengthSize, length);
    // A short frame with a payload of 5 bytes takes 1 + 2 + 5 = 8. The payload view stays valid,
    // as the buffer itself changes only in Feed.
    _consumed += 1 + lengthSize + length;
    // Needs a name of its own because the reader below only views it.
    const std::string inflated = header & CompressedBit ? Inflate(payload, _maxMessageSize) : std::string();
    Reader object(header & CompressedBit ? std::string_view(inflated) : payload, _maxValues);
    SFSObject decoded = Decode(object);
    _lastValues = object.Values();
    return decoded;
}

}  // namespace Protocol
