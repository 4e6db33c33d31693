#pragma once

#include "engine/scene_component.h"
#include "rummy/cards/cards.h"
#include "state/field_types.h"

/// The label under a group, which says what kind of meld it is and whether it counts yet.
class CardGroupLabelView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* imageBackground MEMBER imageBackground REQUIRED)
    Q_PROPERTY(QQuickItem* textDescription MEMBER textDescription REQUIRED)

public:
    /// Without texts the label still changes colour.
    void SetEnableText(bool showLabelText) { _showLabelText = showLabelText; }
    void SetPureSequence();
    void SetSequence(bool hasPureSequence);
    void SetSet(bool hasFirstLife, bool hasSecondLife);
    void SetValid();
    void SetInvalid(bool showMessage);

    QQuickItem* imageBackground = nullptr;
    QQuickItem* textDescription = nullptr;

private:
    void Show(const QColor& color, const QString& text);

    bool _showLabelText = true;
};

namespace Rummy {

/// One group of a hand, on the board or in a result row.
class CardGroupView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardsContent MEMBER cardsContent REQUIRED)
    Q_PROPERTY(CardGroupLabelView* labelObject MEMBER labelObject REQUIRED)
    Q_PROPERTY(int cardWidth MEMBER cardWidth)
    Q_PROPERTY(int cardHeight MEMBER cardHeight)

public:
    /// A group with no cards removes itself.
    void AddCards(CardList cards, const Card& jokerCard, bool clickable);
    void AddCard(const Card& card, const Card& jokerCard);
    void RemoveCard(const Card& card, const Card& jokerCard);
    const CardList& GetCards() const { return _cards; }
    CardViewList GetCardsViews() const;
    void UpdateLabel(const Card& jokerCard, bool showLabelText, bool hasFirstLife, bool hasSecondLife);

    void OnCardDrag(const CardView* view);
    void SetDummyActive(bool isActive, const CardGroupView* fromView);
    /// Puts the card view last, and the group's cards in the order of its views. True when that order has changed.
    bool SetBack(CardView* view);

    void CardWidth(int width) { cardWidth = width; }
    void CardHeight(int height) { cardHeight = height; }

    QQuickItem* cardsContent = nullptr;
    CardGroupLabelView* labelObject = nullptr;
    int cardWidth = 130;
    int cardHeight = 180;

private:
    void Resize(qsizetype cardCount);

    CardList _cards;
    QPointer<QQuickItem> _dummyCard;
};

/// Labels the groups under `row` as the hand that `groups` make.
void LabelGroups(const QQuickItem* row, const CardGroups& groups, const Card& jokerCard, bool showLabelText);

}  // namespace Rummy
