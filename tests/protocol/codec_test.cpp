/*
 * Checks the wire format from single values up to whole frames, messages and the queue of frames
 * kept for resending. Known bytes pin the format in both directions, so writer and reader cannot
 * drift apart together. DecodeAll cuts a stream into pieces as a network might, and malformed
 * input has to end in an Error that names its reason. The later tests cover the getters, the room
 * and user records, and how far the outbox can go back.
 */
#include <gmock/gmock.h>

#include "protocol/sfs_qt.h"
#include "support/wire_bytes.h"

using namespace Protocol;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Each piece is fed and then drained, as one piece may complete several frames or none. The last
// piece may be shorter. A frame that stays incomplete adds nothing, and pieceSize must not be 0,
// or the loop would never advance.
std::vector<SFSObject> DecodeAll(std::string_view stream, size_t pieceSize) {
    FrameDecoder decoder;
    std::vector<SFSObject> objects;
    for (size_t at = 0; at < stream.size(); at += pieceSize) {
        decoder.Feed(stream.substr(at, pieceSize));
        while (auto object = decoder.Next()) objects.push_back(std::move(*object));
    }
    return objects;
}

TEST(Codec, ReadsAndWritesAKnownFrame) {
    // After the byte 80 comes the length 004d, which is 77, the number of bytes that follow. Then
    // 12 opens an object of 0003 entries: c, a and p.
    const std::string bytes = FromHex(
        "80 00 4d 12 00 03 00 01 63 02 01 00 01 61 03 00 0d 00 01 70 12 00 03 00 01 63 08 00 12"
        "63 6f 6e 74 72 6f 6c 2e 6d 6f 76 65 5f 74 6f 6b 65 6e 00 01 72 04 00 00 00 07 00 01 70"
        "12 00 01 00 0c 74 6f 6b 65 6e 5f 6e 75 6d 62 65 72 04 00 00 00 02");
    const SFSObject request{{"c", "control.move_token"}, {"r", 7}, {"p", SFSObject{{"token_number", 2}}}};

    EXPECT_EQ(FrameOf(Action::Extension, request), bytes);
    const Message message = ReadMessage(DecodeAll(bytes, bytes.size()).at(0));
    EXPECT_EQ(message.action, Action::Extension);
    EXPECT_EQ(message.parameters, request);
}

TEST(Codec, GivesEveryTypeItsBytes) {
    using enum SFSDataType;
    // The first byte names the type, and numbers follow with their highest byte first, so 258 as a
    // short is 0102. Text is counted in bytes: the rupee sign is one character but has a length of
    // 3.
    const std::pair<SFSValue, const char*> cases[] = {
        {nullptr, "00"},
        {true, "01 01"},
        {SFSValue::Byte(-2), "02 fe"},
        {SFSValue::Short(-2), "03 fffe"},
        {-2, "04 fffffffe"},
        {int64_t{-4294967296}, "05 ffffffff00000000"},
        {1.5f, "06 3fc00000"},
        {-2.5, "07 c004000000000000"},
        {QString("₹"), "08 0003 e282b9"},
        {SFSValue::TypedArray(BoolArray, {true, false}), "09 0002 01 00"},
        {SFSValue::ByteArray({"\0\xff", 2}), "0a 00000002 00ff"},
        {SFSValue::TypedArray(ShortArray, {SFSValue::Short(258)}), "0b 0001 0102"},
        {std::vector{1, -1}, "0c 0002 00000001 ffffffff"},
        {SFSValue::TypedArray(LongArray, {int64_t{1}}), "0d 0001 0000000000000001"},
        {SFSValue::TypedArray(FloatArray, {1.5f}), "0e 0001 3fc00000"},
        {SFSValue::TypedArray(DoubleArray, {-2.5}), "0f 0001 c004000000000000"},
        {std::vector<std::string>{"a", ""}, "10 0002 0001 61 0000"},
        {SFSArray{true, "a"}, "11 0002 0101 08 0001 61"},
        {SFSObject{{"a", nullptr}}, "12 0001 0001 61 00"},
        {SFSValue::Text("a"), "14 00000001 61"},
    };
    for (const auto& [value, hex] : cases) {
        const SFSObject object{{"k", value}};
        // The value is wrapped in an object with the single key "k": 12 for the object, 0001
        // entry, a key of 0001 byte, and 6b.
        const std::string bytes = FromHex("12 0001 0001 6b") + FromHex(hex);
        EXPECT_EQ(Encode(object), bytes) << hex;
        EXPECT_EQ(Decode(bytes), object) << hex;
    }
}

TEST(Codec, DecodesPlainLongAndCompressedFramesHoweverTheyAreSplit) {
    // 70,000 bytes are more than a two-byte length can tell (65,535), so the large object needs a
    // long frame unless it is compressed.
    const SFSObject small{{"n", 1}}, large{{"text", std::string(70'000, 'x')}};
    // The second argument is the size from which a frame is compressed; the small object stays
    // below 100 and is sent plain.
    const std::string frames[] = {EncodeFrame(small, 100), EncodeFrame(large), EncodeFrame(large, 100)};
    EXPECT_EQ((std::string{frames[0][0], frames[1][0], frames[2][0]}), FromHex("80 88 a0"));

    // The small frame comes again at the end, to show that the decoder finds its place after a
    // long and a compressed one.
    const std::string stream = frames[0] + frames[1] + frames[2] + frames[0];
    // Pieces of one byte split even the length at the head of a frame.
    for (const size_t pieceSize : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing texts of 70,000 characters.
        EXPECT_TRUE(DecodeAll(stream, pieceSize) == (std::vector{small, large, large, small})) << pieceSize;
    }
}

TEST(Codec, RefusesBadFramesWithAReason) {
    for (const auto& [bytes, reason] : BadFrames()) {
        // Reading the message belongs inside, since a frame may decode well and still be no valid
        // message.
        EXPECT_THAT([&] { ReadMessage(DecodeAll(bytes, bytes.size()).at(0)); },
                    ThrowsMessage<Error>(HasSubstr(reason)));
    }
}

TEST(Codec, CountsEveryValueAndRefusesAFrameOfOneTooManyHoweverSmallItsBytes) {
    // The object, the array and its three items.
    const SFSObject five{{"a", std::vector{1, 2, 3}}};
    EXPECT_EQ(Decode(Encode(five), 5), five);
    EXPECT_THAT([&] { Decode(Encode(five), 4); }, ThrowsMessage<Error>(HasSubstr("too many values")));

    FrameDecoder counted(64 << 10, 5);
    counted.Feed(EncodeFrame(five));
    ASSERT_EQ(counted.Next(), five);
    EXPECT_EQ(counted.LastValues(), 5u);

    // A hundred bytes that inflate into 65,000 nulls.
    const std::string nulls = EncodeFrame({{"n", SFSArray(65'000)}}, 0);
    ASSERT_LT(nulls.size(), 200u);
    // The nulls take a byte each, less than 64 << 10 = 65,536, so size alone does not refuse them.
    // The decoder with a bound of 1024 values must, while the other takes the same bytes.
    FrameDecoder bounded(64 << 10, 1024), unbounded(64 << 10);
    bounded.Feed(nulls);
    unbounded.Feed(nulls);
    EXPECT_THAT([&] { bounded.Next(); }, ThrowsMessage<Error>(HasSubstr("too many values")));
    EXPECT_TRUE(unbounded.Next()) << "a decoder without a bound takes any number";
}

TEST(Codec, RefusesToWriteWhatTheWireCannotCarry) {
    // A count has two bytes, so 65,535 items fit and 65,536 do not.
    EXPECT_THROW(Encode({{"k", SFSArray(65'536)}}), Error);
    // A typed array writes its type only once, so a text among the ints has no way to be marked.
    EXPECT_THROW(Encode({{"k", SFSValue::TypedArray(SFSDataType::IntArray, {"one"})}}), Error);
}

TEST(Values, GettersWidenNumbersAndGiveNothingForAnotherType) {
    SFSObject object{{"short", SFSValue::Short(3)}, {"real", 2.5}, {"text", "7"}, {"mixed", SFSArray{1, "two"}}};
    // A short fits into an int and a double without loss, so both getters answer.
    EXPECT_EQ(object.GetInt("short"), 3);
    EXPECT_EQ(object.GetDouble("short"), 3.0);
    EXPECT_EQ(GetText(object, "text"), QString("7"));
    // Nothing is converted with loss or by parsing: 2.5 is not cut to 2, "7" is not read as a
    // number, and one text keeps an array from being an int array.
    EXPECT_FALSE(object.GetInt("real") || object.GetInt("text") || object.GetInt("absent") || object.GetBool("short") ||
                 object.GetString("real") || object.GetObject("mixed") || object.GetIntArray("mixed"));

    // A null is still a value, so "text" stays a key. Of four entries only "real" goes, which
    // leaves 3.
    object.Put("text", nullptr).Remove("real");
    EXPECT_TRUE(object.ContainsKey("text"));
    EXPECT_FALSE(object.ContainsKey("real"));
    EXPECT_EQ(object.Size(), 3u);
}

TEST(Messages, WritesAndChecksRecords) {
    const auto Short = SFSValue::Short;
    const SFSArray boot{"boot", SFSValue::Byte(2), 50, false, true};
    const SFSValue room =
        SFSArray{7, "T", "Ludo", true, false, false, Short(1), Short(4), SFSArray{SFSValue(boot)}, Short(0), Short(0)};
    // The record holds 50 as a 64-bit number, but it is written as a plain int after the type byte
    // 2.
    EXPECT_EQ(Write(RoomRecord{7, "T", "Ludo", true, false, 1, 4, {{"boot", int64_t{50}, false, true}}}), room);
    EXPECT_EQ(Write(ReadRoom(room)), room);
    EXPECT_EQ(Write(UserRecord{3, "ann", 2}), SFSValue(SFSArray{3, "ann", Short(0), Short(2), SFSArray()}));

    EXPECT_THROW(ReadUser(SFSArray{3, "ann"}), Error);
    // The type byte 2 promises a whole number, so a text in its place must be refused.
    EXPECT_THROW(ReadVariables(SFSArray{SFSValue(SFSArray{"boot", SFSValue::Byte(2), "fifty", false})}), Error);
}

TEST(Outbox, GoesOnFromWhatThePeerHasWhileThatIsKept) {
    Outbox outbox;
    for (const char* frame : {"a", "b", "c"}) outbox.Add(frame);
    EXPECT_EQ(outbox.TakeUnsent(), "abc");
    outbox.Add("d");
    // Three frames were taken and "d" is still waiting, so a peer that claims four is wrong.
    EXPECT_FALSE(outbox.Rewind(4)) << "the peer cannot have what was never sent";
    // The peer has one frame, "a", so sending goes on from "b" and includes the waiting "d".
    ASSERT_TRUE(outbox.Rewind(1));
    EXPECT_EQ(outbox.TakeUnsent(), "bcd");

    outbox.Add("e");
    // Without a count only the frame not yet taken is sent, and "b" to "d" are not repeated.
    ASSERT_TRUE(outbox.Rewind(std::nullopt)) << "a peer that does not count gets what was held back";
    EXPECT_EQ(outbox.TakeUnsent(), "e");

    // Together these 400,000 bytes are more than the outbox keeps. It can no longer continue
    // without a gap, so both kinds of rewind fail.
    for (int i = 0; i < 2; ++i) outbox.Add(std::string(200'000, 'x'));
    EXPECT_FALSE(outbox.Rewind(5));
    EXPECT_FALSE(outbox.Rewind(std::nullopt));
}

}  // namespace
