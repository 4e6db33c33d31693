/*
 * Fills two table labels: a countdown message goes in as given, while a hand id runs through a
 * text format, whether it is there at the start or arrives later.
 */
#include "table/table_views.h"

#include "engine/widgets.h"
#include "foundation/helpers/format.h"

void CountDownView::SetText(const QString& message) { SetMarkup(text, message); }

void HandIdTextBinder::Start() {
    _amountText = item();
    Contexts& contexts = Contexts::sharedInstance();
    // A label in a panel that opens late starts after the value has arrived.
    const auto showPresent = [this](const auto* room) {
        if (room && room->hasHandId()) Show(room->handId().value);
    };
    if (isLudo) {
        contexts.ludo.CreateEntity()->AddLudoAnyHandIdListener(this);
        showPresent(contexts.ludo.roomEntity());
    }
    if (isRummy) {
        contexts.rummy.CreateEntity()->AddRummyAnyHandIdListener(this);
        showPresent(contexts.rummy.roomEntity());
    }
}

// An empty value clears the label, so the format's fixed words don't stand alone.
void HandIdTextBinder::Show(const QString& value) {
    SetText(_amountText, value.isEmpty() ? QString() : Format(textFormat, value));
}
