/*
 * Checks the plain records of the game state: tokens read from server objects, the choices held in
 * GameData, the wire texts of commands and the boxed enumeration. The two builders return a fresh,
 * complete object at each call, which a test then alters by one key to see how the reader reacts.
 * GameData is static, so its values carry over from one call to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/helpers/extensions.h"
#include "state/field_types.h"
#include "state/game_data.h"

namespace {

using Ludo::Token;
using testing::ElementsAre;

SFSObject HintObject() { return {{"position", 9}, {"prevPosition", 4}, {"killTokenId", 1}, {"killPlayerId", "bob"}}; }

// Holds the keys that a token must have; the hint data is optional and is added by the tests that
// need it.
SFSObject TokenObject() {
    return {{"id", 2}, {"position", 4}, {"prevPosition", 1}, {"hint", true}, {"move", false}, {"delayCount", 3}};
}

// The expected squares match 13 steps per seat on a ring of 52. Position 51 of seat 1 gives 64,
// which wraps to 12, and position 13 of seat 3 gives 52, which wraps to 0. The safe squares up to
// 48 repeat at the same distance of 13, so they are the same squares for each seat.
TEST(Token, KnowsTheSafeSquaresAndTheSharedNumbering) {
    std::vector<int> safe;
    for (int position = 0; position <= Token::WonPosition; ++position) {
        if (Token{.position = position}.IsSafePosition()) safe.push_back(position);
    }
    EXPECT_THAT(safe, ElementsAre(1, 9, 14, 22, 27, 35, 40, 48, 52, 53, 54, 55, 56, 57));

    for (const auto [position, seat, square] :
         {std::array{1, 0, 1}, {1, 1, 14}, {51, 1, 12}, {13, 3, 0}, {40, 3, 27}}) {
        EXPECT_EQ(Token{.position = position}.GetGlobalPosition(seat), square);
    }
}

// The two tokens differ in id and hint data and still count as equal, while a different move flag
// separates them. The printed texts leave out delayCount and killPlayerId, so these are checked on
// their own.
TEST(Token, IsReadWithOrWithoutAHintAndComparedByItsMove) {
    const auto plain = Token::FromSfsObject(TokenObject());
    EXPECT_EQ(plain->ToString(), "[id: 2, position: 4, prevPosition: 1, move: False, hint: True]");
    EXPECT_EQ(plain->delayCount, 3);
    EXPECT_FALSE(plain->hintData);

    const auto hinted = Token::FromSfsObject(TokenObject().Put("hintData", HintObject()).Put("id", 0));
    EXPECT_EQ(hinted->hintData->ToString(), "[Position: 9, PrevPosition: 4, KillTokenId: 1]");
    EXPECT_EQ(hinted->hintData->killPlayerId, "bob");
    EXPECT_TRUE(hinted->EqualsValues(*plain));

    const auto copy = hinted->Clone();
    copy->move = true;
    EXPECT_FALSE(copy->EqualsValues(*hinted));
    EXPECT_EQ(copy->hintData, hinted->hintData);
}

// No key of the sample holds a text, so putting one there is a wrong type each time. Hint data may
// be absent, but when it is present and malformed, the whole token is dropped.
TEST(Token, IsDroppedWhenAKeyIsMissingOrMistyped) {
    for (const SFSEntry& entry : TokenObject()) {
        SFSObject broken = TokenObject();
        EXPECT_FALSE(Token::FromSfsObject(broken.Put(entry.key, "text"))) << entry.key;
        broken.Remove(entry.key);
        EXPECT_FALSE(Token::FromSfsObject(broken)) << entry.key;
    }
    EXPECT_FALSE(Token::FromSfsObject(TokenObject().Put("hintData", 1)));
    EXPECT_FALSE(Token::FromSfsObject(TokenObject().Put("hintData", HintObject().Put("killPlayerId", 1))));
}

// The calls build on each other, so their order matters. The code 4321 and the fee of 50 come from
// the first choice and must survive the four after it, including the 5 given to the last one.
TEST(GameData, AChoiceResetsTheSwitchesAndKeepsTheOtherValues) {
    const auto switches = [] {
        return std::vector{GameData::Reconnect, GameData::PrivateRoom, GameData::Offline, GameData::Robot};
    };
    EXPECT_EQ(GameData::SelectedColor, Ludo::Data::Color::Blue);

    GameData::PlayWithFriend("4321", 2, 50);
    EXPECT_THAT(switches(), ElementsAre(false, true, false, false));
    GameData::PlayWithRobot(4);
    EXPECT_THAT(switches(), ElementsAre(false, false, true, true));
    EXPECT_EQ(GameData::PlayerCount, 4);
    GameData::PassAndPlay(2, {"Ann", "Bob"});
    EXPECT_THAT(switches(), ElementsAre(false, false, true, false));
    GameData::ReconnectGame(true);
    EXPECT_THAT(switches(), ElementsAre(true, true, false, false));
    GameData::PlayRummyOnline(5);
    EXPECT_THAT(switches(), ElementsAre(false, false, false, false));

    EXPECT_EQ(GameData::PrivateCode, "4321");
    EXPECT_EQ(GameData::EntryFee, 50);
    EXPECT_THAT(GameData::offlineNames, ElementsAre("Ann", "Bob"));
}

// The loop needs the commands to be numbered from 0 without gaps and RequestCard to be the last.
// The set merges equal texts, so a size of 23 also proves that they differ. A new command changes
// that count.
TEST(CommandType, EveryCommandHasItsOwnWireText) {
    QSet<QString> texts;
    for (int value = 0; value <= int(CommandType::RequestCard); ++value) {
        const QString text = Extensions::GetDescription(CommandType(value));
        EXPECT_TRUE(text.startsWith("control.")) << value;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 23);
    EXPECT_EQ(Extensions::GetName(CommandType::SelectSeat), "join_room");
}

// The box remembers which enumeration it was filled from, and asking for another throws instead of
// converting the number.
TEST(BoxedEnum, GivesBackOnlyItsOwnEnumeration) {
    const BoxedEnum boxed = CommandType::Drop;
    EXPECT_EQ(boxed.As<CommandType>(), CommandType::Drop);
    EXPECT_THROW(boxed.As<Ludo::Data::Color>(), ecs::Error);
}

}  // namespace
