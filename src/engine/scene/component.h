#pragma once

#include "engine/reflect/description.h"

namespace Engine {

class Runtime;
class SceneObject;
class Transform;

/// A part of a scene object. It is attached after construction, so its constructor knows nothing of the object.
class Component : public Reflected {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    /// Removes this component from its object at the end of the frame, or of the frame in which the delay runs out.
    void Destroy(float delay = 0);

private:
    friend class SceneManager;
    friend class SceneObject;

    SceneObject* _object = nullptr;
};

}  // namespace Engine
