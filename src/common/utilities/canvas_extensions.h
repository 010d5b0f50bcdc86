#pragma once

#include "engine/canvas/canvas.h"
#include "generated/engine_names.h"

namespace Pevrane::Common {

namespace CanvasExtensions {

inline bool IsVisible(const CanvasGroup& canvasGroup) {
    return canvasGroup.Alpha() > 0;
}

}  // namespace CanvasExtensions

namespace CanvasGroupExtensions {

/// Shows the group and lets it take the pointer, or the opposite.
inline void SetActive(CanvasGroup& canvasGroup, bool isActive) {
    canvasGroup.SetAlpha(isActive ? 1 : 0);
    canvasGroup.SetInteractable(isActive);
    canvasGroup.SetBlocksRaycasts(isActive);
}

}  // namespace CanvasGroupExtensions

}  // namespace Pevrane::Common
