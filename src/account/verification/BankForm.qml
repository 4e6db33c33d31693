import QtQuick
import Zerinth.Account
import Zerinth.Foundation

Dialog {
    id: dialog

    objectName: "bankForm"
    title: "Bank details"
    spacing: 22

    AccountDetail {
        id: details
        form: dialog
        inpacconntno: number
        inpaccountname: holder
        inpbankname: bank
        inpifsccode: ifsc
        inpBranchName: branch
        inpBranchState: region
        txtBankInfo: info
        txtSelectImageButtonTxt: picture
        errorColor: Theme.danger
        waitingColor: Theme.textMuted
    }

    Input { id: number; width: parent.width; iconName: "wallet"; placeholderText: "Account number"; inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData; KeyNavigation.tab: holder }
    Input { id: holder; width: parent.width; iconName: "user"; placeholderText: "Account holder"; KeyNavigation.tab: bank }
    Input { id: bank; width: parent.width; iconName: "bank"; placeholderText: "Bank name"; KeyNavigation.tab: ifsc }
    Input { id: ifsc; width: parent.width; iconName: "id"; placeholderText: "IFSC code"; KeyNavigation.tab: branch; onTextEdited: details.UpdateInputOfIFSC() }
    Input { id: branch; width: parent.width; iconName: "home"; placeholderText: "Branch name"; KeyNavigation.tab: region }
    Input { id: region; width: parent.width; iconName: "globe"; placeholderText: "State" }
    GameButton { id: picture; width: parent.width; text: "Select Image"; iconName: "image"; color: Theme.purple; onClicked: details.OnBankSelectClick() }
    Label { id: info; objectName: "info"; width: parent.width; height: 50; size: Theme.small; color: Theme.danger; centered: true }
    GameButton { width: parent.width; text: "Submit"; onClicked: details.Action_BankInfo_Requrest() }
}
