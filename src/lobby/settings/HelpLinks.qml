import QtQuick
import Zerinth.Foundation
import Zerinth.Lobby

ScrollList {
    // The contact itself is the label declared inside.
    component Contact: Label { x: parent.width - width - 96; width: 480; height: parent.height; horizontalAlignment: Text.AlignRight; size: Theme.small; color: Theme.gold; fit: true }
    component Link: GameButton {
        id: link

        property int type

        width: (parent.width - parent.spacing * (parent.columns - 1)) / parent.columns
        height: Theme.touch
        size: Theme.small + 2
        color: Theme.surfaceLight

        OpenBrowserConstant { type: link.type }
    }

    anchors.fill: parent

    RummyGuideButtonSet { guideButton: guide }

    Heading { key: "Talk to us" }
    MenuRow { text: "Chat"; iconName: "chat"; OpenBrowser {} SupportURLUpdate {} Contact { objectName: "supportNumber"; ContectUsNumberBinder {} } }
    MenuRow { text: "Call free"; iconName: "phone"; OpenBrowser {} TollFreeNumberUpdate {} Contact { objectName: "tollFreeNumber"; TollFreeTextBinder {} } }
    MenuRow {
        text: "E-mail"
        iconName: "mail"

        OpenBrowser { url: address.text ? `mailto:${encodeURIComponent(address.text).replace("%40", "@")}` : "" }
        Contact { id: address; objectName: "supportEmail"; EmailTextBinder {} }
    }
    MenuRow { id: guide; text: "Rummy guide"; detail: "The rules, step by step"; iconName: "cards"; OpenBrowser {} RummyGuideURLUpdate {} }

    Heading { key: "Follow us" }
    Grid {
        width: parent.width
        columns: 2
        spacing: 20

        Link { text: "Telegram"; iconName: "send"; color: Theme.teal; type: Links.Telegram }
        Link { text: "Facebook"; iconName: "users"; color: Theme.blue; type: Links.Facebook }
        Link { text: "Instagram"; iconName: "camera"; color: Theme.pink; type: Links.Instagram }
        Link { text: "Twitter"; iconName: "chat"; color: Theme.purple; type: Links.Twitter }
    }
    Heading { key: "Good to know" }
    Grid {
        width: parent.width
        columns: 2
        spacing: 20

        Link { text: "About us"; type: Links.AboutUs }
        Link { text: "Terms & Conditions"; type: Links.TermCondition }
        Link { text: "Privacy Policy"; type: Links.PrivacyPolicy }
        Link { text: "Refunds & Returns"; type: Links.RefundReturnsPolicy }
    }
}
