#pragma once

#include "engine/scene_component.h"

/// Goes inside a toggle, and writes that toggle's choice into `GameData` whenever it is on.
class GameChoiceToggle : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Awake() override { _toggle = item(); }
    void OnEnable() override;
    void Start() override;
    virtual void Choose() const = 0;

private:
    QQuickItem* _toggle = nullptr;
};

class CharacterColorToggle : public GameChoiceToggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int characterColor MEMBER characterColor REQUIRED)

public:
    /// A `Ludo::Data::Color`.
    int characterColor = 0;

protected:
    void Choose() const override;
};

class PlayerCountToggle : public GameChoiceToggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int playerCount MEMBER PlayerCount REQUIRED)

public:
    int PlayerCount = 2;

protected:
    void Choose() const override;
};
