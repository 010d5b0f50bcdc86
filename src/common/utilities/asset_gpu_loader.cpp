/*
 * Aims the camera at an object from two units further along z and draws it into a small texture
 * that is made once and kept.
 */
#include "common/utilities/asset_gpu_loader.h"

#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace Pevrane::Common {

void AssetGPULoader::Initialize() {
    if (_texture) return;
    _texture = Create<RenderTexture>();
    _texture->Resize(32, 32);
    Object().Get<Camera>().target = _texture.get();
}

void AssetGPULoader::SnapshotObject(const SceneObject& object) {
    Initialize();
    const Vector3 position = object.GetTransform().Position();
    GetTransform().SetPosition(position + Vector3(0, 0, 2));
    GetTransform().LookAt(position);

    Camera& camera = Object().Get<Camera>();
    // Needed on each call, because the last one cleared the target and Initialize does nothing
    // once the texture exists.
    camera.target = _texture.get();
    GetRuntime().Get<RenderWorld>().DrawNow(camera);
    camera.target = nullptr;
}

}  // namespace Pevrane::Common
