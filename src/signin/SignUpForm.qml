import QtQuick
import Zerinth.Foundation
import Zerinth.Signin

Item {
    anchors.fill: parent
    visible: false

    SignUPController {
        id: form
        inpsignusername: name
        inpsignnemail: email
        inpmobile: mobile
        inprefcode: referral
        txtsignupinfo: info
        tglSinupT_C: terms
    }

    Dialog {
        objectName: "signUp"
        title: "Sign up"
        visible: true
        hidesItself: false
        spacing: 22
        onDismissed: form.SignUpCancelClick()

        Note { key: "Welcome to Zerinth! Tell us a little about yourself." }
        Input { id: name; objectName: "name"; width: parent.width; iconName: "user"; placeholderText: "User name"; maximumLength: 30; KeyNavigation.tab: email }
        Input {
            id: email
            objectName: "email"
            width: parent.width
            iconName: "mail"
            placeholderText: "E-mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            KeyNavigation.tab: mobile
        }
        Input {
            id: mobile
            objectName: "mobile"
            width: parent.width
            iconName: "phone"
            placeholderText: "Mobile number"
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
            KeyNavigation.tab: referral
        }
        Input { id: referral; objectName: "referral"; width: parent.width; iconName: "gift"; placeholderText: "Referral code (optional)" }
        CheckToggle { id: terms; objectName: "terms"; width: parent.width; text: "I accept the terms and conditions" }
        Note { id: info; objectName: "info"; height: 48; color: Theme.danger }
        GameButton { width: parent.width; text: "Create account"; onClicked: form.Action_SignUp() }
    }
}
