/*
 * Gets a picture for whichever screen asked, and uploads the profile picture. A PictureScreen
 * listens while it is open and shows the shared popup under its own class name. The gallery or
 * camera gives a path, Deliver reads it and raises the picture with that name, and the screen
 * whose name matches takes it. If an upload gets no clear answer, UpdateProfilePic reloads the
 * profile to see whether the picture changed.
 */
#include "account/picture/select_image_ui.h"

#include <QFile>

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "foundation/helpers/pictures.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/profile_data.h"
#include "network/network_entity_service.h"
#include "platform/device.h"

void SelectImageUI::Awake() {
    // Screens reach the popup through Instance, so a second one removes itself and leaves the
    // first in place.
    if (Instance) return Destroy(item());
    Instance = this;
}

void SelectImageUI::Start() { isCameraPermissionAllow = Platform::permissions->IsGranted(Permissions::Camera); }

void SelectImageUI::OnApplicationFocus(bool hasFocus) {
    // The user may come back from the system settings having granted the camera there, which also
    // ends an earlier permanent denial.
    if (!hasFocus || !Platform::permissions->IsGranted(Permissions::Camera)) return;
    isCameraPermissionAllow = true;
    isCameraPermissionDontAsk = false;
}

void SelectImageUI::ShowPopup(const QString& Callfrom, const QString& imageSelectionType) {
    UIName = Callfrom;
    ImageSelectionType = imageSelectionType;
    popupUI->setVisible(true);
}

void SelectImageUI::HidePopup() {
    // With no name left, a picture that arrives later matches no screen.
    UIName.clear();
    popupUI->setVisible(false);
}

void SelectImageUI::onGalleryClick() {
    Platform::pictures->PickFromGallery(this, ImageSelectionType, "image/*",
                                        [this](const QString& path) { Deliver(path); });
}

void SelectImageUI::onCameraClick() {
    if (isCameraPermissionAllow) return TakePhoto();
    // After a permanent denial the system no longer asks, so the settings are the way left to
    // grant it.
    if (isCameraPermissionDontAsk) return Platform::android->OpenAppSettings();
    Platform::permissions->Request(this, Permissions::Camera, [this](Permissions::Answer answer) {
        isCameraPermissionAllow = answer == Permissions::Answer::Granted;
        isCameraPermissionDontAsk = answer == Permissions::Answer::DeniedPermanently;
        if (isCameraPermissionAllow) TakePhoto();
    });
}

void SelectImageUI::TakePhoto() {
    // The limit is for the longer side, in pixels.
    Platform::pictures->TakePhoto(this, 1024, [this](const QString& path) { Deliver(path); });
}

// The path is taken by value because the coroutine outlives the call: a reference could dangle
// after the wait.
Routine SelectImageUI::Deliver(QString path) {
    QImage picture;
    // An empty path means that no picture was chosen. That is no error, but a null picture is
    // still raised, so that the screen closes the popup.
    if (!path.isEmpty()) {
        QFile file(path);
        picture = ReadPicture(file);
        if (picture.isNull()) Toast::ShowError("Failed to pick an image.");
        co_await NextFrame();
    }
    mainTexture = picture;
    // A copy: the opener clears the name as it hides the popup.
    SelectedImageCallback.Raise(QString(UIName), picture, ImageSelectionType);
}

void PictureScreen::OnEnable() {
    // Owned by the visit, so closing the screen ends the subscription and reopening it does not
    // add a second one.
    SelectImageUI::SelectedImageCallback.Add(visit(), std::bind_front(&PictureScreen::SelectedImageCallBack, this));
}

void PictureScreen::SelectImage(const QString& type) {
    SelectImageUI::Instance->ShowPopup(metaObject()->className(), type);
}

void PictureScreen::SelectedImageCallBack(const QString& callBackUIname, const QImage& picture,
                                          const QString& SelectImageType) {
    // Every open picture screen hears of each picture; the class name singles out the one that
    // asked.
    if (callBackUIname != metaObject()->className()) return;
    SelectImageUI::Instance->HidePopup();
    if (!picture.isNull()) OnPicture(picture, SelectImageType);
}

// An answer with status 1 runs accepted, and any other shows a dialog and then runs refused, which
// may be empty. A request that fails runs unconfirmed, because the server may have taken the form
// all the same. Closing the screen drops these outcomes.
void PictureScreen::Upload(const QString& path, const Http::Form& form, std::function<void(const QString&)> accepted,
                           std::function<void()> unconfirmed, bool tellsWhy, std::function<void()> refused) {
    const auto isTooLarge = [](const Http::Field& field) {
        return !field.fileName.isEmpty() && field.content.size() > LargestPicture;
    };
    // Stops before anything is sent, so none of the callbacks runs. Only fields with a file name
    // are measured, and one of exactly LargestPicture bytes still passes.
    if (std::ranges::any_of(form, isTooLarge)) return Toast::ShowError("This picture is too large to send.");
    const auto answered = [accepted, tellsWhy, refused](const auto& reply) {
        if (reply.status == 1) return accepted(reply.message);
        const bool hasReason = tellsWhy && !reply.message.isEmpty();
        AlertDialog::Show("Failed", hasReason ? reply.message : "Some thing went wrong, Please try again later.");
        if (refused) refused();
    };
    // The failure is in the log already.
    Submit(path, form, answered, [unconfirmed](const QString&) { unconfirmed(); });
}

void UpdateProfilePic::Start() { Contexts::sharedInstance().network.CreateEntity()->AddAnySFSObjectVarListener(this); }

void UpdateProfilePic::OnAnySFSObjectVar(NetworkEntity*, const QString& name, const SFSObject& value) {
    // Profiles also arrive for other reasons; they count here only while an upload waits to be
    // confirmed.
    if (name != "sync_profile" || !_awaitingProfile.IsPending()) return;
    // Stops the timer, which would otherwise report a failure after the outcome is known.
    _awaitingProfile.Cancel();
    // Has to precede the comparison, as it brings in the picture path that the server now holds.
    ProfileData::Bind(value);
    // Each picture that the server takes has a path of its own.
    if (ProfileData::ProfilePic != _pictureBefore) return Toast::ShowSuccess("Your new picture was saved.");
    Toast::ShowError("Your picture was not saved. Please try again.");
}

void UpdateProfilePic::OnPicUpdateClick() { SelectImage("UpdatePic"); }

void UpdateProfilePic::OnPicture(const QImage& picture, const QString& type) {
    if (type == "UpdatePic") UpdateKycPic(picture);
}

void UpdateProfilePic::UpdateKycPic(const QImage& picture) {
    const auto reloadProfile = [] {
        NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::SyncProfileReload, {}, LobbyRoomName);
    };
    // The old path is captured as the upload starts, so a profile that arrives before the failure
    // cannot pass for the earlier state.
    const auto unconfirmed = [this, reloadProfile, before = ProfileData::ProfilePic] {
        _pictureBefore = before;
        // Set before the reload is requested, since a profile that comes while nothing is pending
        // is ignored. Closing the screen ends the wait.
        _awaitingProfile = FrameClock::AfterRealTime(visit(), ProfileSeconds, [] {
            Toast::ShowError("Your picture could not be confirmed. Please try again.");
        });
        reloadProfile();
    };
    Upload(
        "profile_update", {TokenField(), {"profile_pic", EncodeToPNG(picture), "pic.png", "image/png"}},
        [reloadProfile](const QString&) { reloadProfile(); }, unconfirmed);
}

void GetImage::GetImageFromUserAsync(const QString&, const QString&) { Log::Error("Not implemented in this platform"); }
