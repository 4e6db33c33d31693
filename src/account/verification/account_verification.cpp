/*
 * Uploads the PAN and bank documents for verification and shows how far each has come. A PAN
 * picture is uploaded as soon as it is picked, while a bank picture waits in `AccountDetail` until
 * the form is sent through `AccountVerification::Instance`. Both then go through
 * `UploadKycRequest`, which ends in an acceptance, a refusal or an unknown outcome. An unknown
 * outcome is settled by the next `sync_profile` or by a timeout, and `settled` carries the result
 * back to the caller.
 */
#include "account/verification/account_verification.h"

#include "engine/widgets.h"
#include "foundation/helpers/pictures.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/profile_data.h"
#include "network/network_entity_service.h"

void AccountVerification::Start() {
    Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this);
}

void AccountVerification::OnEnable() {
    PictureScreen::OnEnable();
    // `AccountDetail` reaches this screen through `Instance`, so the bank form can send only
    // between here and `OnDisable`.
    Instance = this;
    UpdateUi();
}

void AccountVerification::OnDisable() {
    PictureScreen::OnDisable();
    Instance = nullptr;
}

void AccountVerification::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject& value) {
    if (name != "sync_profile") return;
    // The profile is bound first because `_settle` reads the statuses from `ProfileData`.
    ProfileData::Bind(value);
    UpdateUi();
    if (!_awaitingProfile.IsPending()) return;
    // Cancelled before `_settle` runs, so the timeout cannot report a second outcome and
    // `IsUploading` no longer counts this wait.
    _awaitingProfile.Cancel();
    _settle();
}

void AccountVerification::UpdateUi() {
    const auto show = [this](int status, const QString& comment, const QList<QQuickItem*>& uploadControls,
                             QQuickItem* verified, QQuickItem* inProgress, QQuickItem* description) {
        // A status outside 1 to 4, such as 0, leaves the controls as they are.
        if (status < Unverified || status > Rejected) return;
        for (QQuickItem* control : uploadControls) control->setVisible(status == Unverified || status == Rejected);
        verified->setVisible(status == Verified);
        inProgress->setVisible(status == InProgress);
        if (status != Rejected) return;
        SetText(description, "Rejected\n" + comment);
        SetColor(description, rejectColor);
    };
    show(ProfileData::PanStatus, ProfileData::PanStatusComment, panVerificationObjects, panVerifiedText,
         panVerificationInProgressText, panDescriptionText);
    show(ProfileData::BankStatus, ProfileData::BankStatusComment, bankVerificationObjects, bankVerifiedText,
         bankVerificationInProgressText, bankDescriptionText);
}

void AccountVerification::OnPicture(const QImage& picture, const QString& type) {
    // "Select Pan" is the selection type given by `OnPanSelectClick`; the server is sent "pan"
    // instead.
    if (type == "Select Pan") UploadKycRequest(picture, "pan", false);
}

void AccountVerification::UploadKycRequest(const QImage& texture, const QString& type, bool isAccountUpdate,
                                           std::function<void(bool)> settled) {
    // Calling an empty `std::function` throws, and the PAN upload passes none, so a do-nothing one
    // takes its place.
    if (!settled) settled = [](bool) {};
    Http::Form form{{"type", type}, TokenField(), {"document", EncodeToPNG(texture), "kyc.png", "image/png"}};
    // These members were filled from the bank form by `Action_BankInfo_Requrest` just before the
    // call.
    if (isAccountUpdate) {
        form += Http::Form{{"accountNumber", accoutNumber}, {"accountHolder", accoutName},
                           {"bankName", bankName},          {"ifsc", iFSCCode},
                           {"branchName", branchName},      {"state", state}};
    }
    // The player needs to know which of the bank details to put right.
    const auto accepted = [this, type, settled](const QString& message) {
        // The new status is set locally rather than awaited from a profile, so `UpdateUi` hides
        // the upload controls at once.
        AlertDialog::Show("Success", message);
        (type == "pan" ? ProfileData::PanStatus : ProfileData::BankStatus) = InProgress;
        UpdateUi();
        settled(true);
    };
    Upload(
        "kyc_document", form, accepted, [this, type, settled] { Unconfirmed(type, settled); }, true,
        [settled] { settled(false); });
}

// The server may have taken the document all the same, and then its state says so.
void AccountVerification::Unconfirmed(const QString& type, std::function<void(bool)> settled) {
    // Stored now and run by `OnAnySFSObjectVar`, so the status is read after the fresh profile is
    // bound. For a bank document, status 2 (InProgress) gives `saved` true, and 4 (Rejected) gives
    // false.
    _settle = [type, settled] {
        const int status = type == "pan" ? ProfileData::PanStatus : ProfileData::BankStatus;
        const bool saved = status == InProgress || status == Verified;
        if (saved) {
            AlertDialog::Show("Success", "Your document was saved and is being verified.");
        } else {
            AlertDialog::Show("Failed", "Your document was not saved. Please try again.");
        }
        settled(saved);
    };
    // The wait is set before the profile is requested, so the reply finds it pending however soon
    // it comes.
    _awaitingProfile = FrameClock::AfterRealTime(visit(), ProfileSeconds, [settled] {
        AlertDialog::Show("Failed", "Your document could not be confirmed. Please try again.");
        settled(false);
    });
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::SyncProfileReload, {}, LobbyRoomName);
}

void AccountDetail::UpdateInputOfIFSC() {
    // Replacing the text of an input moves its cursor, so the position is put back for a player
    // who is editing in the middle of the code.
    const QVariant cursor = inpifsccode->property("cursorPosition");
    SetText(inpifsccode, Text(inpifsccode).toUpper());
    inpifsccode->setProperty("cursorPosition", cursor);
}

void AccountDetail::OnPicture(const QImage& picture, const QString& type) {
    if (type != "bank") return;
    // Only kept here; nothing is sent until `Action_BankInfo_Requrest` runs.
    textureOfImage = picture;
    SetText(txtSelectImageButtonTxt, "Image Selected");
}

void AccountDetail::ShowInfo(const QString& message, const QColor& color) {
    SetText(txtBankInfo, message);
    SetColor(txtBankInfo, color);
}

void AccountDetail::Action_BankInfo_Requrest() {
    AccountVerification* screen = AccountVerification::Instance;
    // `Instance` is null while the verification screen is closed. A tap during an upload, or
    // during the wait for its outcome, is dropped before it can overwrite the fields.
    if (!screen || screen->IsUploading()) return;
    // Each pair holds an input and a reference to the screen's member, so assigning to `value`
    // below writes into the screen even though the pair is const.
    const std::pair<QQuickItem*, QString&> fields[] = {
        {inpacconntno, screen->accoutNumber}, {inpaccountname, screen->accoutName}, {inpbankname, screen->bankName},
        {inpifsccode, screen->iFSCCode},      {inpBranchName, screen->branchName},  {inpBranchState, screen->state}};

    // All six inputs are checked before one is copied, so an incomplete form leaves the screen's
    // fields untouched.
    const bool complete = std::ranges::none_of(fields, [](const auto& field) { return Text(field.first).isEmpty(); });
    ShowInfo(complete ? "" : "Please fill all the details", errorColor);
    if (!complete) return;
    if (textureOfImage.isNull()) return AlertDialog::Show("Failed", "Failed to pick an image.");

    for (const auto& [input, value] : fields) value = Text(input);
    ShowInfo("Sending your bank details…", waitingColor);
    // Only what the server holds closes the form; after a failure what was typed is still there to send again.
    screen->UploadKycRequest(textureOfImage, "bank", true, [this, form = QPointer(form)](bool saved) {
        // The `QPointer` turns null if the form is destroyed while the upload runs, and the
        // callback then leaves before it uses `this`.
        if (!form) return;
        ShowInfo({}, errorColor);
        if (saved) hide();
    });
}
