#pragma once

#include "engine/base/event.h"
#include "engine/canvas/rect_transform.h"
#include "generated/engine_names.h"

namespace Engine {
class RenderTexture;
class Sprite;
}  // namespace Engine

namespace Pevrane::Common {

namespace ModalWindowPosition {
inline constexpr Alignment Top = Alignment::Top;
inline constexpr Alignment Middle = Alignment::Centre;
inline constexpr Alignment Bottom = Alignment::Bottom;
}  // namespace ModalWindowPosition

/// One button of a dialog: `{.Text = "Stay", .IsBackButton = true}`.
struct ButtonSetUp {
    static ButtonSetUp Default() { return {}; }

    std::string Text = "OK";
    Callback<> OnClick;
    Ref<Sprite> CustomSprite;  ///< the face of the button
    bool CloseOnClick = true;
    bool Interactable = true;
    float TextSize = 15;
    bool IsBackButton = false;  ///< the back key presses it, unless the dialog has a close button
    Ref<Sprite> Image;          ///< shown in place of the text
};

/// What a dialog shows and does.
struct ModalWindowParams {
    static constexpr std::string_view ATTENTION_HEADER_CODE = "attention_header";

    /// A dialog that asks for attention, pauses the game and has a close button.
    static ModalWindowParams Default();

    ModalWindowParams& SetHeader(std::string header) { return With(Header, std::move(header)); }
    ModalWindowParams& SetContent(std::string content) { return With(ContentBottom, std::move(content)); }
    ModalWindowParams& SetContentRight(std::string content) { return With(ContentRight, std::move(content)); }
    ModalWindowParams& SetImage(Ref<Sprite> image) { return With(Image, image); }
    ModalWindowParams& SetRenderTexture(Ref<Engine::RenderTexture> renderTexture, Vector2 size) {
        return With(RenderTexture, renderTexture).With(RenderTextureSize, size);
    }
    ModalWindowParams& SetImageLayoutHeight(float height) { return With(ImageLayoutHeight, height); }
    ModalWindowParams& SetIcon(Ref<Sprite> icon) { return With(Icon, icon); }
    /// Runs after those that were set before.
    ModalWindowParams& SetOnClose(Callback<> onClose);
    ModalWindowParams& SetPause(bool pause) { return With(Pause, pause); }
    ModalWindowParams& SetCloseEnable(bool enable) { return With(CloseEnable, enable); }
    ModalWindowParams& SetTopBar(bool enabled) { return With(TopMenuEnabled, enabled); }
    ModalWindowParams& SetButtons(std::vector<ButtonSetUp> buttons) { return With(Buttons, std::move(buttons)); }

    /// `Position` as two flags: 256, 512 or 1024 from the top, and 1, 2 or 4 from the left.
    int TextAlign() const;

    std::string Header;
    std::string ContentBottom;
    std::string ContentRight;  ///< beside the picture
    Ref<Sprite> Image;
    Ref<Engine::RenderTexture> RenderTexture;  ///< shown in preference to the image
    Vector2 RenderTextureSize{200, 200};
    float ImageLayoutHeight = 100;
    Ref<Sprite> Icon;
    Callback<> OnClosed;  ///< runs once, when the service drops the dialog
    Alignment Position = Alignment::TopLeft;
    bool Pause = false;
    bool CloseEnable = false;
    bool TopMenuEnabled = false;
    std::vector<ButtonSetUp> Buttons;

private:
    template <class T>
    ModalWindowParams& With(T& property, T value) {
        property = std::move(value);
        return *this;
    }
};

}  // namespace Pevrane::Common
