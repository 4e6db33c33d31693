#pragma once

#include "engine/scene_component.h"

namespace Rummy {

/// What the leave dialog says leaving costs, as the table stands while it is open.
class LeaveWarning : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    QString message() const;
    /// Whether the words on show cover what leaving now costs. When they do not, they change and the player decides
    /// again.
    Q_INVOKABLE bool Confirm();

Q_SIGNALS:
    void changed();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    /// What the server makes of a player who leaves now.
    enum class Cost { Nothing, Drop, Declaration };

    void Refresh();

    Cost _cost = Cost::Nothing;
};

}  // namespace Rummy
