/*
 * Opens the add-money page in a web view, follows its loads and navigations, and tears it down.
 * Opening sets the session cookie before showing the address, so that the first request can carry
 * it. From then on OnLoad works out whether a payment step is under way, and OnNavigation watches
 * for the message that ends the page. Every ending goes through Close, which warns the player if a
 * step was still open.
 */
#include "lobby/shop/paytm_controller.h"

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/scene_objects.h"
#include "foundation/helpers/format.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/profile_data.h"
#include "lobby/dashboard.h"
#include "platform/device.h"
#include "platform/rest_client.h"
#include "platform/settings.h"
#include "platform/web_engine.h"

namespace {

// Named by its address, never as a QML type: the web engine must be started before the file is compiled.
constexpr auto PageFile = "qrc:/Zerinth/Lobby/shop/PaymentPage.qml";
constexpr double HideSeconds = 0.4;

constexpr std::pair<const char*, const char*> EndingsAndLogLines[] = {
    {"cancel", "Cancel"}, {"sucess", "sucess"}, {"failed", "failed"}};

}  // namespace

void PaytmController::Awake() {
    // The first controller to awake keeps the place. As the pointer is a QPointer, it turns null
    // when that one is destroyed, and a later one can take over.
    if (!Instance) Instance = this;
}

QString PaytmController::PageUrl(const QString& couponCode, int couponAmount) {
    const QString page = Settings::Text("server.apiUrl") + "testtxn/" + ProfileData::USERID;
    // A negative amount or an empty code means no coupon, while an amount of 0 still counts as
    // one. The code "A B" with 50 gives "?CouponCode=A%20B&amount=50".
    if (couponAmount < 0 || couponCode.isEmpty()) return page;
    return Format("{0}?CouponCode={1}&amount={2}", page, QString(QUrl::toPercentEncoding(couponCode)), couponAmount);
}

QString PaytmController::FailureText() const {
    return _isStepUnderWay ? "The payment could not be confirmed" : "The page could not be loaded";
}

QString PaytmController::FailureHint() const {
    return _isStepUnderWay ? "Your wallet shows it if it went through." : "Please try again in a little while.";
}

void PaytmController::opnePaytm(const QString& coupneCode, int couponAmount) {
    Close();
    // Reset for the new page, or its first load would be taken for a payment step.
    _hasLoaded = false;
    const QString url = PageUrl(coupneCode, couponAmount);
    Log::Error("==> ==> " + url);
    const QVariantMap properties{{"controller", QVariant::fromValue(this)}};
    if (WebEngine::Start()) _webView = Instantiate(QUrl(PageFile), item(), properties);
    if (!_webView) return Toast::ShowError("The payment page cannot be shown on this device.");
    if (auto* view = _webView->findChild<QQuickItem*>("webView")) {
        // The page knows the player by the token of the game's calls to the same host, which no address may hold.
        Platform::webViews->SetCookie(view, QUrl(url), "session", RestClient::BearerToken());
        Platform::webViews->Show(view, QUrl(url));
    }
}

void PaytmController::OnNavigation(const QUrl& url) {
    // The last but one part of the path must be "message". For "/x/message/cancel" that holds, and
    // the file name "cancel" is the message.
    if (!_webView || url.path().section('/', -2, -2) != "message") return;
    const QString message = url.fileName();
    Log::Info("Page message: " + message);
    for (const auto& [ending, logLine] : EndingsAndLogLines) {
        if (message != ending) continue;
        Log::Info(logLine);
        // Cleared before Close, which would otherwise report a payment as unconfirmed although the
        // page has said how it ended.
        SetStepUnderWay(false);
        Close();
    }
}

void PaytmController::OnLoad(QQuickItem* page, bool started, bool succeeded) {
    if (!page || page != _webView) return;
    if (started && _hasLoaded) SetStepUnderWay(true);
    if (succeeded) _hasLoaded = true;
}

void PaytmController::SetStepUnderWay(bool isUnderWay) {
    if (std::exchange(_isStepUnderWay, isUnderWay) != isUnderWay) Q_EMIT stepChanged();
}

void PaytmController::Close() {
    // Emptying the member first makes a second Close return early, and makes OnLoad and
    // OnNavigation ignore the page while it waits to be destroyed.
    QQuickItem* view = std::exchange(_webView, nullptr);
    if (!view) return;
    // Nothing of a payment may outlive its page.
    QQuickItem* webView = view->findChild<QQuickItem*>("webView");
    Platform::webViews->ClearCache(webView);
    if (webView) QMetaObject::invokeMethod(webView, "deleteAllCookies");
    view->setVisible(false);
    FrameClock::After(view, HideSeconds, [view] { Destroy(view); });
    RequestProfile();
    // The page ended before it said how, so the money may have moved all the same.
    if (_isStepUnderWay) AlertDialog::Show("Not confirmed", FailureText() + ". " + FailureHint());
    SetStepUnderWay(false);
}
