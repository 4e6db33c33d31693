#pragma once

#include <functional>

#include "engine/lazy_panel.h"
#include "engine/scene_component.h"
#include "platform/json.h"

/// A new private table. Ludo's code is `room`, Rummy's is `code`.
struct PrivateRoomCreateData {
    QString room;
    QString no_of_players;
    QString room_fee;
    QString code;

    JSON_FIELDS(room, no_of_players, room_fee, code)
};

/// What a Rummy player must have, since that much can be lost in one hand.
inline int RummyMinimum(int pointValue) { return 80 * pointValue; }

/// The failure step of a request that raised the loading overlay.
void ShowRequestFailure(const QString& error);

// Each asks the back end for a table and shows it in `dialog`, the panel with the JoinOwnRoomDialog.
void CreateLudoTable(LazyPanel* dialog, int playerCount, int fee, std::function<void(const QString&)> refused);
void CreateRummyTable(LazyPanel* dialog, int pointValue);

/// Shows the code of a table that the player has just created, to share and to join.
class JoinOwnRoomDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtCode MEMBER txtCode REQUIRED)
    Q_PROPERTY(QQuickItem* txtStake MEMBER txtStake REQUIRED)

public:
    void SetData(const PrivateRoomCreateData& data);
    void SetRummyData(const PrivateRoomCreateData& data, int pointValue);
    Q_INVOKABLE void CreatedRoomShare();
    Q_INVOKABLE void JoinRoom();
    void StartLudo();
    void StartRummy();

    static inline QPointer<JoinOwnRoomDialog> Instance;
    QQuickItem* txtCode = nullptr;
    QQuickItem* txtStake = nullptr;
    bool isLudo = true;

protected:
    void Awake() override { Instance = this; }

private:
    QString StakeText() const;

    /// For Rummy, the point value.
    int _roomFee = 20;
    int _noOfPlayer = 2;
    QString _roomCode;
};

/// What the two friends screens share: joining a friend's table by its code.
class FriendsScreen : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* privateCodeInput MEMBER privateCodeInput REQUIRED)
    Q_PROPERTY(QQuickItem* dropDownofAmount MEMBER dropDownofAmount)

public:
    Q_INVOKABLE void OnAmountSelect();
    Q_INVOKABLE void OnPlayerSelect(QQuickItem* dropDown);
    Q_INVOKABLE void OnCreateRoomClick() { OnCreatePrivateTableClick(); }
    Q_INVOKABLE virtual void OnCreatePrivateTableClick() = 0;
    Q_INVOKABLE void OnJoinRoomClick();

    QQuickItem* privateCodeInput = nullptr;
    QQuickItem* dropDownofAmount = nullptr;

protected:
    void OnEnable() override { OnAmountSelect(); }
    virtual void StartGame() = 0;

    int _selectedEntryAmount = 0;
    int _playerCount = 2;
};

class UIPlayWithFriends : public FriendsScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtCreatedRoomInfo MEMBER txtCreatedRoomInfo REQUIRED)
    Q_PROPERTY(LazyPanel* joinOwnRoomUI MEMBER JoinOwnRoomUI REQUIRED)

public:
    void OnCreatePrivateTableClick() override;
    void StartLudo();

    QQuickItem* txtCreatedRoomInfo = nullptr;
    LazyPanel* JoinOwnRoomUI = nullptr;

protected:
    void OnDisable() override;
    void StartGame() override { StartLudo(); }
};

class RummyUIPlayWithFriends : public FriendsScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the Rummy picker, since a Rummy table needs a point value.
    void OnCreatePrivateTableClick() override;
    void StartRummy();

protected:
    void StartGame() override { StartRummy(); }
};
