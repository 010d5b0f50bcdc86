#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace Engine {

enum class CanvasSpace { Screen, World };

void Describe(EnumDescription<CanvasSpace>& type);

/// Draws the graphics below it, parents first, and lets the pointer reach them. Disabling it stops both.
/// On the screen it covers all of it, and the world positions of the objects below it are pixels. In the world its
/// RectTransform and its scale give its size. One inside another shares its space, but has its own order and escapes
/// the masks above it.
class Canvas final : public Behaviour {
public:
    static void Describe(Description<Canvas>& type);

    /// The outermost canvas, which is this one unless it is inside another.
    const Canvas& Root() const;
    bool IsInWorld() const { return Root()._space == CanvasSpace::World; }
    /// Whether it is the root of a screen, and so takes its area from the screen.
    bool CoversScreen() const { return _space == CanvasSpace::Screen && &Root() == this; }
    /// The largest scale at which the whole design size fits the screen.
    float PixelsPerUnit() const;
    /// Higher orders are drawn later and touched first. A canvas inside another adds its order to that one's.
    int Order() const;
    /// The part of the plane that the screen shows, in canvas units.
    Rect ScreenArea() const;
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

    /// Lays the transform over the screen, if that is where the canvas is.
    void FitScreen();

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas* Outer() const;

    CanvasSpace _space = CanvasSpace::Screen;
    Vector2 _designSize{540, 960};
    int _order = 0;
    bool _takesPointer = true;
};

/// Fades and locks its object and everything below it.
class CanvasGroup final : public Behaviour, public IFadeable {
public:
    static void Describe(Description<CanvasGroup>& type);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = Clamp01(alpha); }
    /// Whether the widgets in it respond.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false the pointer passes through. Alpha has no part in that.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Cuts what is below its object to the object's area, for the eye and for the pointer.
class CanvasMask final : public Behaviour {
public:
    static void Describe(Description<CanvasMask>& type);

    float round = 0;  ///< radius of the corners
};

/// The component of that type on the object, if it is enabled and the object active.
template <class T>
T* FindLive(const SceneObject& object) {
    T* found = object.Find<T>();
    return found && found->IsLive() ? found : nullptr;
}

/// The point of an object's own plane that a pixel shows; nothing when it shows none.
std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 pixel);
/// The pixel at the middle of the area of an object on a canvas.
Vector2 ScreenCentreOf(const SceneObject& object);

}  // namespace Engine
