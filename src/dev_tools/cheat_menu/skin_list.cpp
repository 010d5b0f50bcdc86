/*
 * Builds one button per configured skin by copying a prototype, and lets a click unlock and wear
 * that skin. The list hands each copy its skin and a reference to itself through Init; a click
 * comes back through SelectSkin, which changes the service first and then has MarkSelected refresh
 * the buttons. ShowCurrent does the same refresh from the service's state whenever the enclosing
 * window reports that it has opened.
 */
#include "dev_tools/cheat_menu/skin_list.h"

#include "common/gui/windows/window.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene_manager.h"
#include "progression/skins/skin_service.h"

namespace Pevrane::CheatMenu {

void SkinCheatMenuButton::Describe(Description<SkinCheatMenuButton>&) {}

void SkinCheatMenuButton::OnCreate() {
    TakeParts();
}

void SkinCheatMenuButton::TakeParts() {
    // OnCreate and Init both come here, in either order. The second call has to stop at this
    // check, or Click would be added twice and run twice per press.
    if (_button) return;
    _text = Object().FindInChildren<Label>();
    _button = Object().FindInChildren<Button>();
    if (!_text || !_button) throw ContentError(Object().Origin(), "a skin's button needs a Button and a Label");
    _button->onClick.Add(this, &SkinCheatMenuButton::Click);
}

void SkinCheatMenuButton::Init(Ref<Pevrane::Skin> skin, SkinCheatMenuList& list) {
    TakeParts();
    _skin = std::move(skin);
    _list = &list;
}

void SkinCheatMenuButton::Refresh(bool selected) {
    _text->SetText(_skin->Name());
    _button->SetInteractable(!selected);
}

void SkinCheatMenuButton::Click() {
    if (_list && _skin) _list->SelectSkin(_skin);
}

void SkinCheatMenuList::Describe(Description<SkinCheatMenuList>& type) {
    type.Field("prototype", &SkinCheatMenuList::prototype).Required();
    type.Inject(&SkinCheatMenuList::Init);
}

void SkinCheatMenuList::Init(const SkinsConfig& config, SkinService& service) {
    _config = &config;
    _service = &service;
}

// The copies are made once the menu stands, so that each is built and woken as a whole.
void SkinCheatMenuList::OnCreate() {
    for (const Ref<Pevrane::Skin>& skin : _config->skins) {
        SceneObject& copy = GetRuntime().Scenes().Instantiate(prototype->Object(), {.parent = &GetTransform()});
        copy.SetName(skin->Name());
        SkinCheatMenuButton& button = copy.Get<SkinCheatMenuButton>();
        button.Init(skin, *this);
        button.Refresh(_service->IsCurrent(skin.Get()));
        _buttons.emplace_back(&button);
    }
    // Hidden only after the loop, so that no copy is taken from an inactive object.
    prototype->Object().SetActive(false);
    // The console and the skin windows change the skin too.
    if (auto* window = Object().FindInParents<Common::Window>()) {
        window->Opened().Add(this, [this](Common::Window&) { ShowCurrent(); });
    }
}

void SkinCheatMenuList::SelectSkin(Ref<Pevrane::Skin> skin) {
    // A locked skin is unlocked before the change; one already unlocked goes straight to it.
    if (!_service->IsUnlocked(*skin)) _service->UnlockSkin(skin, true);
    _service->ChangeSkin(skin);
    MarkSelected(skin.Get());
}

void SkinCheatMenuList::ShowCurrent() {
    MarkSelected(_service->GetCurrent().Get());
}

void SkinCheatMenuList::MarkSelected(const Pevrane::Skin* skin) {
    for (const Ref<SkinCheatMenuButton>& button : _buttons) {
        // Buttons match by the skin's address, and the same pass that marks the new one makes the
        // previous one clickable again.
        if (button) button->Refresh(button->Skin().Get() == skin);
    }
}

}  // namespace Pevrane::CheatMenu
