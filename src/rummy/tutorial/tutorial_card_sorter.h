#pragma once

#include <QQmlComponent>

#include "engine/scene_component.h"
#include "rummy/cards/cards.h"
#include "rummy/cards/rummy_configs.h"

/// One card face of the tutorial, declared in its CardFace.
class TutorialCardView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardImage MEMBER _cardImage REQUIRED)
    Q_PROPERTY(QQuickItem* jokerIcon MEMBER jokerIcon REQUIRED)
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)

public:
    void Bind(const ::Card& card, bool isClickable);
    void selected(bool isSelected);
    void clickable(bool isClickable);
    void highlightCard(bool isHighlighted) { _cardImage->setProperty("highlighted", isHighlighted); }

    QQuickItem* jokerIcon = nullptr;
    ::Card Card;
    /// The name of the card's picture, such as "HEARTS_CARD_2".
    QString CardName;

protected:
    void Awake() override;

private:
    void UpdateUI();

    QQuickItem* _cardImage = nullptr;
    QQuickItem* _button = nullptr;
    bool _selected = false;
    bool _clickable = true;
};

struct tutorialCardContainer {
    QQuickItem* obj;
    QQuickItem* imageBackground;
    QQuickItem* textDescription;
};

/// The player's hand in the tutorial, declared in its HandLayout. Its groups and labels are those of the script.
class TutorialCardSorter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Cards* cardsConfig MEMBER cardsConfig REQUIRED)
    Q_PROPERTY(Rummy::RummyConfigs* rummyConfig MEMBER rummyConfig REQUIRED)
    Q_PROPERTY(QQmlComponent* cardGroupPrefab MEMBER cardGroupPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* defaultCard MEMBER defaultCard REQUIRED)
    Q_PROPERTY(QQuickItem* moveCardPlaceObj MEMBER moveCardPlaceObj REQUIRED)
    Q_PROPERTY(int cardWidth MEMBER cardWidth)
    Q_PROPERTY(int cardHeight MEMBER cardHeight)

public:
    static inline QPointer<TutorialCardSorter> Instance;

    /// Rebuilds the hand from hand text. No card takes taps, is selected or is highlighted afterwards.
    void UpdateUI(const QString& cardGroupString);
    void InitializeCards(const QString& cardsString) { UpdateUI(cardsString); }
    void UpdateCards(const QString& cardsString) { UpdateUI(cardsString); }
    /// Takes one of "Pure", "Sequence", "Set" and "-" for each group, joined with ",".
    void setSequenceLabel(const QString& cardGroupString);

    // Each turns its state on for the listed cards and off for all others.
    void SetCardEnable(const QString& cardGroupString) { Mark(cardGroupString, &TutorialCardView::clickable); }
    void SetCardHighlgit(const QString& cardGroupString) { Mark(cardGroupString, &TutorialCardView::highlightCard); }
    void SetCardSelected(const QString& cardGroupString) { Mark(cardGroupString, &TutorialCardView::selected); }
    void deSelectedAllCards() { SetCardSelected({}); }

    /// By picture name; null when the hand has no such card.
    TutorialCardView* getMyCardView(const QString& cardString) const;
    QQuickItem* getMyCardObject(const QString& cardString) const;
    QPointF CardPositionToTake() const;
    /// A face that takes no taps.
    TutorialCardView* MakeFace(const Card& card, QQuickItem* parent) const;

    Cards* cardsConfig = nullptr;
    Rummy::RummyConfigs* rummyConfig = nullptr;
    QQmlComponent* cardGroupPrefab = nullptr;
    QQmlComponent* defaultCard = nullptr;
    QQuickItem* moveCardPlaceObj = nullptr;
    QList<tutorialCardContainer> cardGroupViewLst;
    QList<TutorialCardView*> myCardsList;
    int cardWidth = 130;
    int cardHeight = 180;

protected:
    void Awake() override { Instance = this; }

private:
    void Mark(const QString& cardsString, void (TutorialCardView::*set)(bool));
};
