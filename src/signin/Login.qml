import QtQuick
import Zerinth.Engine
import Zerinth.Foundation
import Zerinth.Network
import Zerinth.Signin

Scene {
    id: scene

    readonly property string updateMessage: "A new version of Zerinth is ready. Please update to keep playing."

    LoginController { musicAudioSource: scene.musicSource; soundEffectAudioSource: scene.effectSource }
    LoginInputController {
        id: input
        statusText: status
        guestNameInputField: guestName
        appleLoginButton: apple
        toggle1: ofAge
        toggle2: lawful
    }
    LoginManager {
        id: manager
        signUp: signUp.panel
        versionUi: update.panel
        versionFslUi: fullUpdate.panel
        underMaintanceUi: maintenance.panel
        txtUnderMaintMesssage: maintenance.panel ? maintenance.panel.messageLabel : null
        loginUi: phone.panel ? phone.panel.numberPanel : null
        toggle1: ofAge
        toggle2: lawful
        reconnectUi: reconnecting
    }
    AppUpdateHandler {
        id: remote
        container: remoteUpdate.panel
        messageText: remoteUpdate.panel ? remoteUpdate.panel.messageLabel : null
    }
    SmartFoxErrorCode {}
    BackHandler { onPressed: input.ExitGame() }

    Item { InternetConnectivityChecker { id: probe; Component.onCompleted: probe.CheckInternet() } }

    TitleArt { width: parent.width; height: card.y }

    RoundedRect {
        id: card
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: -6; bottomMargin: -radius }
        height: column.y + column.height + 20 + radius
        radius: 72
        border { width: 6; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceLight }
            GradientStop { position: 0.35; color: Theme.surface }
            GradientStop { position: 1; color: Theme.background }
        }

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            width: 940
            spacing: 26
            // A stored player who is being signed in again is not offered a new account meanwhile.
            visible: !manager.resuming

            ResolutionwiseVerticalLayoutChange { defaultAspectRation: Theme.tallAspect; defaultSpacing: 26 }
            Input {
                id: guestName
                objectName: "guestName"
                width: parent.width
                iconName: "user"
                placeholderText: "Your name"
                maximumLength: 30
                onAccepted: input.OnLoginWithAnonymousClick()
            }
            GameButton {
                objectName: "guest"
                width: parent.width
                height: 170
                text: "Play as Guest"
                iconName: "play"
                size: Theme.heading
                onClicked: input.OnLoginWithAnonymousClick()

                ResolutionwiseHeightChange { defaultAspectRation: Theme.tallAspect; defaultHeight: 170 }
            }
            Item {
                width: parent.width
                height: 52

                Label { id: or; anchors.centerIn: parent; text: "or sign in with"; size: Theme.small; color: Theme.textMuted; LanguageText {} }
                Rectangle { y: 27; width: or.x - 28; height: 3; color: Theme.outline }
                Rectangle { x: parent.width - width; y: 27; width: or.x - 28; height: 3; color: Theme.outline }
            }
            Row {
                id: providers

                readonly property real tileWidth: (column.width + spacing) / (apple.visible ? 4 : 3) - spacing

                spacing: 20

                ProviderButton {
                    width: providers.tileWidth
                    text: "Phone"
                    color: Theme.green
                    mark: "qrc:/art/signin/phone.svg"
                    onClicked: manager.onloginWithPhoneClick()
                }
                ProviderButton {
                    width: providers.tileWidth
                    text: "Google"
                    color: Theme.red
                    mark: "qrc:/art/signin/google.svg"
                    onClicked: input.OnLoginWithGoogleClick()
                }
                ProviderButton {
                    width: providers.tileWidth
                    text: "Facebook"
                    color: Theme.blue
                    mark: "qrc:/art/signin/facebook.svg"
                    onClicked: input.OnLoginWithFacebookClick()
                }
                ProviderButton {
                    id: apple
                    width: providers.tileWidth
                    text: "Apple"
                    color: Theme.purple
                    mark: "qrc:/art/signin/apple.svg"
                    onClicked: input.OnLoginWithAppleClick()
                }
            }
            Column {
                width: parent.width

                CheckToggle { id: ofAge; objectName: "ofAge"; width: parent.width; text: "I am 18 or older and accept the terms of use." }
                CheckToggle {
                    id: lawful
                    objectName: "lawful"
                    width: parent.width
                    text: "Playing for money is allowed where I live, and I understand its risks."
                }
                Note { objectName: "version"; size: Theme.tiny; height: 50; VersionTextBinder {} }
            }
        }
    }

    // In the form's place while a stored player is signed in again.
    Column {
        objectName: "resuming"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: card.verticalCenter; verticalCenterOffset: -card.radius / 2 }
        visible: manager.resuming
        width: 940
        spacing: 36

        Label { width: parent.width; key: "Welcome back"; size: Theme.small; color: Theme.textMuted; centered: true }
        Label { width: parent.width; text: manager.playerName; visible: text !== ""; size: Theme.heading; heavy: true; centered: true; fit: true }
        Label { width: parent.width; key: "We are signing you in again."; size: Theme.small; centered: true; wrap: true }
        GameButton {
            objectName: "retry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            text: "Retry"
            iconName: "refresh"
            onClicked: manager.RetryNow()
        }
    }

    // Under the line that says the device is offline, which matters more.
    RoundedRect {
        id: reconnecting
        objectName: "reconnecting"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: card.top }
        visible: false
        width: 620
        height: 80
        radius: 40
        color: Theme.surfaceLight
        border { width: 4; color: Theme.gold }

        Row {
            anchors.centerIn: parent
            spacing: 18

            Spinner { anchors.verticalCenter: parent.verticalCenter; width: 52 }
            Label { anchors.verticalCenter: parent.verticalCenter; key: "Reconnecting.."; size: Theme.small }
        }
    }
    RoundedRect {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: card.top }
        visible: status.text !== ""
        width: 620
        height: 80
        radius: 40
        color: Theme.red

        Label { id: status; objectName: "status"; y: 19; width: parent.width; size: Theme.small; centered: true }
    }

    // Made when the player picks the phone, or when the server asks a new player to sign up.
    LazyPanel { id: phone; objectName: "phoneDialogs"; PhoneDialogs {} }
    LazyPanel { id: signUp; objectName: "signUpForm"; SignUpForm {} }

    // The gates are made only when the remote settings or the server close one.
    LazyPanel {
        id: update
        objectName: "updateGate"

        GateDialog {
            objectName: "update"
            message: scene.updateMessage

            VersionUpdateDialog { id: updateButton }
            GameButton { width: parent.width; text: "Update now"; iconName: "download"; onClicked: updateButton.onOkButtonClick() }
        }
    }
    LazyPanel {
        id: fullUpdate
        objectName: "fullUpdateGate"

        GateDialog {
            objectName: "fullUpdate"
            message: scene.updateMessage

            VersionUpdateUIDialog { id: fullUpdateButtons }
            GameButton { width: parent.width; text: "Update now"; iconName: "download"; onClicked: fullUpdateButtons.onOkButtonClick() }
            GameButton { width: parent.width; text: "Other download"; color: Theme.purple; onClicked: fullUpdateButtons.onFSLUpdateOkButtonClick() }
        }
    }
    LazyPanel {
        id: maintenance
        objectName: "maintenanceGate"

        GateDialog {
            objectName: "maintenance"
            title: "Maintenance"
            picture: "qrc:/art/signin/maintenance.svg"
            message: "We are tuning up the tables. Please come back soon."

            UnderMaintenanceDialog { id: maintenanceButton }
            GameButton { width: parent.width; text: "OK"; onClicked: maintenanceButton.onOkButtonClick() }
        }
    }
    LazyPanel {
        id: remoteUpdate
        objectName: "remoteUpdateGate"

        GateDialog {
            objectName: "remoteUpdate"

            GameButton { width: parent.width; text: "Update now"; iconName: "download"; onClicked: remote.OnUpdateClick() }
        }
    }

    // The overlay swallows the back key, and during maintenance it never goes.
    Item { z: 1001; visible: remote.inMaintenance; BackHandler { onPressed: input.ExitGame() } }
}
