/*
 * Fills in and opens the panel for a finished game: each Show method waits, sets its texts if it
 * has any, and ends in Open, which announces the popup, plays the sound and leaves one panel
 * visible on the canvas.
 */
#include "ludo/seats/ui_result_dialog.h"

#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"

void UIResultDialog::Open(QQuickItem* panel, std::optional<SoundType> sound) {
    Q_EMIT popupOpen();
    if (sound) AudioService::Play(*sound);
    // Play goes on behind a result, so another may follow.
    for (QQuickItem* each : {winPanel, losePanel, robotWinPanel, passAndPlayPanel}) each->setVisible(each == panel);
    canvas->setVisible(true);
}

Routine UIResultDialog::ShowWin(int coinsEarned) {
    co_await Seconds(1);
    SetText(coinsEarnedText, coinsEarned == 0 ? QStringLiteral("--") : QString::number(coinsEarned));
    Open(winPanel, SoundType::GameWinLudo);
}

Routine UIResultDialog::ShowLose(double delay) {
    co_await Seconds(delay);
    Open(losePanel, SoundType::OpponentWin);
}

Routine UIResultDialog::ShowRobotWin() {
    co_await Seconds(2);
    Open(robotWinPanel, SoundType::GameWinLudo);
}

// The names are taken by value because the routine reads them after its wait, when a reference
// could have lost its list.
Routine UIResultDialog::ShowPassAndPlay(QStringList names) {
    co_await Seconds(2);
    const QList<QQuickItem*> rows = passAndPlayPlayers->childItems();
    // There must be at least as many rows as names. Rows beyond the last name are left as they
    // were.
    for (int i = 0; i < names.size(); ++i) {
        rows[i]->setVisible(true);
        SetText(rows[i]->childItems()[1], QString::number(i + 1));
        SetText(rows[i]->childItems()[2], names[i]);
    }
    Open(passAndPlayPanel, std::nullopt);
}
