/*
 * Declares the parts of a private game's waiting screen and its list of Facebook friends. Each
 * seat points to the one `UIWaitPrivateRoom` that answers its share buttons, and switches between
 * a free and a taken state. The friends list creates one row per friend and turns the rows'
 * callbacks into a single signal.
 */
#pragma once

#include <QQmlComponent>
#include <functional>

#include "engine/scene_component.h"
#include "foundation/kit/network_raw_image.h"

// Only pointers to these types occur here, so their headers are not needed.
class GameConstants;
class LudoEntity;

/// The buttons of the waiting screen.
class UIWaitPrivateRoom : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* facebookInvitePanel MEMBER facebookInvitePanel)

public:
    /// The server decides whether the game starts.
    Q_INVOKABLE void OnStartGameClick();
    Q_INVOKABLE void OnShareFacebookButtonClick();
    Q_INVOKABLE void OnShareWhatsAppButtonClick();
    Q_INVOKABLE void OnShareButtonClick() {}

    const GameConstants* gameConstants = nullptr;
    QQuickItem* facebookInvitePanel = nullptr;
};

/// One seat of the waiting screen.
class UIWaitPrivateRoomPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* playerNameText MEMBER playerNameText REQUIRED)
    Q_PROPERTY(NetworkRawImage* imgProfilePic MEMBER imgProfilePic REQUIRED)
    Q_PROPERTY(QQuickItem* buttonsPanel MEMBER buttonsPanel REQUIRED)
    Q_PROPERTY(QQuickItem* addWhatsAppButton MEMBER addWhatsAppButton REQUIRED)
    Q_PROPERTY(QQuickItem* addFacebookButton MEMBER addFacebookButton REQUIRED)
    Q_PROPERTY(UIWaitPrivateRoom* room MEMBER room REQUIRED)

public:
    // Hides `buttonsPanel` and unwires its buttons. `ResetPlayer` wires them again but does not
    // show the panel, so whoever frees the seat must do that.
    void SetPlayer(const LudoEntity* entity);
    /// Leaves `buttonsPanel` as it is.
    void ResetPlayer();

    QQuickItem* playerNameText = nullptr;
    // The texture it has when `Awake` runs becomes the picture of a free seat.
    NetworkRawImage* imgProfilePic = nullptr;
    QQuickItem* buttonsPanel = nullptr;
    QQuickItem* addWhatsAppButton = nullptr;
    QQuickItem* addFacebookButton = nullptr;
    // Read at the moment of a click, not when the buttons are wired.
    UIWaitPrivateRoom* room = nullptr;

protected:
    void Awake() override;

private:
    // Removes the handlers in both cases; `true` then adds one to each button.
    void WireButtons(bool wired);

    // A copy of its own, so pictures loaded later do not change it.
    QImage _defaultUserSprite;
};

/// One row of the friends list.
class FacebookFriendInviteItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* profilePicImage MEMBER profilePicImage)
    Q_PROPERTY(QQuickItem* nameText MEMBER nameText REQUIRED)
    Q_PROPERTY(QQuickItem* inviteButton MEMBER inviteButton REQUIRED)

public:
    // Calling it again replaces the handler. `onInviteClick` gets the friend's "id" and must not
    // be empty, or the click throws `std::bad_function_call`.
    void Bind(const QJsonObject& data, std::function<void(const QString&)> onInviteClick);

    QQuickItem* profilePicImage = nullptr;
    QQuickItem* nameText = nullptr;
    QQuickItem* inviteButton = nullptr;
};

/// Lists the player's Facebook friends, afresh each time it is shown.
class UIInviteFacebookFriends : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab REQUIRED)

public:
    // Cleared at each showing, so it should hold nothing but rows.
    QQuickItem* content = nullptr;
    // Must carry a `FacebookFriendInviteItem`, which `OnEnable` binds to a friend.
    QQmlComponent* itemPrefab = nullptr;

Q_SIGNALS:
    void facebookFriendInviteClick(const QString& friendId);

protected:
    void OnEnable() override;
    void OnDisable() override { _request.reset(); }

private:
    // Passed along with the friends request. It exists only while the list is shown, and each
    // showing has a new one.
    std::unique_ptr<QObject> _request;
};
