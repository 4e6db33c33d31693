#pragma once

#include "engine/lazy_panel.h"
#include "engine/scene_component.h"
#include "state/contexts.h"

/// A component that hears the server's lobby responses of one name, from its start until the lobby ends.
class LobbyListener : public SceneComponent, public IAnySFSObjectVarListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnAnySFSObjectVar(NetworkEntity* entity, const QString& name, const SFSObject& value) final;

protected:
    explicit LobbyListener(QString responseName) : _responseName(std::move(responseName)) {}

    void Start() override;
    virtual void OnResponse(const SFSObject& value) = 0;

private:
    QString _responseName;
};

/// Sends a command to the lobby room.
void SendToLobby(CommandType command, SFSObject parameters = {});

/// Shows a panel, and raises the LazyPanel that holds it above the other screens.
void ShowPanel(QQuickItem* panel);

/// The `Instance` of a screen that is made on first use. Its LazyPanel has the class name of T as its objectName, and
/// T sits on an item that is active as soon as it is made.
template <typename T>
class OnDemand {
public:
    /// The first one stays while it exists.
    void Offer(T* screen) {
        if (!_screen) _screen = screen;
    }

    T* operator->() {
        if (!_screen) LazyPanel::LoadNamed(T::staticMetaObject.className());
        return _screen;
    }

private:
    QPointer<T> _screen;
};
