#include "account/verification/account_verification.h"

#include "engine/widgets.h"
#include "foundation/helpers/pictures.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/profile_data.h"

void AccountVerification::Start() {
    Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this);
}

void AccountVerification::OnEnable() {
    PictureScreen::OnEnable();
    Instance = this;
    UpdateUi();
}

void AccountVerification::OnDisable() {
    PictureScreen::OnDisable();
    Instance = nullptr;
}

void AccountVerification::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject& value) {
    if (name != "sync_profile") return;
    ProfileData::Bind(value);
    UpdateUi();
}

void AccountVerification::UpdateUi() {
    const auto show = [this](int status, const QString& comment, const QList<QQuickItem*>& uploadControls,
                             QQuickItem* verified, QQuickItem* inProgress, QQuickItem* description) {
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
    if (type == "Select Pan") UploadKycRequest(picture, "pan", false);
}

void AccountVerification::UploadKycRequest(const QImage& texture, const QString& type, bool isAccountUpdate) {
    Http::Form form{{"type", type}, TokenField(), {"document", EncodeToPNG(texture), "kyc.png", "image/png"}};
    if (isAccountUpdate) {
        form += Http::Form{{"accountNumber", accoutNumber}, {"accountHolder", accoutName},
                           {"bankName", bankName},          {"ifsc", iFSCCode},
                           {"branchName", branchName},      {"state", state}};
    }
    // The player needs to know which of the bank details to put right.
    const auto accepted = [this, type](const QString& message) {
        AlertDialog::Show("Success", message);
        (type == "pan" ? ProfileData::PanStatus : ProfileData::BankStatus) = InProgress;
        UpdateUi();
    };
    Upload("kyc_document", form, accepted, true);
}

void AccountDetail::UpdateInputOfIFSC() {
    const QVariant cursor = inpifsccode->property("cursorPosition");
    SetText(inpifsccode, Text(inpifsccode).toUpper());
    inpifsccode->setProperty("cursorPosition", cursor);
}

void AccountDetail::OnPicture(const QImage& picture, const QString& type) {
    if (type != "bank") return;
    textureOfImage = picture;
    SetText(txtSelectImageButtonTxt, "Image Selected");
}

void AccountDetail::Action_BankInfo_Requrest() {
    AccountVerification* screen = AccountVerification::Instance;
    if (!screen || _closing.IsPending()) return;
    const std::pair<QQuickItem*, QString&> fields[] = {
        {inpacconntno, screen->accoutNumber}, {inpaccountname, screen->accoutName}, {inpbankname, screen->bankName},
        {inpifsccode, screen->iFSCCode},      {inpBranchName, screen->branchName},  {inpBranchState, screen->state}};

    const bool complete = std::ranges::none_of(fields, [](const auto& field) { return Text(field.first).isEmpty(); });
    SetText(txtBankInfo, complete ? "" : "Please fill all the details");
    if (!complete) return;
    if (textureOfImage.isNull()) return AlertDialog::Show("Failed", "Failed to pick an image.");

    for (const auto& [input, value] : fields) value = Text(input);
    screen->UploadKycRequest(textureOfImage, "bank", true);
    _closing = FrameClock::After(visit(), 0.2, [this] { hide(); });
}
