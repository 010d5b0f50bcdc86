#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace Engine {

class CanvasPainter;
class Material;
struct Ink;

/// A line around the outside of a shape.
struct GraphicOutline {
    static void Describe(Description<GraphicOutline>& type);

    float width = 0;
    Color color = Color::Hex(0x1B2559);
};

/// Shown when it has an offset or a blur.
struct GraphicShadow {
    static void Describe(Description<GraphicShadow>& type);

    bool IsShown() const { return blur > 0 || offset != Vector2(0); }

    Vector2 offset;
    float blur = 0;
    Color color = Color::Hex(0x10184A, 0.35f);
};

/// Something drawn in its object's area. By itself it draws nothing, which makes an invisible place to touch.
class Graphic : public Behaviour, public IFadeable {
public:
    static void Describe(Description<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const override { return _color.a; }
    void SetAlpha(float alpha) override { _color.a = alpha; }
    /// Optional. Its colour tints the graphic, its depth test holds on a canvas in the world, and its number
    /// "_Transition" uncovers the graphic as it goes from 0 to 1.
    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }
    /// Whether it stops the pointer even though its object handles no pointer event.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    Rect Area() const { return AreaOf(Object()); }
    virtual void Paint(CanvasPainter&) {}

    std::optional<Color> colorBelow;  ///< makes a gradient from the colour at the top to this one
    GraphicOutline outline;
    GraphicShadow shadow;

protected:
    /// The colour or gradient. Alpha is left out: the painter applies it to the whole graphic.
    Ink FaceInk() const;
    std::optional<Ink> ShadowInk() const;
    std::optional<Ink> OutlineInk() const;
    /// The shadow and the outline of a rounded box.
    void PaintBacking(CanvasPainter& painter, const Rect& box, float round, bool faceIsOpaque) const;

private:
    Color _color;
    Ref<Material> _material;
    bool _blocksPointer = false;
};

}  // namespace Engine
