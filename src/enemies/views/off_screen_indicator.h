#pragma once

#include <array>

#include "core/entities/processors.h"
#include "engine/render/camera.h"

namespace Pevrane {

/// Screen positions are pixels, with the depth in front of the camera as z.
namespace OffScreenIndicatorService {

inline Vector3 GetScreenPosition(const Camera& camera, Vector3 world) {
    return camera.WorldToScreenPoint(world);
}
bool IsTargetVisible(Vector3 screenPosition, Vector2 screenSize);

struct Arrow {
    Vector2 position;
    float angle;  ///< radians from the right, anticlockwise
};
/// Where the line from the centre toward a position leaves the rectangle that reaches `bounds` from the centre.
Arrow GetArrowIndicatorPositionAndAngle(Vector3 screenPosition, Vector2 centre, Vector2 bounds);

}  // namespace OffScreenIndicatorService

/// Marks attacking enemies that are out of view, at the edge of the screen and with OutsideCameraView.
class OffScreenIndicator final : public Behaviour {
public:
    static void Describe(Description<OffScreenIndicator>& type);

    void Init(Contexts& contexts);
    void OnCreate() override { PoolIndicators(); }
    void OnFrame() override;

    Ref<Transform> indicatorTemplate;
    int maxIndicatorsPerSide = 2;
    float screenBoundOffset = 0.9f;  ///< how far the arrows are from the centre, as a share of the half screen

private:
    enum Side { Up, Down, Left, Right, SideCount };

    void PoolIndicators();
    void DrawIndicator(GameEntity& enemy, const Camera& camera);
    /// Takes a place on the side that lies at this offset from the centre, when one is left.
    bool IsSideFree(Vector2 offset);

    std::optional<GameGroup> _enemies;
    std::vector<Ref<SceneObject>> _arrows;
    std::size_t _shown = 0;
    std::array<int, SideCount> _shownOnSide{};
};

}  // namespace Pevrane
