#pragma once

#include "core/entities/listener_entity.h"
#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"
#include "progression/skins/skin.h"
#include "publisher/ads/watch_rv_button.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Pevrane {

class LevelService;
class ResourceService;
class SkinService;
namespace Common {
class IObjectPoolService;
class Window;
}  // namespace Common

namespace ProgressUI {

/// The win screen's panel whose bar fills toward the next progress skin, and which offers that skin for a video when
/// the bar is full.
class SkinProgressView final : public Behaviour, public IAnyGameStateListener, public IAnySkinUnlockedListener {
public:
    static void Describe(Description<SkinProgressView>& type);

    /// Raised by every close, also when the panel never showed.
    static Event<>& SkinWindowClosed();

    void OnCreate() override;
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
    void OnAnySkinUnlocked(MetaEntity&, Ref<Skin> skin) override;

    void Close();
    /// Passes over the offered skin, once.
    void Skip();
    void ShowBuy();
    Routine Animate(float currentProgress, float previousProgress);

    float delayTime = 0;  ///< seconds before the bar moves
    float animTime = 1;   ///< seconds that the bar takes, and then before the offer
    float waitTime = 1;   ///< seconds before the panel goes when it offers nothing
    Ref<Image> progressImage;
    Ref<Label> progressText;
    Ref<Transform> graphicParent;
    Ref<SceneObject> buyGroup;

private:
    void Init(Contexts& contexts, SkinService& skins, const LevelService& levels, IAdService& ads);
    void Show();
    bool ShouldShow() const;
    void DestroyPreview();
    Routine After(float seconds, void (SkinProgressView::*then)());

    Contexts* _contexts = nullptr;
    SkinService* _skins = nullptr;
    const LevelService* _levels = nullptr;
    IAdService* _ads = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _preview;
    MetaListener _listener;
    bool _wasSkipped = false;
    bool _wasClaimed = false;
};

}  // namespace ProgressUI

/// Offers the panel's skin for a video, counting down until the offer lapses.
class SkinRVButton final : public WatchRVButton {
public:
    static void Describe(Description<SkinRVButton>& type);

    void OnEnable() override;
    void OnDisable() override { _countdown.Kill(); }

    Ref<ProgressUI::SkinProgressView> parentPopup;
    float waitTime = 5;  ///< whole seconds, as the countdown shows them
    Ref<Image> waitImage;
    Ref<Label> waitText;

private:
    void Init(SkinService& skins) { _skins = &skins; }
    void DoAction() override;
    std::string_view GetRewardedAdType() const override { return "Skin"; }

    SkinService* _skins = nullptr;
    TweenHandle _countdown;
};

/// Puts on the next of the unlocked progress skins at each click of the Button below it, and shows the worn one.
class PickSkinWindow final : public Behaviour, public IAnyCurrentSkinListener {
public:
    static void Describe(Description<PickSkinWindow>& type);

    void OnAnyCurrentSkin(MetaEntity&, Ref<Skin>) override { Refresh(); }
    void Refresh();
    void OnClick();

    Ref<Transform> graphicParent;
    Ref<Label> numLabel;

private:
    void Init(Contexts& contexts, SkinService& skins);

    SkinService* _skins = nullptr;
    Ref<SceneObject> _preview;
    MetaListener _listener;
};

/// Shows the worn skin's preview below `pivot` while the window around it is open.
class CurrentSkinPreview final : public Behaviour, public IAnyCurrentSkinListener {
public:
    static void Describe(Description<CurrentSkinPreview>& type);

    void OnAnyCurrentSkin(MetaEntity&, Ref<Skin> skin) override { SetSkin(*skin); }
    void SetSkin(const Skin& skin);

    Ref<SceneObject> pivot;

private:
    void Init(Contexts& contexts, SkinService& skins, Common::IObjectPoolService& pool);

    SkinService* _skins = nullptr;
    Common::IObjectPoolService* _pool = nullptr;
    Layer _uiLayer;
    MetaListener _listener;
};

/// Tells whether the wallet holds the three keys that open the chest room.
class ChestSectionFooter final : public Behaviour {
public:
    static void Describe(Description<ChestSectionFooter>& type);

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<SceneObject> noKeys;
    Ref<SceneObject> chestRoomButton;

private:
    const ResourceService* _resources = nullptr;
};

/// How many of its tokens a locked skin of its rarity has gathered.
class ItemTokensView : public Behaviour {
public:
    static void Describe(Description<ItemTokensView>& type);

    void SetSkin(Ref<Skin> skin);
    bool IsActive() const;

    Ref<Label> label;
    Ref<Image> progressImage;
    Rarity rarity = Rarity::Epic;

protected:
    virtual void TryRefresh();
    virtual void Refresh();

    SkinService* _skins = nullptr;
    Ref<Skin> _skin;
};

}  // namespace Pevrane
