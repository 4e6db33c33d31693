import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Page {
    component Mark: RoundedRect {
        id: mark

        property string iconName
        property string text
        property color tint

        visible: false
        width: parent.width
        height: 132
        radius: Theme.radius
        color: Theme.night
        border { width: 4; color: tint }

        Row {
            anchors.centerIn: parent
            spacing: 20

            Icon { name: mark.iconName; color: mark.tint }
            Label { height: 64; key: mark.text; color: mark.tint; heavy: true }
        }
    }

    component Document: ListRow {
        id: document

        property string name
        property string hint
        property string action
        property url art
        readonly property alias description: description
        readonly property alias button: button
        readonly property alias verified: verified
        readonly property alias inProgress: inProgress

        signal clicked

        height: parts.height + 80
        color: Theme.surface

        Column {
            id: parts
            x: 40
            y: 40
            width: parent.width - 80
            spacing: Theme.gap

            Row {
                spacing: 36

                Picture { width: 300; height: 220; source: document.art }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parts.width - 336
                    spacing: 8

                    Label { width: parent.width; key: document.name; size: Theme.heading; heavy: true; fit: true }
                    Label { id: description; width: parent.width; key: document.hint; size: Theme.small; color: Theme.textMuted; wrap: true; maximumLineCount: 5 }
                }
            }
            GameButton { id: button; width: parent.width; text: document.action; iconName: "upload"; onClicked: document.clicked() }
            Mark { id: verified; iconName: "shield"; text: "Verified"; tint: Theme.success }
            Mark { id: inProgress; iconName: "clock"; text: "Verification in progress"; tint: Theme.gold }
        }
    }

    objectName: "verification"
    title: "Verification"
    overlays: BankForm { id: form }

    AccountVerification {
        id: screen
        panVerificationObjects: [pan.button, pan.description]
        panVerifiedText: pan.verified
        panVerificationInProgressText: pan.inProgress
        panDescriptionText: pan.description
        bankVerificationObjects: [bank.button, bank.description]
        bankVerifiedText: bank.verified
        bankVerificationInProgressText: bank.inProgress
        bankDescriptionText: bank.description
        rejectColor: Theme.danger
        bankForm: form
    }

    ScrollList {
        anchors.fill: parent
        spacing: Theme.margin

        Label { width: parent.width; key: "Verify both documents once, and you can withdraw your winnings."; centered: true; wrap: true }
        Document {
            id: pan
            objectName: "pan"
            name: "PAN card"
            hint: "A clear picture of the front of your card."
            action: "Upload PAN card"
            art: "qrc:/art/account/pan.svg"
            onClicked: screen.OnPanSelectClick()
        }
        Document {
            id: bank
            objectName: "bank"
            name: "Bank account"
            hint: "Your account details, with a picture of a passbook or cheque."
            action: "Add bank details"
            art: "qrc:/art/account/bank.svg"
            onClicked: screen.OnBankSelectClick()
        }
    }
}
