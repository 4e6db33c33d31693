// A libFuzzer target for the frame decoder and the message readers. Run it with tools/fuzz/run.

#include <cstdlib>

#include "protocol/messages.h"

using namespace Protocol;

namespace {

constexpr size_t MaxMessageSize = 64 * 1024;

/// Tries every reader on every field, since any of them may meet any value.
void ReadEveryWay(const SFSObject& object) {
    const auto attempt = [](auto read, const auto& input) {
        try {
            read(input);
        } catch (const Error&) {
        }
    };
    attempt(ReadMessage, object);
    for (const auto& [key, value] : object) {
        attempt(ReadRoom, value);
        attempt(ReadUser, value);
        attempt(ReadVariables, value);
    }
}

/// The objects of the stream, encoded again, and then the reason if it was refused.
std::vector<std::string> DecodeInPieces(std::string_view stream, size_t pieceSize, void (*inspect)(const SFSObject&)) {
    std::vector<std::string> results;
    FrameDecoder decoder(MaxMessageSize);
    for (size_t at = 0; at < stream.size(); at += pieceSize) {
        decoder.Feed(stream.substr(at, pieceSize));
        for (;;) {
            std::optional<SFSObject> object;
            try {
                object = decoder.Next();
            } catch (const Error& error) {
                results.push_back(error.what());
                return results;
            }
            if (!object) break;
            inspect(*object);
            // Whatever was decoded can be encoded, and decodes to the same again.
            results.push_back(Encode(*object));
            if (Encode(Decode(results.back())) != results.back()) std::abort();
        }
    }
    return results;
}

}  // namespace

/// The first byte picks how the rest is split, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto whole = DecodeInPieces(stream, stream.size(), ReadEveryWay);
    if (whole != DecodeInPieces(stream, data[0] + 1, [](const SFSObject&) {})) std::abort();
    return 0;
}
