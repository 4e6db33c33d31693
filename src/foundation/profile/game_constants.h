/*
 * Holds the app-wide links, share texts and animation timings in one object, and names the kinds
 * of link for QML. Load supplies the links, while the other values are set here as defaults.
 */
#pragma once

#include <QEasingCurve>
#include <QList>
#include <QQmlEngine>
#include <QString>

#include "foundation/helpers/singleton_scriptable_object.h"

namespace Links {
// Gives the enum a meta-object of its own, since it stands outside any QObject class; Q_ENUM_NS
// below registers it there.
Q_NAMESPACE
QML_ELEMENT

enum class GameConstant {
    TermCondition,
    PrivacyPolicy,
    AboutUs,
    Telegram,
    Facebook,
    Instagram,
    Twitter,
    RefundReturnsPolicy,
};
Q_ENUM_NS(GameConstant)

}  // namespace Links

using Links::GameConstant;

/// The app's constants, reached through `GameConstants::Instance()`. The links are the settings "links.*".
class GameConstants : public SingletonScriptableObject<GameConstants> {
public:
    struct Constants {
        GameConstant type;
        QString value;
    };

    static GameConstants Load();

    QString GameName() const { return gameName; }
    QString WebUrl() const { return webUrl; }
    QString StoreUrl() const { return playStoreUrl; }
    QString MailTo() const { return mailTo; }
    QString AppShareText() const;
    QString CodeShareText(const QString& playerCount, const QString& amount, const QString& gameNameStr,
                          const QString& refereCode, const QString& gameLink) const;

    QString playStoreUrl;
    QString storeUrl;
    QString gameName = "Zerinth";
    QString appleStoreUrl;
    QString webUrl;
    // The numbers name arguments of CodeShareText, not places in the sentence: the game's name,
    // {2}, comes before the amount, {1}. Reordering the words is free, but renumbering needs a
    // change there too.
    QString codeShareFormat = "Let's play {0} on {2}!\nEntry: {1}\nTable code: {3} {4}";
    QString appShareFormat = "I'm playing Ludo and Rummy on Zerinth. Come and join me! {0}";
    // PopupAnimation takes this and the easing over its own, so its popups last 0.3 rather than
    // 0.4.
    double popupDuration = 0.3;
    QEasingCurve popupEase = QEasingCurve::OutBack;
    QString mailTo;
    double collectDelayInMills = 600;
    double collectStepDelayInMills = 40;
    QList<Constants> gameConstant;
};
