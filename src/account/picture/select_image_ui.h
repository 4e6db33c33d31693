#pragma once

#include <QImage>

#include "account/account_screen.h"
#include "engine/event.h"
#include "engine/frame_clock.h"
#include "engine/routine.h"
#include "state/contexts.h"

/// The popup that takes a picture from the gallery or the camera, for whichever screen opened it.
class SelectImageUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupUI MEMBER popupUI REQUIRED)

public:
    void ShowPopup(const QString& Callfrom, const QString& imageSelectionType);
    void HidePopup();
    Q_INVOKABLE void onCloseClick() { HidePopup(); }
    Q_INVOKABLE void onGalleryClick();
    Q_INVOKABLE void onCameraClick();

    static inline QPointer<SelectImageUI> Instance;
    /// The opener's name, the picture (null when there is none) and the selection type.
    static inline Event<const QString&, const QImage&, const QString&> SelectedImageCallback;

    QQuickItem* popupUI = nullptr;
    QString UIName;
    QString ImageSelectionType;
    bool isCameraPermissionAllow = false;
    bool isCameraPermissionDontAsk = false;
    QImage mainTexture;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void TakePhoto();
    Routine Deliver(QString path);
};

/// A screen that asks the picker for pictures. It is known to the picker by its class name.
class PictureScreen : public AccountScreen {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In bytes. The server takes a few MiB at most; a picture that the picker has read is a fraction of this.
    static constexpr qsizetype LargestPicture = 3 << 20;

protected:
    void OnEnable() override;
    void SelectImage(const QString& type);
    /// Only for a result with a picture that was meant for this screen.
    virtual void OnPicture(const QImage& picture, const QString& type) = 0;
    /// Posts a form with a picture; a refusal is shown to the player, and then `refused` runs. With `tellsWhy`, a
    /// refusal shows the server's own reason where it gives one. A failure may have come after the server took the
    /// picture, so it goes to `unconfirmed`, which learns from the server what it holds. A picture over the limit is
    /// not sent, and the player is told.
    void Upload(const QString& path, const Http::Form& form, std::function<void(const QString& message)> accepted,
                std::function<void()> unconfirmed, bool tellsWhy = false, std::function<void()> refused = {});

private:
    void SelectedImageCallBack(const QString& callBackUIname, const QImage& picture, const QString& SelectImageType);
};

/// An upload whose outcome is unknown is settled by the picture in the profile that the server sends next.
class UpdateProfilePic : public PictureScreen, public IAnySFSObjectVarListener {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How long it waits for the profile after an upload whose outcome it could not learn.
    static constexpr double ProfileSeconds = 10;

    Q_INVOKABLE void OnPicUpdateClick();
    void UpdateKycPic(const QImage& picture);
    void OnAnySFSObjectVar(NetworkEntity* entity, const QString& name, const SFSObject& value) override;

protected:
    void Start() override;

private:
    void OnPicture(const QImage& picture, const QString& type) override;

    /// The picture that the profile had before the upload.
    QString _pictureBefore;
    /// Pending while the profile is being fetched after an upload whose outcome is unknown.
    TimedCall _awaitingProfile;
};

/// The picture upload of a build that runs in a browser.
struct GetImage {
    static void GetImageFromUserAsync(const QString& objectName, const QString& callbackFuncName);
};
