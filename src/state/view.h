#pragma once

#include "ecs/entity.h"
#include "engine/scene_component.h"

class IView : public ecs::Tracked {
public:
    virtual void Link(ecs::Entity* entity) = 0;
};

/// Binds its scene object to an entity, which stays retained while bound.
class View : public SceneComponent, public IView {
    Q_OBJECT
    QML_ELEMENT

public:
    ~View() override { Unlink(); }

    void Link(ecs::Entity* entity) override;
    ecs::Entity* linkedEntity() const { return _entity; }

protected:
    /// Removes the link and destroys the scene object.
    virtual void destroy();

private:
    void Unlink();

    ecs::Entity* _entity = nullptr;
};
