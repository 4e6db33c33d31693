import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

// The screens that a phone's system or a provider would show over the game.
Item {
    anchors.fill: parent

    ConsentPrompt { id: consent; panel: consentPanel; nameInput: name; emailInput: email }
    SharePrompt { id: share; panel: sharePanel; messageText: shareText }

    Dialog {
        id: consentPanel
        objectName: "consent"
        onDismissed: consent.Cancel()

        Label { width: parent.width; key: "Stand-in sign-in"; size: Theme.large; color: Theme.gold; heavy: true; centered: true }
        Note { key: "No real account is used and nothing is sent to the provider. Choose who to play as." }
        Input { id: name; objectName: "name"; width: parent.width; iconName: "user"; placeholderText: "Your name" }
        Input { id: email; objectName: "email"; width: parent.width; iconName: "mail"; placeholderText: "E-mail" }
        Row {
            spacing: Theme.gap

            GameButton { width: 340; text: "Cancel"; color: Theme.purple; onClicked: consent.Cancel() }
            GameButton { width: 488; text: "Continue"; enabled: email.text.trim() !== ""; onClicked: consent.Continue() }
        }
    }

    Dialog {
        id: sharePanel
        objectName: "shareSheet"
        title: "Share"
        onDismissed: share.Cancel()

        Rectangle {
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
