/*
 * Points arrows from the screen's edge at aggressive enemies that the camera doesn't show. The
 * arrows are pooled once and handed out afresh in each frame: every qualifying enemy is projected
 * to the screen, flagged as inside or outside, and given the next arrow if its side has room.
 * Arrows left over are then hidden.
 */
#include "enemies/views/off_screen_indicator.h"

namespace Pevrane {

namespace OffScreenIndicatorService {

bool IsTargetVisible(Vector3 screenPosition, Vector2 screenSize) {
    return screenPosition.z > 0 && screenPosition.x > 0 && screenPosition.x < screenSize.x && screenPosition.y > 0 &&
           screenPosition.y < screenSize.y;
}

Arrow GetArrowIndicatorPositionAndAngle(Vector3 screenPosition, Vector2 centre, Vector2 bounds) {
    // A point behind the camera projects to the opposite side of the centre, so its offset is
    // turned round.
    const Vector2 offset = (Vector2(screenPosition) - centre) * (screenPosition.z < 0 ? -1.0f : 1.0f);
    const float angle = std::atan2(offset.y, offset.x);
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // Each share is the part of the half extent that one unit along the direction uses up, and the
    // larger one meets the edge first. With bounds (864, 486) and direction (1, 0) the shares are
    // 1/864 and 0, so the arrow lands 864 pixels right of the centre.
    const Vector2 shares = glm::abs(direction) / bounds;
    return {centre + direction / std::max(shares.x, shares.y), angle};
}

}  // namespace OffScreenIndicatorService

void OffScreenIndicator::Describe(Description<OffScreenIndicator>& type) {
    type.ExecutionOrder(-1);
    type.Field("indicatorTemplate", &OffScreenIndicator::indicatorTemplate).Required();
    type.Field("maxIndicatorsPerSide", &OffScreenIndicator::maxIndicatorsPerSide).AtLeast(0);
    type.Field("screenBoundOffset", &OffScreenIndicator::screenBoundOffset).Range(0.5, 0.9);
    type.Inject(&OffScreenIndicator::Init);
}

void OffScreenIndicator::Init(Contexts& contexts) {
    _enemies = contexts.game.GetGroup(GameMatcher::Enemy);
}

void OffScreenIndicator::PoolIndicators() {
    SceneObject& original = indicatorTemplate->Object();
    original.SetActive(false);
    // IsSideFree caps each side, so the pool can't run out: a limit of 2 makes 8 arrows.
    for (int i = 0; i < SideCount * maxIndicatorsPerSide; ++i) {
        _arrows.emplace_back(&GetRuntime().Scenes().Instantiate(original, {.parent = &GetTransform()}));
    }
}

void OffScreenIndicator::OnFrame() {
    _shown = 0;
    _shownOnSide = {};
    if (const Camera* camera = Camera::Main(GetRuntime())) {
        for (GameEntity& enemy : *_enemies) {
            if (enemy.isAggro() && !enemy.isDead() && !enemy.isStunned()) DrawIndicator(enemy, *camera);
        }
    }
    for (std::size_t i = _shown; i < _arrows.size(); ++i) _arrows[i]->SetActive(false);
}

void OffScreenIndicator::DrawIndicator(GameEntity& enemy, const Camera& camera) {
    using namespace OffScreenIndicatorService;
    const Vector3 position = GetScreenPosition(camera, enemy.transform().instance->Position());
    // Set before the limit per side is checked, so an enemy that gets no arrow is still marked.
    enemy.isOutsideCameraView(!IsTargetVisible(position, camera.ViewSize()));
    if (!enemy.isOutsideCameraView()) return;

    const Vector2 centre = camera.ViewSize() / 2.0f;
    const Vector2 place = GetArrowIndicatorPositionAndAngle(position, centre, centre * screenBoundOffset).position;
    if (!IsSideFree(place - centre)) return;
    SceneObject& arrow = *_arrows[_shown++];
    arrow.SetActive(true);
    arrow.GetTransform().SetPosition(Vector3(place, 0));
}

bool OffScreenIndicator::IsSideFree(Vector2 offset) {
    constexpr float sidewaysBias = 1.2f;
    // The bias favours left and right near the diagonals: an offset of (100, 110) counts as
    // sideways, since 120 exceeds 110.
    const bool sideways = std::abs(sidewaysBias * offset.x) > std::abs(offset.y);
    int& count = _shownOnSide[sideways ? (offset.x < 0 ? Left : Right) : (offset.y < 0 ? Down : Up)];
    if (count >= maxIndicatorsPerSide) return false;
    ++count;
    return true;
}

}  // namespace Pevrane
