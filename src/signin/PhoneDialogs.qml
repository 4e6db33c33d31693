import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

// Signing in by phone: first the number, then the code that was sent to it.
Item {
    readonly property alias numberPanel: numberPanel

    anchors.fill: parent

    LoginWithPhoneNumber { id: phoneLogin; phoneNumberInput: number; loginButton: send }
    SmsVerification { id: verification; panel: codePanel; codeInput: code; btnOtpResend: resend }

    Dialog {
        id: numberPanel
        objectName: "phonePanel"
        title: "Phone"
        opacity: codePanel.visible ? 0 : 1
        onVisibleChanged: if (visible) number.forceActiveFocus()

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 390; height: 260; source: "qrc:/art/signin/message.svg" }
        Note { key: "We will send a code to your mobile number." }
        Input {
            id: number
            objectName: "phoneNumber"
            width: parent.width
            leftPadding: 170
            placeholderText: "Mobile number"
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
            onAccepted: phoneLogin.OnLoginClick()

            Label { x: 36; height: parent.height; text: "+91"; color: Theme.gold; heavy: true }
            Rectangle { x: 138; y: 30; width: 4; height: parent.height - 60; color: Theme.outline }
        }
        GameButton { id: send; width: parent.width; text: "Send code"; iconName: "send" }
    }

    Dialog {
        id: codePanel
        objectName: "codePanel"
        title: "Enter code"
        onDismissed: verification.Hide()
        onVisibleChanged: {
            code.clear()
            if (visible)
                code.forceActiveFocus()
        }

        Note { key: "Type the code that we sent to" }
        Label { width: parent.width; text: "+91 " + number.text; size: Theme.large; heavy: true; centered: true }
        Input {
            id: code
            objectName: "code"
            width: parent.width
            height: 160
            horizontalAlignment: TextInput.AlignHCenter
            font { pixelSize: Theme.huge; letterSpacing: 24 }
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
            onAccepted: verification.OnCodeSubmit()
        }
        Row {
            spacing: Theme.gap

            GameButton {
                id: resend

                // In points.
                property int fontSize: 20

                objectName: "resend"
                width: 400
                size: fontSize * 2.4
                color: Theme.purple
                onClicked: {
                    phoneLogin.Login()
                    verification.Otp_RendTimer()
                }
            }
            GameButton { width: 428; text: "Verify"; iconName: "check"; onClicked: verification.OnCodeSubmit() }
        }
    }
}
