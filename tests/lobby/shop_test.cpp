/*
 * Covers the places where money is spent or added: the character shop, the offers list and the
 * payment page in a web view. Purchases are checked on both sides, as the label or preference in
 * the game and as the wallet in the server's store. The offers tests swap the server's HTTP reply
 * and make the list reload, while the payment tests press buttons inside the real page. Web pages
 * run on their own time, so those tests wait for a condition and not for a fixed delay.
 */
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/helpers/format.h"
#include "foundation/profile/profile_data.h"
#include "lobby/shop/ludo_shop.h"
#include "lobby/shop/paytm_controller.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_engine.h"
#include "support/lobby_roads.h"
#include "support/offscreen.h"
#include "support/web_page.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Signs in before each test and holds the two waits that depend on outside work: a reloaded list
// and a closing web page.
class Shop : public Driver {
protected:
    void SetUp() override { SignInAsGuest(); }

    /// An open list asks again when the app regains focus.
    void AnswerOffersWith(const QByteArray& body) {
        server->http.overrides["/api/offer/offer_history"] = Server::Response{.body = body};
        // Focus has to be lost before it can be regained, and regaining it is what makes an open
        // list ask again. With the list closed, this only prepares the reply for the next opening.
        Stage::Instance().SetFocus(false);
        Stage::Instance().SetFocus(true);
        Wait(0.3);
    }

    void WaitForThePageToClose() {
        WebPage::WaitFor(*this, [this] { return !Sees("paymentPage"); });
        Wait(0.6);
        // Hidden is not enough: after the closing time the page must be gone from the canvas, so
        // the next payment gets a new one.
        EXPECT_EQ(FindItem(Stage::Instance().canvas(), "paymentPage"), nullptr);
    }
};

TEST_F(Shop, ABoughtCharacterIsSelectedByASecondPressAndPlaysLudo) {
    Tap("shop");
    EXPECT_TRUE(Sees("cardBoy > Selected"));
    EXPECT_TRUE(Sees("cardGirl > Select"));

    // Unlocking only buys. The price of 200 leaves 800 and the item is marked as owned, but "Boy"
    // stays selected until a second press on the card.
    Tap("cardNinja > Unlock");
    WaitToSee("Ninja Has been successfully purchased");
    EXPECT_EQ(OwnAccount().wallets.main, 800);
    EXPECT_EQ(TextOf("cash"), "₹800");
    EXPECT_EQ(Preferences::GetInt("CharacterNinja"), 1);
    EXPECT_EQ(Preferences::GetString("Character"), "Boy");

    Tap("cardNinja > Select");
    EXPECT_TRUE(Sees("Ninja Has been selected"));
    EXPECT_TRUE(Sees("cardBoy > Select"));
    EXPECT_EQ(Preferences::GetString("Character"), "Ninja");

    Tap("cardTiger > Unlock");
    WaitToSee("cardTiger > Select");
    // The second purchase costs 500, so 800 becomes 300.
    EXPECT_EQ(OwnAccount().wallets.main, 300);

    Back();
    LobbyRoads::PlayLudoWithRobots(*this);
    // The selection must reach the board too, so this looks through the scene for a visible
    // picture from the chosen character's folder.
    WaitFor([] {
        return std::ranges::any_of(Stage::Instance().scene()->findChildren<QQuickItem*>(), [](const QQuickItem* item) {
            return item->isVisible() && Sprite(item).path().contains("/characters/Ninja/");
        });
    });
}

TEST_F(Shop, NothingIsOwnedWithoutTheCashForIt) {
    // Leaves 1000 - 801 = 199 in the main wallet, one short of the price of 200. The large win
    // balance shows that winnings do not count towards a purchase.
    server->store.ledger.Post(OwnAccount().id, Server::EntryType::Admin, {.main = -801, .win = 5000});
    Tap("shop");
    WaitToSee("cash > ₹199");
    Tap("cardNinja > Unlock");
    Tap("notEnough > Can't wait? Write to us");
    EXPECT_THAT(device->openedUrls, ElementsAre(Settings::Text("links.mailTo")));
    // The game refuses by itself here; no unlock request goes to the server.
    EXPECT_THAT(log.filter("unlock_item"), ElementsAre());
    Back();

    // Raises only the game's copy of the wallet, so the request is sent this time and the server,
    // still at 199, has to refuse it. The refusal must leave no ownership mark behind.
    ProfileData::MainWallet = 200;
    Tap("cardNinja > Unlock");
    WaitToSee("Some thing went wrong!");
    EXPECT_TRUE(CanTap("cardNinja > Unlock"));
    EXPECT_FALSE(Preferences::HasKey("CharacterNinja"));
}

TEST_F(Shop, TheFirstFreeOrDefaultItemTakesABlankSelection) {
    // A selection of just a space counts as none. The calls below depend on their order: "Free"
    // takes the empty place and is stored as owned, so "Default", asked later, finds it occupied.
    Preferences::SetString("Dice", " ");
    EXPECT_FALSE(LudoShop::IsSelected("Dice", "Paid", false, false));
    EXPECT_TRUE(LudoShop::IsSelected("Dice", "Free", true, false));
    EXPECT_FALSE(LudoShop::IsSelected("Dice", "Default", false, true));
    EXPECT_EQ(Preferences::GetInt("DiceFree"), 1);
}

TEST_F(Shop, AnOfferOpensThePickerOnItsFeeAndClearsTheBadge) {
    WaitToSee("offersBadge");
    // Read before the page opens, since the visit clears the badge; the number must equal the rows
    // then listed.
    const int announced = TextOf("offersBadge").toInt();
    Tap("offers");
    WaitToSee("offer");
    EXPECT_EQ(Items("offer").size(), announced);
    const QString description = Texts("offersPage").filter("Play at the").last();

    Tap("offersPage > Play");
    Wait(0.5);
    // Ties the offer's text to the picker: if the fee shown is ₹50, the description must contain
    // "₹50 table".
    EXPECT_THAT(description.toStdString(), HasSubstr("₹" + TextOf("fee").toStdString() + " table"));
    EXPECT_TRUE(CanTap("play"));
    EXPECT_FALSE(Sees("offersBadge"));
}

TEST_F(Shop, TheOffersListSurvivesOddRowsAndFailures) {
    Tap("offers");
    WaitToSee("offer");
    // The first row has an empty title and kind but is still listed, with its markup as plain
    // text. The second takes its heading from "coupon_title" and gets an "Add" button because it
    // is a coupon.
    AnswerOffersWith(R"({"status": 1, "data": [{"title": "", "description": "<b>News</b>", "section_type": ""},
                                               {"coupon_title": "Coupon", "description": "More", "section_type": "coupon"}]})");
    EXPECT_THAT(Texts("offersPage").mid(3), ElementsAre("<b>News</b>", "Coupon", "More", "Add"));
    // Without a title, the description moves up to the top edge of the row.
    EXPECT_EQ(LocalPosition(Item("<b>News</b>")), QPointF(85, 0));

    // Offers of the earlier load may have ended since.
    AnswerOffersWith(R"({"status": 0})");
    EXPECT_TRUE(Sees("This list could not be loaded"));
    EXPECT_FALSE(Sees("offer"));

    AnswerOffersWith(R"({"status": 1, "data": []})");
    EXPECT_FALSE(Sees("offer"));
    EXPECT_TRUE(Sees("No offers right now"));
}

TEST_F(Shop, AnOfferWithoutItsTextOrKindIsLeftOutAndLogged) {
    Tap("offers");
    WaitToSee("offer");
    // A field that is absent differs from one that is empty: "Bare" and "Kindless" lack a field
    // and are dropped, each with a line in the log.
    AnswerOffersWith(R"({"status": 1, "data": [{"title": "Bare"}, {"title": "Kindless", "description": "?"},
                                               {"title": "Whole", "description": "Play", "section_type": "offer"}]})");
    EXPECT_THAT(Texts("offersPage").mid(3), ElementsAre("Whole", "Play", "Play"));
    EXPECT_EQ(log.filter("left out a row").size(), 2);

    // Offers that are there but cannot be shown are not an empty list.
    AnswerOffersWith(R"({"status": 1, "data": [{"title": "Bare"}]})");
    EXPECT_TRUE(Sees("This list could not be loaded") && !Sees("No offers right now"));
    EXPECT_FALSE(Sees("offer"));
}

TEST_F(Shop, AFailedOffersRequestShowsAToastAndSaysSo) {
    // The flag tells whether a toast is expected. It appears when the reply is no JSON object at
    // all; an object whose data is not a list gives only the message on the page.
    for (const auto& [answer, toast] : {std::pair{QByteArray(R"({"status": 1, "data": 7})"), false},
                                        {QByteArray(R"({"status": 1, "data": null})"), false},
                                        {QByteArray(R"({"status": 1})"), false},
                                        {QByteArray(R"({"status": 1, "data": {"offers": []}})"), false},
                                        {QByteArray("null"), true},
                                        {QByteArray("broken"), true}}) {
        AnswerOffersWith(answer);
        if (!Sees("offersPage")) Tap("offers");
        Wait(0.5);
        EXPECT_TRUE(Sees("This list could not be loaded") && !Sees("No offers right now")) << answer.constData();
        EXPECT_EQ(Sees("The server's reply could not be read"), toast);
        EXPECT_FALSE(Sees("Loading.."));
        // Lets the toast disappear before the next reply, which might expect none.
        Wait(4);
    }
}

TEST_F(Shop, BackLeavesTheOffersWhileTheyLoadAndTheirAnswerIsGivenUp) {
    const QString route = "/api/offer/offer_history";
    // The server keeps the reply back until Release, which lets the test leave the page while the
    // request is surely still open.
    server->http.held.insert(route);
    Tap("offers");
    Wait(0.3);
    ASSERT_TRUE(Sees("offersPage > Loading..") || Sees("Loading.."));
    Back();
    EXPECT_FALSE(Sees("offersPage") || Sees("Loading.."));
    server->http.Release(route);
    Wait(0.5);
    EXPECT_FALSE(Sees("offersPage") || Sees("Loading.."));
    // The answer of the visit that was left is not taken up behind the player's back.
    EXPECT_EQ(FindItem(FindItem(Stage::Instance().canvas(), "offersPage"), "rows")->property("count").toInt(), 0);
    EXPECT_TRUE(CanTap("offers"));
    Tap("offers");
    WaitToSee("offer");
}

TEST_F(Shop, ACouponCodeCannotChangeTheRestOfTheAddress) {
    const QString page = server->Url("/api/testtxn/" + ProfileData::USERID);
    // The code's "&", "=", space and "#" are escaped, so the only amount in the address is the
    // real 500. An empty code or a negative amount yields the bare page address.
    EXPECT_EQ(PaytmController::PageUrl("A&amount=1 #", 500), page + "?CouponCode=A%26amount%3D1%20%23&amount=500");
    EXPECT_EQ(PaytmController::PageUrl("", 500), page);
    EXPECT_EQ(PaytmController::PageUrl("A", -1), page);
}

/// The page opens only with the player's token in a cookie, so a page that pays is one that got it.
TEST_F(Shop, PayingInTheWebViewGrowsTheWallet) {
    // The web engine's library is loaded on the first payment and not at start-up, so the two
    // checks must stay on either side of the tap.
    EXPECT_FALSE(IsLoaded("libQt6WebEngine"));
    Tap("addMoney");
    EXPECT_TRUE(IsLoaded("libQt6WebEngine"));
    WebPage::Tap(*this, "#pay");
    WaitForThePageToClose();
    EXPECT_EQ(TextOf("totalWallet"), "₹1,100");
    EXPECT_THAT(device->clearedWebViews, ElementsAre("webView"));

    // The desktop's views have a storage of their own.
    Platform::webViews = std::make_shared<EngineWebViews>();
    Tap("offers");
    WaitToSee("offer");
    // This opens the payment through the coupon offer: the main wallet goes from 1100 to 2100 and
    // the extra wallet receives 150.
    Tap(Item("Add"));
    WebPage::Tap(*this, "#pay");
    WaitForThePageToClose();
    EXPECT_EQ(OwnAccount().wallets.main, 2100);
    EXPECT_EQ(OwnAccount().wallets.extra, 150);
}

TEST_F(Shop, APaymentWhoseAnswerIsLostIsNotShownAsAFailure) {
    const QString Unconfirmed = "The payment could not be confirmed. Your wallet shows it if it went through.";
    const QString page = "/api/testtxn/" + ProfileData::USERID;
    // Both replies hide a payment that the server has already booked: one is an error page, the
    // other succeeds with an empty body.
    const Server::Response answers[] = {{500, "<html><body>Internal error</body></html>", "text/html"},
                                        {200, "", "text/html"}};
    int wallet = 1000;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.status);
        Tap("addMoney");
        WebPage::WaitToDraw(*this);
        // Set only after the page has drawn, because the page itself is loaded from the same path
        // and would otherwise get this reply.
        server->http.lostAnswers[page] = answer;
        WebPage::Tap(*this, "#pay");
        wallet += 100;
        // The engine posts the step on its own time.
        WebPage::WaitFor(*this, [&] { return OwnAccount().wallets.main == wallet; });
        if (answer.status == 500) {
            // Accepts either message to end the wait, so a wrong one fails the next check at once
            // and does not run into the time limit.
            WebPage::WaitFor(*this, [this] {
                return Sees("paymentPage > The page could not be loaded") ||
                       Sees("paymentPage > The payment could not be confirmed");
            });
            EXPECT_TRUE(Sees("paymentPage > The payment could not be confirmed"));
        } else {
            // An empty reply brings no error to wait for. The payment form disappearing is the
            // sign that the blank page has taken its place.
            WebPage::WaitFor(*this, [this] { return WebPage::Evaluate(*this, "document.forms.length") == "0"; });
        }

        Tap("paymentPage > back");
        WaitForThePageToClose();
        EXPECT_TRUE(Sees("alert > " + Unconfirmed));
        EXPECT_EQ(TextOf("totalWallet"), Rupees(wallet)) << "the wallet is the server's";
        Tap("OK");
        server->http.lostAnswers.clear();
    }
    Tap("addMoney");
    WebPage::Tap(*this, "#cancel");
    WaitForThePageToClose();
    EXPECT_FALSE(Sees("alert")) << "a known ending needs no word";
}

TEST_F(Shop, NothingOfAPaymentPageIsCached) {
    Platform::webViews = std::make_shared<EngineWebViews>();
    int requests = 0;
    // A browser keeps a permanent redirect for good.
    server->http.Get("/api/testtxn/*", [&](const Server::Request&) {
        ++requests;
        return Server::Response{.status = 301, .location = "/api/testtxn/message/cancel"};
    });
    for (int visit = 0; visit < 2; ++visit) {
        Tap("addMoney");
        WaitForThePageToClose();
    }
    // Each visit must reach the handler. Had the redirect been kept from the first visit, the
    // second would skip the server and the count would stay at 1.
    EXPECT_EQ(requests, 2);
}

TEST_F(Shop, EveryWayOutOfThePaymentPageClearsItsCacheAndReloadsTheProfileOnce) {
    // Runs one way of leaving and checks what all of them share. The log and the list of cleared
    // views are emptied after the page is opened, so the single profile reload counted belongs to
    // the exit. None of these ways pays, so the wallet stays at 1000.
    const auto leaveBy = [this](const std::function<void()>& way) {
        Tap("addMoney");
        log.clear();
        device->clearedWebViews.clear();
        way();
        WaitForThePageToClose();
        EXPECT_THAT(device->clearedWebViews, ElementsAre("webView"));
        EXPECT_EQ(log.filter("Extension Request: control.sync_profile_reload").size(), 1);
        EXPECT_EQ(OwnAccount().wallets.main, 1000);
    };
    leaveBy([this] { WebPage::Tap(*this, "#fail"); });
    leaveBy([this] { WebPage::Tap(*this, "#cancel"); });
    leaveBy([this] {
        // These addresses resemble a finished payment but must not close the page: another
        // spelling, a missing path part, and the words placed in the query. Tapping "back"
        // afterwards works only if the page is still open.
        for (const char* path : {"/api/testtxn/message/success", "/api/testtxn/sucess", "/?next=/message/sucess"}) {
            PaytmController::Instance->OnNavigation(QUrl(server->Url(path)));
        }
        Tap("paymentPage > back");
    });

    // Lives to the end of the test, as its port number is needed while the page tries to load. The
    // server address is changed for good, so this case comes last.
    const HeldPort nothingListens;
    Settings::Set("server.apiUrl", QString("http://127.0.0.1:%1/").arg(nothingListens.Number()));
    leaveBy([this] {
        WebPage::WaitFor(*this, [this] { return Sees("The page could not be loaded"); });
        Back();
    });
}

}  // namespace
