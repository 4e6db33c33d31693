#pragma once

#include "engine/scene_component.h"
#include "rummy/cards/cards.h"
#include "state/field_types.h"

namespace Rummy {

class CardGroupView;

/// The local player's hand, declared inside a HandLayout. Every change is sent at once as the whole hand text, which is
/// read off the cards on screen. A card that is dragged or flying lies in the layout's parent.
class CardsSorter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<CardsSorter> Instance;

    /// Rebuilds the board, which ends any drag and empties the selection. Malformed text leaves it empty.
    void UpdateUI(const QString& cardGroupString, bool isClickable);
    void InitializeCards(const QString& text) { UpdateUI(text, true); }
    void UpdateCards(const QString& text, bool isClickable) { UpdateUI(text, isClickable); }
    void UpdateLabel(const CardGroups& groups);
    void RefreshUI();

    Q_INVOKABLE void OnGroupClick();
    Q_INVOKABLE void OnDiscardClick();
    Q_INVOKABLE void OnDeclareClick();
    Q_INVOKABLE void OnConfirmClick();
    Q_INVOKABLE void OnDropClick();

    /// The world position of the last card, if there is one.
    std::optional<QPointF> CardPositionToTake() const;
    /// A card that is being dragged still counts in the group it came from.
    QList<CardViewList> CreateCardGroups(const CardViewList& excluded = {}) const;
    static QString ToSeparatedString(const QList<CardViewList>& groups);

    void OnCardBeginDrag(CardView* view);
    void OnCardDrag(CardView* view);
    void OnCardEndDrag(CardView* view);
    void OnCardCancelDrag(CardView* view);
    void OnGroupMatched(CardGroupView* group);
    bool CheckIsDiscard(const CardView* view) const;
    bool CheckIsShow(const CardView* view) const;

protected:
    void Awake() override { Instance = this; }

private:
    /// Shows the groups as the new hand and sends them with the command.
    void Commit(CommandType command, const QList<CardViewList>& groups, SFSObject parameters = {});
    /// Sends the one selected card to the open pile with the command.
    void PutDown(CommandType command);
    void MoveToMatchedGroup(CardView* view);
    void EndDrag();

    QPointer<CardGroupView> _fromGroup;
    QPointer<CardGroupView> _matchedGroup;
    QPointer<CardView> _selectedCard;
};

}  // namespace Rummy
