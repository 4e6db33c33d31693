/*
 * Shows the shared overlays and widgets on small scenes of their own, with no sign-in. One leg
 * raises the loading overlay, toasts and alerts in turn, closing what would cover the next
 * picture. The other lays the widgets out on a single page and pictures it in four languages.
 */
#include "foundation/kit/ui_kit.h"
#include "foundation/language/language_manager.h"
#include "tour.h"

TEST_F(Tour, OverlaysAndAlerts) {
    StartWith("Backdrop {}");
    Loading::Show("Connecting with server..");
    Shot("kit-overlay");
    Loading::Hide();

    Toast::ShowError("Not enough amount in both wallet to create the game.");
    Shot("kit-toast-error");
    Toast::ShowSuccess("Ninja Has been selected");
    Shot("kit-toast-success");
    Wait(3);

    AlertDialog::Show("Alert", "Please Select Disclaimer");
    Shot("kit-alert");
    Tap("OK");
    AlertWithTwoButton::Show("Alert", "Do you want to leave this table?", {"Yes", "No"}, {});
    Shot("kit-alert-two-buttons");
    Tap("No");

    // Nothing is tapped here: the notice comes up by itself once the device reports no network. It
    // goes last because the device stays unreachable from here on.
    device->reachable = false;
    WaitToSee("noNetwork");
    Shot("kit-no-network");
}

TEST_F(Tour, WidgetsInEveryLanguage) {
    // The first label names Ui.language in its binding, so it is translated again when the
    // language changes while the page stays up.
    StartWith(R"(Page {
        title: "Settings"
        visible: true
        ScrollList {
            anchors.fill: parent
            Label { markup: Ui.Translate("game_start_count_down", Ui.language).replace("{0}", 5) }
            Row {
                spacing: 40
                Avatar {}
                Label { markup: "<sprite=0> 12,500\n<size=30>Coins"; size: Theme.heading }
                IconButton { iconName: "settings" }
                IconButton { iconName: "plus"; color: Theme.gold }
            }
            Row {
                spacing: 20
                GameButton { text: "OK"; iconName: "play" }
                GameButton { text: "Yes"; color: Theme.green }
                GameButton { text: "No"; enabled: false }
            }
            Input { width: parent.width; iconName: "user"; placeholderText: "Your name" }
            DropDown { objectName: "choices"; width: parent.width; title: "Language"; options: ["English", "ગુજરાતી", "हिन्दी", "मराठी"] }
            CheckToggle { width: parent.width; text: "I am 18 or older"; checked: true }
            SwitchToggle { width: parent.width; text: "Music"; iconName: "music"; checked: true }
            MenuRow { text: "Transactions"; detail: "Everything in and out"; iconName: "wallet" }
            EmptyState { width: parent.width; text: "Nothing here yet" }
        }
    })");
    // A name's position is the number given to SetLanguage, so 2 must be Hindi for
    // kit-widgets-hindi to show what it says. Reordering the list would mislabel the pictures.
    const QStringList languages{"english", "gujarati", "hindi", "marathi"};
    for (int language = 0; language < languages.size(); ++language) {
        Common::Language::LanguageManager::SetLanguage(language);
        Shot("kit-widgets-" + languages[language]);
    }
    // Opened after the loop, so that the list of choices does not cover the widgets in the
    // language pictures.
    Tap("choices");
    Shot("kit-drop-down");
}
