/*
 * Ends the level with a preset result after a press on this object's collider, found by casting a
 * ray from the main camera.
 */
#include "ui/widgets/game_result_button.h"

#include "core/state/game_state_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace Pevrane {

void GameResultButton::Describe(Description<GameResultButton>& type) {
    type.Field("isSucces", &GameResultButton::isSucces);
    type.Inject(&GameResultButton::_service);
}

void GameResultButton::OnFrame() {
    const InputState& input = GetRuntime().Input();
    if (input.PointerWentDown()) _isPressed = IsUnderPointer();
    // Only the press has to hit the object, and the release may happen elsewhere. The exchange
    // runs only on release and clears the flag, so one press ends the level at most once.
    if (!input.PointerWentUp() || !std::exchange(_isPressed, false)) return;
    _service->SetState(GameState::GameOver);
    _service->SetGameResult(isSucces ? GameResult::Success : GameResult::Failure);
}

bool GameResultButton::IsUnderPointer() const {
    const Camera* camera = Camera::Main(GetRuntime());
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(GetRuntime().Input().PointerPosition());
    const auto hit = GetRuntime().Get<PhysicsWorld>().CastRay(ray, camera->farPlane);
    // The reported collider must sit on this very object. One on a child does not count.
    return hit && &hit->collider->Object() == &Object();
}

}  // namespace Pevrane
