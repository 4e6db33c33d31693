#pragma once

#include "engine/scene_component.h"

/// Offers the providers that the account is not linked to yet, and logout.
class ProfileDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialogTitleText MEMBER dialogTitleText REQUIRED)
    Q_PROPERTY(QQuickItem* facebookLoginButton MEMBER facebookLoginButton REQUIRED)
    Q_PROPERTY(QQuickItem* appleLoginButton MEMBER appleLoginButton REQUIRED)

public:
    /// The stored preferences stay. A guest is asked first, for nothing can sign in to a guest account again.
    Q_INVOKABLE static void OnLogoutClick();

    QQuickItem* dialogTitleText = nullptr;
    QQuickItem* facebookLoginButton = nullptr;
    QQuickItem* appleLoginButton = nullptr;

protected:
    void OnEnable() override;
};

/// Asks for a fresh profile each time it is shown.
class ProfileDetailDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};
