#include "platform/preferences.h"
#include "state/game_data.h"
#include "support/ludo_player.h"
#include "tour.h"

TEST_F(Tour, LudoAgainstRobots) {
    LudoPlayer ludo(*this);
    GameData::PlayWithRobot(4);
    Load("Ludo");
    Shot("ludo-start");
    ludo.Arrange({{0, 9, 20, 54}, {0, 0, 35, 12}, {57, 13, 0, 53}, {0, 1, 1, 30}});
    Shot("ludo-stacks", 1.5);
    ludo.Roll(6);
    Shot("ludo-hints", 1);
    ludo.TapToken(ludo.Me(), 2);
    Shot("ludo-capture", 1.2);
    Back();
    Shot("ludo-leave");
    Tap("No");
    ludo.Arrange({{57, 57, 57, 56}});
    ludo.Roll(1);
    WaitToSee("robotWin");
    Shot("ludo-robot-win");
}

TEST_F(Tour, LudoPassAndPlay) {
    LudoPlayer ludo(*this);
    GameData::PassAndPlay(2, {"Asha", "Vikramaditya Rathore"});
    GameData::SelectedColor = Ludo::Data::Color::Red;
    StartWith("Item {}");
    Preferences::SetString("Character", "Tiger");
    Load("Ludo");
    ludo.Roll(2);
    Shot("ludo-pass-and-play", 2);
    ludo.Arrange({{3, 0, 0, 22}, {57, 57, 57, 56}});
    ludo.Roll(1);
    WaitToSee("passAndPlay");
    Shot("ludo-ranking");
}
