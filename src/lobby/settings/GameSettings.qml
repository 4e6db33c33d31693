import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

ScrollList {
    component Switch: GameButton { width: 430; height: Theme.touch; size: Theme.body }

    anchors.fill: parent

    SettingDialog { id: settings; musicText: music; soundEffectsText: effects; languageSelectionDropdown: language }

    Banner { color: Theme.purple; art: "headphones"; title: "Make it yours"; text: "Set the sounds and pick your language." }
    Heading { key: "Sound" }
    SoundRow {
        iconName: "music"
        text: "Music"
        isOn: settings.isMusicOn

        Switch { id: music; color: settings.isMusicOn ? Theme.purple : Theme.green; onClicked: settings.OnMusicClick() }
    }
    SoundRow {
        iconName: "sound"
        text: "Sound Effects"
        isOn: settings.isSoundEffectOn

        Switch { id: effects; color: settings.isSoundEffectOn ? Theme.purple : Theme.green; onClicked: settings.OnSoundEffectClick() }
    }
    Heading { key: "Language" }
    DropDown {
        id: language
        objectName: "language"
        width: parent.width
        title: "Language"
        options: ["English", "ગુજરાતી", "हिन्दी", "मराठी"]
        onActivated: index => settings.OnLanguageValueChanged(index)
    }
    Heading { key: "Account" }
    GameButton { width: parent.width; text: "Logout"; iconName: "exit"; color: Theme.red; onClicked: settings.OnLogoutClick() }
}
