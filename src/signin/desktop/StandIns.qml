import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

// The screens that a phone's system or a provider would show over the game.
Item {
    anchors.fill: parent

    ConsentPrompt {
        id: consent
        panel: consentPanel
        nameInput: name
        emailInput: email
        emailProblem: emailProblem
        passwordPanel: passwordPanel
        accountText: account
        passwordNote: passwordNote
        passwordInput: password
        passwordProblem: passwordProblem
    }
    SharePrompt { id: share; panel: sharePanel; messageText: shareText }

    component Problem: Label {
        width: parent.width
        visible: key !== ""
        size: Theme.small
        color: Theme.danger
        centered: true
        wrap: true
    }

    Dialog {
        id: consentPanel
        objectName: "consent"
        onDismissed: consent.Cancel()

        Label { width: parent.width; key: "Stand-in sign-in"; size: Theme.large; color: Theme.gold; heavy: true; centered: true }
        Note { key: "No real account is used and nothing is sent to the provider. Choose who to play as." }
        Input { id: name; objectName: "name"; width: parent.width; iconName: "user"; placeholderText: "Your name" }
        Input {
            id: email
            objectName: "email"
            width: parent.width
            iconName: "mail"
            placeholderText: "E-mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: if (!consent.busy) consent.Continue()
        }
        Problem { id: emailProblem; objectName: "problem" }
        Row {
            spacing: Theme.gap

            GameButton { width: 340; text: "Cancel"; color: Theme.purple; onClicked: consent.Cancel() }
            GameButton {
                width: 488
                text: "Continue"
                enabled: email.text.trim() !== "" && !consent.busy
                onClicked: consent.Continue()
            }
        }
    }

    Dialog {
        id: passwordPanel
        objectName: "passwordPanel"
        hidesItself: false
        onDismissed: consent.Back()
        onVisibleChanged: if (visible) password.forceActiveFocus()

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; color: Theme.gold; size: 150 }
        Label { id: account; objectName: "account"; width: parent.width; size: Theme.large; heavy: true; centered: true; fit: true }
        Note { id: passwordNote }
        Input {
            id: password
            objectName: "password"
            width: parent.width
            iconName: "lock"
            placeholderText: "Password"
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: if (text !== "" && !consent.busy) consent.SubmitPassword()
        }
        Problem { id: passwordProblem; objectName: "problem" }
        Row {
            spacing: Theme.gap

            GameButton { width: 340; text: "Back"; color: Theme.purple; onClicked: consent.Back() }
            GameButton {
                width: 488
                text: "Continue"
                enabled: password.text !== "" && !consent.busy
                onClicked: consent.SubmitPassword()
            }
        }
    }

    Dialog {
        id: sharePanel
        objectName: "shareSheet"
        title: "Share"
        onDismissed: share.Cancel()

        RoundedRect {
            width: parent.width
            height: shareText.height + 72
            radius: 30
            color: Theme.paper

            Label {
                id: shareText
                objectName: "shareText"
                x: 36
                y: 36
                width: parent.width - 72
                maximumLineCount: 8
                size: Theme.small
                color: Theme.ink
                wrap: true
            }
        }
        Note { key: "Copy this message and paste it to your friends." }
        GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 460; text: "Copy"; iconName: "copy"; onClicked: share.Copy() }
    }
}
