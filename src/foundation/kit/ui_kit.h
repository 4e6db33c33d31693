#pragma once

#include <QEasingCurve>
#include <QQmlComponent>
#include <functional>

#include "engine/lazy_panel.h"
#include "engine/routine.h"
#include "engine/scene_component.h"

// Every scene carries its own copy of the kit. The static functions speak to the copy of the current scene, and do
// nothing between scenes. Their texts are always shown as plain text.

/// The overlay that blocks the screen while the app waits for a server.
class Loading : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* messageText MEMBER messageText REQUIRED)

public:
    /// Blocks the screen, the back key included.
    static void Show(const QString& message);
    /// Blocks the screen for what its leaving gives up: the back key lifts the overlay and goes on to the screen.
    static void ShowLeavable(const QString& message);
    /// Also lets the back key give up what the overlay waits for: it hides the overlay and calls back, unless the
    /// owner has ended. Another Show or Hide forgets the call.
    static void Show(const QString& message, QObject* owner, std::function<void()> back);
    static void Hide();
    /// The back key, while the overlay is shown.
    Q_INVOKABLE void OnBack();

    static inline QPointer<Loading> Instance;
    QQuickItem* panel = nullptr;
    QQuickItem* messageText = nullptr;

protected:
    void Awake() override { Instance = this; }

private:
    QPointer<QObject> _backOwner;
    std::function<void()> _back;
};

/// A message bar that hides itself.
class Toast : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQuickItem* messageText MEMBER messageText REQUIRED)
    Q_PROPERTY(QColor errorColor MEMBER errorColor REQUIRED)
    Q_PROPERTY(QColor successColor MEMBER successColor REQUIRED)

public:
    static void ShowError(const QString& message);
    static void ShowSuccess(const QString& message);

    static inline QPointer<Toast> Instance;
    QQuickItem* panel = nullptr;
    QQuickItem* messageText = nullptr;
    QColor errorColor;
    QColor successColor;

protected:
    void Awake() override { Instance = this; }

private:
    void Show(const QString& message, const QColor& color);
    void Hide();
    Routine HideLater();

    Routine _hiding;
};

/// What the two alerts share.
class AlertBase : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* txtTitle MEMBER txtTitle REQUIRED)
    Q_PROPERTY(QQuickItem* txtMessage MEMBER txtMessage REQUIRED)
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)
    /// Where the panel is made when the alert is first shown; the three items above come with it.
    Q_PROPERTY(LazyPanel* holder MEMBER holder)

public:
    QQuickItem* txtTitle = nullptr;
    QQuickItem* txtMessage = nullptr;
    QQuickItem* panel = nullptr;
    LazyPanel* holder = nullptr;

protected:
    void MakePanel();
    void Open(const QString& title, const QString& message);
};

/// An alert with an OK button; the back key counts as OK.
class AlertDialog : public AlertBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The action ends with the scene.
    static void Show(const QString& title, const QString& message, std::function<void()> action = {});
    Q_INVOKABLE void OkButton();

    static inline QPointer<AlertDialog> Instance;

protected:
    void Awake() override { Instance = this; }

private:
    std::function<void()> _action;
};

/// An alert with one button for each given text.
class AlertWithTwoButton : public AlertBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* button MEMBER Button REQUIRED)
    Q_PROPERTY(QQuickItem* buttonContainer MEMBER ButtonContainer REQUIRED)

public:
    /// The action gets the text of the button pressed; closing the alert runs nothing.
    static void Show(const QString& title, const QString& message, const QStringList& buttonTxt,
                     std::function<void(const QString&)> action);

    static inline QPointer<AlertWithTwoButton> Instance;
    QQmlComponent* Button = nullptr;
    QQuickItem* ButtonContainer = nullptr;

protected:
    void Awake() override { Instance = this; }
    void OnDisable() override;

private:
    void ButtonClick(const QString& txt);

    std::function<void(const QString&)> _action;
    QList<QQuickItem*> _lstOfButton;
};

class GameConstants;

/// Pops a panel in each time its item is shown.
class PopupAnimation : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialogPanel MEMBER dialogPanel)

public:
    PopupAnimation();

    /// When set, it gives the duration and the easing.
    const GameConstants* gameConstants;
    double duration = 0.4;
    QEasingCurve ease = QEasingCurve::OutBack;
    QQuickItem* dialogPanel = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
};
