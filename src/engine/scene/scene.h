#pragma once

#include "engine/assets/record.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Objects that were loaded together and are unloaded together.
class Scene final : public Referable {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    /// The path it was loaded from, such as "levels/rooftops".
    const std::string& Name() const { return _name; }
    /// A copy, so the caller may move or destroy them as it goes.
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneManager;
    friend class SceneReader;
    friend class Transform;

    std::string _name;
    std::vector<Transform*> _roots;
};

/// A stored hierarchy to make copies of. Its file describes one object, in the same words as a scene does.
class Template final : public Record {
public:
    ~Template() override;

    /// The original, which gets no callbacks and which no search of the scenes finds.
    SceneObject& Root() const { return *_root; }

private:
    friend class SceneManager;

    Ref<SceneObject> _root;
    bool _validated = false;
};

}  // namespace Engine
