#pragma once

#include "engine/scene_component.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/game_defaults.h"

/// Makes the button that it is declared in open an address. Without one the button does nothing.
class LinkButton : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual QString Address() const = 0;
};

class OpenBrowser : public LinkButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER url)

public:
    QString url;

private:
    QString Address() const override { return url; }
};

class OpenBrowserConstant : public LinkButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Links::GameConstant type MEMBER type REQUIRED)

public:
    GameConstant type{};
    QString urlValue;

private:
    void Awake() override;
    QString Address() const override { return urlValue; }
};

/// Shows a value of the version reply: when it starts, whenever it is shown again, and on `changes` while shown.
class DefaultsBinder : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit DefaultsBinder(Event<>* changes = nullptr) : _changes(changes) {}

    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Refresh() = 0;

private:
    Event<>* _changes;
};

/// Fills in the address of the OpenBrowser beside it.
class LinkUpdater : public DefaultsBinder {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void updateData() { _openBrowser->url = Address(); }

protected:
    using DefaultsBinder::DefaultsBinder;

    void Start() final;
    void Refresh() final { updateData(); }
    virtual QString Address() const = 0;

private:
    OpenBrowser* _openBrowser = nullptr;
};

class RummyGuideURLUpdate : public LinkUpdater {
    Q_OBJECT
    QML_ELEMENT

    QString Address() const override { return GameDefaults::game_settings.rummy_guide_link; }
};

class SupportURLUpdate : public LinkUpdater {
    Q_OBJECT
    QML_ELEMENT

public:
    SupportURLUpdate() : LinkUpdater(&GameDefaults::WhatsAppNumberUpdate) {}

private:
    QString Address() const override;
};

class TollFreeNumberUpdate : public LinkUpdater {
    Q_OBJECT
    QML_ELEMENT

public:
    TollFreeNumberUpdate() : LinkUpdater(&GameDefaults::TollFreeNumberUpdate) {}

private:
    QString Address() const override { return "tel://" + GameDefaults::tollFreeno; }
};

/// It hides its button, so it is declared outside of it.
class RummyGuideButtonSet : public DefaultsBinder {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* guideButton MEMBER guideButton REQUIRED)

public:
    void updateData() { guideButton->setVisible(GameDefaults::game_settings.rummy_guide_status == 1); }

    QQuickItem* guideButton = nullptr;

private:
    void Refresh() override { updateData(); }
};

/// Shows a support contact on the label that it is declared in.
class ContactBinder : public DefaultsBinder {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void SetValue() = 0;

protected:
    using DefaultsBinder::DefaultsBinder;

    void Refresh() final { SetValue(); }
};

class ContectUsNumberBinder : public ContactBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class EmailTextBinder : public ContactBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue() override;
};

class TollFreeTextBinder : public ContactBinder {
    Q_OBJECT
    QML_ELEMENT

public:
    TollFreeTextBinder() : ContactBinder(&GameDefaults::TollFreeNumberUpdate) {}

    void SetValue() override;
};
