import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

ScrollList {
    component Half: GameButton { width: (parent.width - parent.spacing) / 2; height: 150 }
    // The side that is in force is greyed out and ticked.
    component Side: GameButton {
        property var material: null

        width: 208
        height: Theme.touch
        size: Theme.body
        color: material ?? Theme.purple
        iconName: material ? "check" : ""
    }

    anchors.fill: parent

    Preference {
        id: preference
        grayScaleMaterial: Theme.inactive
        gameSoundOnImage: soundOn
        gameSoundOffImage: soundOff
        gameMusicOnImage: musicOn
        gameMusicOffImage: musicOff
    }

    Banner { color: Theme.pink; art: "ludo_friends"; title: "Bring a friend"; text: "Games are more fun together. Send an invitation!" }
    Row {
        width: parent.width
        spacing: 20

        Half { text: "Facebook"; iconName: "share"; color: Theme.blue; onClicked: preference.OnFacebookShareButtonClick() }
        Half { text: "WhatsApp"; iconName: "chat"; color: Theme.green; onClicked: preference.OnWhatsappShareButtonClick() }
    }
    MenuRow { text: "Rate us"; iconName: "star"; onClicked: preference.OnRateUsButtonClick() }
    MenuRow { text: "Write to us"; iconName: "mail"; onClicked: preference.OnSupportButtonClick() }
    MenuRow { text: "Our website"; iconName: "globe"; onClicked: preference.OnWebButtonClick() }
    Heading { key: "Playing in company?" }
    SoundRow {
        iconName: "music"
        text: "Music"
        isOn: preference.isMusicOn

        Side { id: musicOn; objectName: "musicOn"; text: "On"; onClicked: preference.OnGameMusicOnButtonClick() }
        Side { id: musicOff; objectName: "musicOff"; text: "Off"; onClicked: preference.OnGameMusicOffButtonClick() }
    }
    SoundRow {
        iconName: "sound"
        text: "Sound Effects"
        isOn: preference.isSoundEffectOn

        Side { id: soundOn; objectName: "soundOn"; text: "On"; onClicked: preference.OnGameSoundOnButtonClick() }
        Side { id: soundOff; objectName: "soundOff"; text: "Off"; onClicked: preference.OnGameSoundOffButtonClick() }
    }
}
