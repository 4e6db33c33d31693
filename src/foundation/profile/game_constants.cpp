/*
 * Fills the link fields from the settings and builds the two share texts from their formats. Load
 * changes only the links; the name, formats, timings and easing keep the defaults of the header.
 */
#include "foundation/profile/game_constants.h"

#include "foundation/helpers/format.h"
#include "platform/settings.h"

GameConstants GameConstants::Load() {
    const auto link = [](const QString& name) { return Settings::Text("links." + name); };
    using enum GameConstant;
    GameConstants constants;
    constants.playStoreUrl = link("playStore");
    constants.storeUrl = link("store");
    constants.appleStoreUrl = link("appleStore");
    constants.webUrl = link("web");
    constants.mailTo = link("mailTo");
    // Each link is stored with its kind, so a new kind needs an entry here as well as in the enum.
    constants.gameConstant = {
        {TermCondition, link("terms")}, {PrivacyPolicy, link("privacy")},       {AboutUs, link("about")},
        {Telegram, link("telegram")},   {Facebook, link("facebook")},           {Instagram, link("instagram")},
        {Twitter, link("twitter")},     {RefundReturnsPolicy, link("refunds")},
    };
    return constants;
}

QString GameConstants::AppShareText() const { return Format(appShareFormat, playStoreUrl); }

QString GameConstants::CodeShareText(const QString& playerCount, const QString& amount, const QString& gameNameStr,
                                     const QString& refereCode, const QString& gameLink) const {
    // The order of the arguments is the numbering of the placeholders: the player count is {0} and
    // the link is {4}.
    return Format(codeShareFormat, playerCount, amount, gameNameStr, refereCode, gameLink);
}
