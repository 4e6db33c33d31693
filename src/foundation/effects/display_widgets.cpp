/*
 * Small display components that pass their values to the helpers for sprites, text and colour.
 * Some fill themselves on start; the others wait for a caller to set their value.
 */
#include "foundation/effects/display_widgets.h"

#include <QCoreApplication>

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/format.h"

void SpriteToggle::Start() {
    OnToggle(item(), this, [this](bool isOn) { OnValueChange(isOn); });
    // The handler runs only on a change, so the first state has to be shown here.
    OnValueChange(IsOn(item()));
}

void SpriteToggle::OnValueChange(bool isOn) { SetSprite(_image, isOn ? selectedSprite : normalSprite); }

void TextSetter::SetText(const QString& newText) { SetMarkup(text, newText); }

void TipsHandler::FillTips() {
    // Old chips go first, so a second call replaces the row instead of extending it.
    Extensions::Clear(Container);
    for (const int amount : std::as_const(tips)) {
        Instantiate<TextSetter>(TipChipsPrefab, Container)->SetText(Format("<sprite=0> {0}", amount));
    }
}

void VersionTextBinder::Start() { SetText(item(), Format("v{0}", QCoreApplication::applicationVersion())); }

void LosserUI::SetAmount(int amount) {
    SetText(txtWinamount, Format("₹{0}", amount));
    // Zero counts as a loss.
    SetColor(txtWinamount, amount <= 0 ? loseTextColor : winTextColor);
}
