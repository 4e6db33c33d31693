#pragma once

#include "account/picture/select_image_ui.h"
#include "state/contexts.h"

enum DocumentStatus { Unverified = 1, InProgress, Verified, Rejected };

/// Shows the state of the PAN card and the bank account, and uploads both. An upload whose outcome is unknown is
/// settled by the state that the server's next profile gives.
class AccountVerification : public PictureScreen, public IAnySFSObjectVarListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> panVerificationObjects MEMBER panVerificationObjects REQUIRED)
    Q_PROPERTY(QQuickItem* panVerifiedText MEMBER panVerifiedText REQUIRED)
    Q_PROPERTY(QQuickItem* panVerificationInProgressText MEMBER panVerificationInProgressText REQUIRED)
    Q_PROPERTY(QQuickItem* panDescriptionText MEMBER panDescriptionText REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> bankVerificationObjects MEMBER bankVerificationObjects REQUIRED)
    Q_PROPERTY(QQuickItem* bankVerifiedText MEMBER bankVerifiedText REQUIRED)
    Q_PROPERTY(QQuickItem* bankVerificationInProgressText MEMBER bankVerificationInProgressText REQUIRED)
    Q_PROPERTY(QQuickItem* bankDescriptionText MEMBER bankDescriptionText REQUIRED)
    Q_PROPERTY(QColor rejectColor MEMBER rejectColor REQUIRED)
    Q_PROPERTY(QQuickItem* bankForm MEMBER bankForm REQUIRED)

public:
    /// How long it waits for the profile after an upload whose outcome it could not learn.
    static constexpr double ProfileSeconds = 10;

    void UpdateUi();
    Q_INVOKABLE void OnPanSelectClick() { SelectImage("Select Pan"); }
    /// A bank document needs the fields of the bank form, so this opens the form.
    Q_INVOKABLE void OnBankSelectClick() { bankForm->setVisible(true); }
    /// `settled` learns whether the server holds the document, once that is known.
    void UploadKycRequest(const QImage& texture, const QString& type, bool isAccountUpdate,
                          std::function<void(bool saved)> settled = {});
    /// While an upload or its outcome is awaited.
    bool IsUploading() const { return IsSubmitting() || _awaitingProfile.IsPending(); }

    void OnAnySFSObjectVar(NetworkEntity* entity, const QString& name, const SFSObject& value) override;

    /// Null while the screen is closed.
    static inline QPointer<AccountVerification> Instance;

    QList<QQuickItem*> panVerificationObjects;
    QQuickItem* panVerifiedText = nullptr;
    QQuickItem* panVerificationInProgressText = nullptr;
    QQuickItem* panDescriptionText = nullptr;
    QList<QQuickItem*> bankVerificationObjects;
    QQuickItem* bankVerifiedText = nullptr;
    QQuickItem* bankVerificationInProgressText = nullptr;
    QQuickItem* bankDescriptionText = nullptr;
    QColor rejectColor;
    QQuickItem* bankForm = nullptr;

    // The fields of the next bank upload.
    QString accoutNumber, accoutName, bankName, iFSCCode, branchName, state;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPicture(const QImage& picture, const QString& type) override;
    void Unconfirmed(const QString& type, std::function<void(bool saved)> settled);

    /// Pending while the profile is being fetched after an upload whose outcome is unknown.
    TimedCall _awaitingProfile;
    /// Whether that profile holds the document, and what is then told.
    std::function<void()> _settle;
};

/// The bank form. It uploads through the open verification screen.
class AccountDetail : public PictureScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* form MEMBER form REQUIRED)
    Q_PROPERTY(QQuickItem* inpacconntno MEMBER inpacconntno REQUIRED)
    Q_PROPERTY(QQuickItem* inpaccountname MEMBER inpaccountname REQUIRED)
    Q_PROPERTY(QQuickItem* inpbankname MEMBER inpbankname REQUIRED)
    Q_PROPERTY(QQuickItem* inpifsccode MEMBER inpifsccode REQUIRED)
    Q_PROPERTY(QQuickItem* inpBranchName MEMBER inpBranchName REQUIRED)
    Q_PROPERTY(QQuickItem* inpBranchState MEMBER inpBranchState REQUIRED)
    Q_PROPERTY(QQuickItem* txtBankInfo MEMBER txtBankInfo REQUIRED)
    Q_PROPERTY(QQuickItem* txtSelectImageButtonTxt MEMBER txtSelectImageButtonTxt REQUIRED)
    Q_PROPERTY(QColor errorColor MEMBER errorColor REQUIRED)
    Q_PROPERTY(QColor waitingColor MEMBER waitingColor REQUIRED)

public:
    Q_INVOKABLE void UpdateInputOfIFSC();
    Q_INVOKABLE void OnBankSelectClick() { SelectImage("bank"); }
    Q_INVOKABLE void Action_BankInfo_Requrest();
    void hide() { form->setVisible(false); }

    QQuickItem* form = nullptr;
    QQuickItem* inpacconntno = nullptr;
    QQuickItem* inpaccountname = nullptr;
    QQuickItem* inpbankname = nullptr;
    QQuickItem* inpifsccode = nullptr;
    QQuickItem* inpBranchName = nullptr;
    QQuickItem* inpBranchState = nullptr;
    bool ISDeveloperMode = false;
    QQuickItem* txtBankInfo = nullptr;
    QQuickItem* txtSelectImageButtonTxt = nullptr;
    QColor errorColor;
    QColor waitingColor;
    QImage textureOfImage;

private:
    void OnPicture(const QImage& picture, const QString& type) override;
    void ShowInfo(const QString& message, const QColor& color);
};
