/*
 * Shows lag reports, which arrive as network entities, as coloured signal bars. The derived
 * indicator draws first and then calls the base handler, which ends the entity.
 */
#include "network/lag_indicators.h"

#include "engine/widgets.h"
#include "foundation/kit/ui_kit.h"

void PingPong::Start() { Contexts::sharedInstance().network.CreateEntity()->AddAnyPingPongCommandListener(this); }

void PingPong::OnAnyPingPongCommand(NetworkEntity* entity, int) { entity->isDestroy(true); }

void NetworkStrengthIndicator::OnAnyPingPongCommand(NetworkEntity* entity, int value) {
    SetIndicator(value);
    PingPong::OnAnyPingPongCommand(entity, value);
}

void NetworkStrengthIndicator::SetIndicator(int lag) {
    static const QColor colorByLitBars[] = {QColor::fromRgbF(1, 0, 0), QColor::fromRgbF(0.67f, 0.33f, 0),
                                            QColor::fromRgbF(0.34f, 0.66f, 0), QColor::fromRgbF(0, 1, 0)};
    if (lag > showToastAtLag) Toast::ShowError("Very poor network!!");
    // Thresholds must fall from `veryPoorLag` to `mediumLag`, as the first match wins. With 300,
    // 200 and 100, a lag of 250 lights two bars, both in the second colour, and a lag of exactly
    // 200 lights three.
    const int lit = lag > veryPoorLag ? 1 : lag > poorLag ? 2 : lag > mediumLag ? 3 : 4;
    for (int bar = 0; bar < strengthBars.size(); ++bar) {
        SetColor(strengthBars[bar], bar < lit ? colorByLitBars[lit - 1] : disableColor);
    }
}
