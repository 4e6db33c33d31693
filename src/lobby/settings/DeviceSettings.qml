import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

ScrollList {
    component Switch: SwitchToggle {
        id: toggle

        x: 34
        width: parent.width - 2 * x
        height: 180
        size: Theme.large
        background: Item { ListRow { x: -toggle.x; width: toggle.width + 2 * toggle.x; height: toggle.height } }
    }

    anchors.fill: parent

    SettingDialogNew { id: settings; soundToggle: sound; vibrationToggle: vibration; notificationToggle: notifications }

    Banner {
        color: sound.checked ? Theme.teal : Theme.red
        art: sound.checked ? "bell" : "asleep"
        title: sound.checked ? "This device" : "All sound is off"
        text: sound.checked ? "Choose how the game may get your attention." : "Turn on the switch below to hear the game."
    }
    Switch { id: sound; objectName: "soundToggle"; text: "All sound"; detail: "The main switch for music and effects"; iconName: "sound"; onToggled: settings.OnToggleSound() }
    Switch { id: vibration; objectName: "vibrationToggle"; text: "Vibration"; detail: "A buzz when it is your turn in Ludo"; iconName: "vibrate"; onToggled: settings.OnToggleVibration() }
    Switch { id: notifications; objectName: "notificationToggle"; text: "Notifications"; detail: "News of offers and rewards"; iconName: "bell"; onToggled: settings.OnToggleNotification() }
}
