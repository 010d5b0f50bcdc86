#pragma once

#include "common/lifecycle/manager.h"
#include "engine/render/texture.h"

namespace Pevrane::Common {

/// Draws an object once with the Camera on its own object, so that the meshes and textures are uploaded before they
/// are first needed. Leave that camera disabled.
class AssetGPULoader final : public Manager<AssetGPULoader> {
public:
    void Initialize() override;

    void PreLoadObject(const SceneObject& object) { SnapshotObject(object); }
    void SnapshotObject(const SceneObject& object);

private:
    std::unique_ptr<RenderTexture> _texture;
};

}  // namespace Pevrane::Common
