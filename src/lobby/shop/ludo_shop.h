#pragma once

#include "engine/event.h"
#include "lobby/lobby_screen.h"

/// Sells items through the game server. What is owned and selected is kept in this device's preferences: the
/// category holds the selected id, and the category followed by an id holds 1 for an owned item.
class LudoShop : public LobbyListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notEnoughChipsPanel MEMBER notEnoughChipsPanel REQUIRED)

public:
    LudoShop() : LobbyListener("unlock_item") {}

    /// While a category has no selection, the first default or free item to ask becomes it.
    static bool IsSelected(const QString& inventoryCategory, const QString& inventoryId, bool isFree,
                           bool defaultSelected);
    static bool IsPurchased(const QString& inventoryCategory, const QString& inventoryId, bool free);
    void ItemClick(const QString& inventoryCategory, const QString& inventoryId, bool free, int price);
    void Purchase(const QString& inventoryCategory, const QString& inventoryId, int price);
    Q_INVOKABLE void OnCantWaitButtonClick();

    Event<> OnUpdate;
    QQuickItem* notEnoughChipsPanel = nullptr;

protected:
    void OnResponse(const SFSObject& value) override;
};

class LudoShopItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LudoShop* ludoShop MEMBER ludoShop REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* buttonText MEMBER buttonText REQUIRED)
    Q_PROPERTY(QQuickItem* selectedText MEMBER selectedText REQUIRED)
    Q_PROPERTY(QString inventoryId MEMBER inventoryId REQUIRED)
    Q_PROPERTY(QString inventoryCategory MEMBER inventoryCategory REQUIRED)
    Q_PROPERTY(bool freeWithGame MEMBER freeWithGame)
    Q_PROPERTY(int price MEMBER price)
    Q_PROPERTY(bool defaultSelected MEMBER defaultSelected)
    Q_PROPERTY(bool owned MEMBER _owned NOTIFY updated)

public:
    void OnUpdate();
    Q_INVOKABLE void OnButtonClick() { ludoShop->ItemClick(inventoryCategory, inventoryId, freeWithGame, price); }

    LudoShop* ludoShop = nullptr;
    QQuickItem* button = nullptr;
    QQuickItem* buttonText = nullptr;
    QQuickItem* selectedText = nullptr;
    QString inventoryId;
    QString inventoryCategory;
    bool freeWithGame = false;
    int price = 0;
    bool defaultSelected = false;

Q_SIGNALS:
    void updated();

protected:
    void OnEnable() override { OnUpdate(); }
    void Start() override;

private:
    bool _owned = false;
};
