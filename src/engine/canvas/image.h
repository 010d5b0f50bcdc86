#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

class Texture;

/// The way in which a partly filled image grows. The round ones start at `fillStart`.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

void Describe(EnumDescription<FillDirection>& type);

/// A sprite tinted by the colour or, without one, a rounded box.
class Image : public Graphic {
public:
    static void Describe(Description<Image>& type);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(CanvasPainter& painter) override;

    FillDirection fillDirection = FillDirection::Right;
    float fillStart = 0;  ///< degrees clockwise from the top

    // These shape the box.
    float round = 0;        ///< radius of the corners; a large one gives a pill or a disc
    float shade = 0;        ///< how much the colour deepens toward the bottom, from 0 to 1
    float lip = 0;          ///< height of a darker lower edge, which makes it look thick
    float gloss = 0;        ///< strength of a highlight on the upper half, from 0 to 1
    float softness = 0;     ///< width over which the edge fades
    bool vignette = false;  ///< colours the rim, `softness` wide, and leaves the middle clear

private:
    void PaintBox(CanvasPainter& painter, const Rect& area) const;
    void PaintGloss(CanvasPainter& painter, const Rect& face) const;
    void PaintSprite(CanvasPainter& painter, const Rect& area) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
};

/// A texture, or a part of one, stretched over the area.
class RawImage : public Graphic {
public:
    static void Describe(Description<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { _texture = texture; }
    /// The part that is shown, in shares of the texture from its bottom left.
    Rect UvRect() const { return {_uvMin, _uvMax}; }
    void SetUvRect(Rect part);

    void Paint(CanvasPainter& painter) override;

    float round = 0;  ///< radius of the corners

private:
    Ref<Texture> _texture;
    Vector2 _uvMin{0};
    Vector2 _uvMax{1};
};

}  // namespace Engine
