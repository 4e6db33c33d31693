/*
 * Runs the kit's overlay, message bar, alerts and popup animation. The static calls go through the
 * Instance that Awake sets and return quietly when there is none. Callbacks are stored with the
 * component, and a button or the back key runs them after the panel is hidden, so they may open
 * the next panel themselves.
 */
#include "foundation/kit/ui_kit.h"

#include "engine/back_handler.h"
#include "engine/log.h"
#include "engine/scene_objects.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "foundation/profile/game_constants.h"

// With no owner and no callback, OnBack returns early and the overlay stays up.
void Loading::Show(const QString& message) { Show(message, nullptr, nullptr); }

void Loading::Show(const QString& message, QObject* owner, std::function<void()> back) {
    if (!Instance) return;
    Instance->panel->setVisible(true);
    SetText(Instance->messageText, message);
    Instance->_backOwner = owner;
    Instance->_back = std::move(back);
}

void Loading::ShowLeavable(const QString& message) {
    // The overlay owns its own callback here. OnBack hides the panel before calling it, so the
    // repeated back press is meant for the screen beneath.
    Show(message, Instance, [] { BackHandler::PressBack(); });
}

void Loading::OnBack() {
    // Taken out before it is called, so it runs at most once and a Show made inside it can store a
    // new one. If the owner has ended, the callback is dropped and the overlay stays.
    const std::function<void()> back = std::exchange(_back, nullptr);
    if (!back || !_backOwner) return;
    panel->setVisible(false);
    back();
}

void Loading::Hide() {
    if (!Instance) return;
    Instance->panel->setVisible(false);
    Instance->_back = nullptr;
}

void Toast::ShowError(const QString& message) {
    Log::Error("Toast : ShowError :::: " + message);
    if (Instance) Instance->Show(message, Instance->errorColor);
}

void Toast::ShowSuccess(const QString& message) {
    Log::Error("Toast : ShowSuccess ::::");
    if (Instance) Instance->Show(message, Instance->successColor);
}

void Toast::Show(const QString& message, const QColor& color) {
    panel->setVisible(true);
    SetColor(messageText, color);
    SetText(messageText, message);
    // Stops the countdown of the previous message: with one shown at 0 s and another at 2 s, the
    // bar hides at 5 s, not at 3 s.
    _hiding.Stop();
    _hiding = HideLater();
}

void Toast::Hide() { panel->setVisible(false); }

Routine Toast::HideLater() {
    co_await Seconds(3);
    Hide();
}

void AlertBase::MakePanel() {
    if (holder) holder->Load();
}

void AlertBase::Open(const QString& title, const QString& message) {
    MakePanel();
    if (!panel) return;
    panel->setVisible(true);
    SetText(txtTitle, title);
    SetText(txtMessage, message);
}

void AlertDialog::Show(const QString& title, const QString& message, std::function<void()> action) {
    if (!Instance) return;
    Instance->Open(title, message);
    Instance->_action = std::move(action);
}

void AlertDialog::OkButton() {
    if (panel) panel->setVisible(false);
    // A copy, since the action may show the next alert.
    if (const auto action = _action) action();
}

void AlertWithTwoButton::Show(const QString& title, const QString& message, const QStringList& buttonTxt,
                              std::function<void(const QString&)> action) {
    AlertWithTwoButton* alert = Instance;
    if (!alert) return;
    alert->MakePanel();
    // Checked after MakePanel, since the container may come with the panel.
    if (!alert->ButtonContainer) return;
    alert->OnDisable();
    Log::Error("Show :::::::::::::::::");
    for (const QString& txt : buttonTxt) {
        QQuickItem* button = Instantiate(alert->Button, alert->ButtonContainer, {{"text", txt}});
        // The lambda holds its own copy of the text, because the caller's list may be gone by the
        // time of the click.
        OnClick(button, alert, [=] { alert->ButtonClick(txt); });
        alert->_lstOfButton.append(button);
    }
    alert->Open(title, message);
    alert->_action = std::move(action);
}

void AlertWithTwoButton::ButtonClick(const QString& txt) {
    Log::Error("Button Click : " + txt);
    if (panel) panel->setVisible(false);
    if (const auto action = _action) action(txt);
}

// Also called by Show to clear the buttons of the previous alert. The list is emptied first, so it
// keeps no pointer to a destroyed button.
void AlertWithTwoButton::OnDisable() {
    // One of them may be in the middle of its own click.
    for (QQuickItem* button : std::exchange(_lstOfButton, {})) {
        button->setVisible(false);
        Destroy(button);
    }
}

PopupAnimation::PopupAnimation() : gameConstants(GameConstants::Instance()) {}

void PopupAnimation::Awake() {
    if (!dialogPanel) dialogPanel = item();
}

void PopupAnimation::OnEnable() {
    // The shared constants replace this component's own duration and easing each time it is
    // enabled.
    if (gameConstants) {
        duration = gameConstants->popupDuration;
        ease = gameConstants->popupEase;
    }
    // A tween left from an earlier showing would go on changing the scale against the new one.
    Tween::KillAll(dialogPanel);
    dialogPanel->setScale(0);
    Tween::Scale(dialogPanel, 1, duration).Ease(ease);
}
