#pragma once

#include "engine/assets/asset_library.h"
#include "engine/scene/scene.h"

namespace Engine {

class SceneManager;

/// Builds the dormant objects of one scene or template file. The hierarchy comes first and the fields second, so that
/// a reference can point anywhere in the file. What was built is destroyed when the file turns out to be bad.
class SceneReader final : private AssetReadContext {
public:
    SceneReader(Runtime& runtime, Scene& scene);

    void ReadScene(const Node& document);
    SceneObject& ReadTemplate(const Node& document, const std::string& name);

private:
    struct UnreadFields {
        Component* component;
        const Node* node;
    };

    void Read(std::span<const Node> roots);
    SceneObject& Build(const Node& node, Transform* parent);
    void Apply(const Node& node, SceneObject& object);
    void ApplyProperties(const Node& node, SceneObject& object);
    Component& FindOrAttach(const Node& key, SceneObject& object);
    void ReadFields(Component& component, const Node& node);
    static void InheritLayers(SceneObject& root);

    Referable* Resolve(const Node& reference, const ReferenceKind& kind) override;
    SceneObject& Follow(SceneObject& from, std::string_view path, const Node& reference) const;

    Runtime& _runtime;
    SceneManager& _manager;
    Scene& _scene;
    bool _isTemplate = false;
    std::vector<SceneObject*> _roots;
    std::vector<UnreadFields> _unread;
    SceneObject* _reading = nullptr;
};

}  // namespace Engine
