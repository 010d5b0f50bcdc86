#pragma once

#include "core/entities/scene_object_entity.h"
#include "core/loop/inject_all.h"

namespace Pevrane {

/// A processor without state, of which all objects share one instance. Register it like any class; content names it in
/// `SceneObjectEntity: {componentProcessors: [AddPushableComponent]}`.
class AutoProcessor : public Reflected, public ISceneObjectEntity {};

/// A processor that is a component of its own, as one with designer fields must be.
class Linker : public Behaviour, public ISceneObjectEntity {};

using FlagSetter = void (GameEntity::*)(bool);

template <class Base, FlagSetter... flags>
class FlagsOn : public Base {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& link) override { ((*link.Entity().*flags)(true), ...); }
};

/// `class AddPushableComponent final : public FlagProcessor<&GameEntity::isPushable> {};`
template <FlagSetter... flags>
using FlagProcessor = FlagsOn<AutoProcessor, flags...>;
/// The same as a component.
template <FlagSetter... flags>
using FlagLinker = FlagsOn<Linker, flags...>;

/// A behaviour that keeps its object's entity. The listeners that it adds end with the entity.
class EntityView : public Linker {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& link) final {
        _contexts = &contexts;
        _entity = link.Entity();
        OnLinked(*_entity);
    }

protected:
    virtual void OnLinked(GameEntity&) {}

    Contexts* _contexts = nullptr;  ///< null before the first link
    Ref<GameEntity> _entity;
};

}  // namespace Pevrane
