#pragma once

#include "engine/routine.h"
#include "lobby/lobby_screen.h"

/// Shows one value of the profile on the item that it is declared in: when it starts, whenever it is shown again, and
/// on every "sync_profile".
class ProfileBinder : public LobbyListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE virtual void SetValue() = 0;

protected:
    ProfileBinder() : LobbyListener("sync_profile") {}

    void Start() override;
    void OnEnable() override;
    void OnResponse(const SFSObject& value) override;
};

/// Keeps the old amount while the server says that the new one has yet to be collected.
class WalletBinder : public ProfileBinder {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetValue() final;

protected:
    void OnResponse(const SFSObject& value) final;
    virtual qint64 Amount() const = 0;

    /// The amount last shown.
    qint64 _coins = 0;
};

class ChipsTextBinder : public WalletBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Counts from the amount shown to the main wallet.
    Q_INVOKABLE void ShowCoinsAddEffect();

private:
    qint64 Amount() const override;
    Routine CountUp();

    Routine _counting;
};

class WinChipsTextBinder : public WalletBinder {
    Q_OBJECT
    QML_ELEMENT

    qint64 Amount() const override;
};

class ExtraWalletTextBinder : public WalletBinder {
    Q_OBJECT
    QML_ELEMENT

    qint64 Amount() const override;
};

class TotalWalletTextBinder : public WalletBinder {
    Q_OBJECT
    QML_ELEMENT

    qint64 Amount() const override;
};

class UserNameTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class UserEmailTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class UserPhoneNumberTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

/// Goes inside a NetworkRawImage.
class UserProfilePicBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class UserTotalMatchScoreTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class UserWonMatchScoreTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

/// The count of unread offers. It hides its badge, so it is declared outside of it.
class NotificationTextBinder : public ProfileBinder {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notificationCountText MEMBER _notificationCountText REQUIRED)
    Q_PROPERTY(QQuickItem* badgeObj MEMBER badgeObj REQUIRED)

public:
    void SetValue() override;

    QQuickItem* badgeObj = nullptr;

private:
    QQuickItem* _notificationCountText = nullptr;
};

/// The number of users in the lobby room.
class OnlinePlayerTextBinder : public SceneComponent, public IAnyUserCountListener {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue();
    void OnAnyUserCount(NetworkEntity*, int) override { SetValue(); }

protected:
    void Start() override;
    void OnEnable() override;
};
