/*
 * Runs the widgets that show skins and the progress toward them, reading unlocks, level counts and
 * keys from the injected services. At GameOver the progress panel either closes at once or moves
 * its bar from the previous level's share to the current one, then leaves or brings up the video
 * offer. The offer ends in a skip when its countdown runs out or in an unlock when its action
 * runs, and both close the panel. The pick and preview widgets follow the current skin and the
 * window around them, so they must be placed inside one.
 */
#include "progression/skins/skin_views.h"

#include <charconv>

#include "common/gui/windows/window.h"
#include "common/pools/object_pool_service.h"
#include "common/utilities/canvas_extensions.h"
#include "common/utilities/scene_extensions.h"
#include "core/levels/level_service.h"
#include "core/state/game_state.h"
#include "core/state/result_popups.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "publisher/ads/ad_service.h"

namespace Pevrane {
namespace {

/// The number at the start of a text such as "40%", or 0.
int LeadingNumber(std::string_view text) {
    // When no digits lead the text, or they overflow an int, from_chars leaves its output
    // untouched, so this 0 is the fallback. Parsing stops at the first character that is not a
    // digit, so a percent sign does no harm.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string Percent(float share) {
    // The cast cuts the fraction off rather than rounding: 0.999 shows as 99%, and 100% appears
    // only once the share is full.
    return fmt::format("{}%", static_cast<int>(share * 100));
}

/// A copy of the template below `parent`, placed as the template places it there, on the parent's layer.
SceneObject& PreviewUnder(Runtime& runtime, Template& preview, Transform& parent) {
    SceneObject& copy = runtime.Scenes().Instantiate(preview, {.parent = &parent});
    Common::ZqEngineExtensions::ChangeLayersRecursively(copy, parent.Object().GetLayer());
    return copy;
}

Common::Window& WindowAround(const SceneObject& object) {
    auto* window = object.FindInParents<Common::Window>();
    // A missing window is an error in the scene's content, so setup fails here with the object's
    // path, and callers can use the returned reference without a test.
    if (!window) throw ContentError(object.Origin(), "{} is not inside a Window", object.Path());
    return *window;
}

}  // namespace

namespace ProgressUI {

void SkinProgressView::Describe(Description<SkinProgressView>& type) {
    type.Field("delayTime", &SkinProgressView::delayTime).AtLeast(0);
    type.Field("animTime", &SkinProgressView::animTime).AtLeast(0);
    type.Field("waitTime", &SkinProgressView::waitTime).AtLeast(0);
    type.Field("progressImage", &SkinProgressView::progressImage).Required();
    type.Field("progressText", &SkinProgressView::progressText).Required();
    type.Field("graphicParent", &SkinProgressView::graphicParent).Required();
    type.Field("buyGroup", &SkinProgressView::buyGroup).Required();
    type.Inject(&SkinProgressView::Init);
}

Event<>& SkinProgressView::SkinWindowClosed() {
    return SkinWindowClosedEvent();
}

void SkinProgressView::Init(Contexts& contexts, SkinService& skins, const LevelService& levels, IAdService& ads) {
    _contexts = &contexts;
    _skins = &skins;
    _levels = &levels;
    _ads = &ads;
    _listener.Renew(contexts.meta).AddAnyGameStateListener(this);
    _listener->AddAnySkinUnlockedListener(this);
    _canvasGroup = &Object().Get<CanvasGroup>();
}

void SkinProgressView::OnCreate() {
    buyGroup->SetActive(false);
}

void SkinProgressView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::GameOver) return;
    if (ShouldShow()) {
        Show();
    } else {
        Close();
    }
}

// Show dereferences the next progress skin untested, so the check for one here has to come before
// it. The level count is compared inclusively: with a minimum of 3, the panel can show once 3
// levels are completed.
bool SkinProgressView::ShouldShow() const {
    return _skins->LockedSkinCount(Rarity::Progress) >= 1 && ResultOf(*_contexts) == GameResult::Success &&
           _skins->GetNextProgressSkin() &&
           _levels->GetTotalCompletedLevels() >= _skins->GetSkinsConfig().minLevelProgressSkins;
}

// Clears what an earlier run left behind, then starts two routines side by side: one moves the
// bar, the other waits and ends the run with the offer or with Close.
void SkinProgressView::Show() {
    Common::CanvasGroupExtensions::SetActive(*_canvasGroup, true);
    _wasSkipped = false;
    _wasClaimed = false;
    // Stays hidden until Animate has waited out delayTime, so the preview created below does not
    // appear ahead of the bar.
    graphicParent->Object().SetActive(false);
    DestroyPreview();
    progressText->Object().SetActive(true);
    buyGroup->SetActive(false);
    const Ref<Skin> next = _skins->GetNextProgressSkin();
    if (next->previewGraphics) _preview = &PreviewUnder(GetRuntime(), *next->previewGraphics, *graphicParent);

    const SkinsConfig& config = _skins->GetSkinsConfig();
    const std::int64_t cycle = config.levelsBetweenProgressSkins;
    // The sum is made in 64 bits, so it cannot overflow an int. With a minimum of 3, a cycle of 5
    // and 5 completed levels, place is 9: the bar runs from 3/5 to 4/5. One level later place is
    // 10 and the remainder falls back to 0.
    const std::int64_t place = std::int64_t{_levels->GetTotalCompletedLevels()} + config.minLevelProgressSkins + 1;
    const auto current = static_cast<float>(place % cycle);
    const auto previous = static_cast<float>((place - 1) % cycle);
    const bool complete = CompletesProgressCycle(config, _levels->GetTotalCompletedLevels());
    // Routines of an earlier run must end before the new ones start, or an old wait could close
    // this panel or bring up its offer.
    StopRoutines();
    Start(complete ? After(animTime, &SkinProgressView::ShowBuy) : After(waitTime, &SkinProgressView::Close));
    // A completed cycle aims at 1 instead of the remainder, which is 0 at a multiple of the cycle
    // and would run the bar backwards.
    Start(Animate(complete ? 1 : current / static_cast<float>(cycle), previous / static_cast<float>(cycle)));
}

Routine SkinProgressView::After(float seconds, void (SkinProgressView::*then)()) {
    co_await Seconds(seconds);
    (this->*then)();
}

// Waits, shows the preview, sets bar and text to the old share and then tweens both to the new one
// over animTime. Setting the old share first matters, because the fill tween is given only its
// target.
Routine SkinProgressView::Animate(float currentProgress, float previousProgress) {
    co_await Seconds(delayTime);
    graphicParent->Object().SetActive(true);
    // The image's fill is the part still missing, so it shrinks as progress grows: a share of 0.6
    // gives a fill of 0.4.
    progressImage->SetFillAmount(1 - previousProgress);
    progressText->SetText(Percent(previousProgress));
    TweenFill(*progressImage, 1 - currentProgress, animTime);
    // The start is read back from the text just written, so the count begins at the whole percent
    // on display: a share of 1/3 is shown as 33% and counts up from 0.33.
    const float from = static_cast<float>(LeadingNumber(progressText->Text())) / 100;
    TweenValue<float>(*progressText, from, currentProgress, animTime, [this](float share) {
        progressText->SetText(Percent(share));
    }).WithEase(Ease::Linear);
}

void SkinProgressView::ShowBuy() {
    buyGroup->SetActive(true);
    progressText->Object().SetActive(false);
    _ads->OnRewardedVideoButonShown("Skin");
}

// Works once for each Show and not after a claim. The flag is set before the service is called, so
// a call that comes back in here cannot pass over a second skin.
void SkinProgressView::Skip() {
    if (_wasSkipped || _wasClaimed) return;
    _wasSkipped = true;
    _skins->SkipProgressSkin();
    Close();
}

// Reacts to an unlock from any source, as long as the skin is a progress skin. The claimed flag
// turns a later Skip into a no-op, which would otherwise pass over the skin that comes next.
void SkinProgressView::OnAnySkinUnlocked(MetaEntity&, Ref<Skin> skin) {
    if (skin->rarity != Rarity::Progress) return;
    _wasClaimed = true;
    Close();
}

void SkinProgressView::Close() {
    StopRoutines();
    Common::CanvasGroupExtensions::SetActive(*_canvasGroup, false);
    DestroyPreview();
    // The countdown of an offer that was taken or passed over must not run on into the next.
    buyGroup->SetActive(false);
    SkinWindowClosed().Raise();
}

// Clearing the reference makes repeated calls harmless; Show and Close both come through here.
void SkinProgressView::DestroyPreview() {
    if (_preview) _preview->Destroy();
    _preview = nullptr;
}

}  // namespace ProgressUI

void SkinRVButton::Describe(Description<SkinRVButton>& type) {
    type.Base<WatchRVButton>();
    type.Field("parentPopup", &SkinRVButton::parentPopup).Required();
    type.Field("waitTime", &SkinRVButton::waitTime).AtLeast(0);
    type.Field("waitImage", &SkinRVButton::waitImage).Required();
    type.Field("waitText", &SkinRVButton::waitText).Required();
    type.Inject(&SkinRVButton::Init);
}

// Restarts the countdown from full at each enabling. A waitTime of 5.5 shows 5 at first, while the
// ring still takes the full 5.5 seconds to empty; both tweens start at 0 in the sequence and run
// together.
void SkinRVButton::OnEnable() {
    waitImage->SetFillAmount(1);
    waitText->SetText(std::to_string(static_cast<int>(waitTime)));
    const auto showNumber = [this](int left) { waitText->SetText(std::to_string(left)); };
    _countdown.Kill();
    _countdown =
        TweenSequence(*this)
            .Insert(0, TweenFill(*waitImage, 0, waitTime).WithEase(Ease::Linear))
            .Insert(
                0,
                TweenValue(*waitText, LeadingNumber(waitText->Text()), 0, waitTime, showNumber).WithEase(Ease::Linear))
            .OnComplete([popup = parentPopup] {
                // The panel is captured as its own reference and tested, since it may be gone by
                // the time the countdown ends.
                if (popup) popup->Skip();
            });
}

void SkinRVButton::DoAction() {
    // The countdown has to stop before the unlock, or its end could still call Skip on the panel.
    _countdown.Kill();
    _skins->UnlockNextProgressSkin();
    parentPopup->Close();
}

void PickSkinWindow::Describe(Description<PickSkinWindow>& type) {
    type.Field("graphicParent", &PickSkinWindow::graphicParent).Required();
    type.Field("numLabel", &PickSkinWindow::numLabel).Required();
    type.Inject(&PickSkinWindow::Init);
}

void PickSkinWindow::Init(Contexts& contexts, SkinService& skins) {
    _skins = &skins;
    if (auto* button = Object().FindInChildren<Button>(Inactive::Include))
        button->onClick.Add(this, &PickSkinWindow::OnClick);
    _listener.Renew(contexts.meta).AddAnyCurrentSkinListener(this);
    Common::Window& window = WindowAround(Object());
    window.Opened().Add(this, [this](Common::Window&) { graphicParent->Object().SetActive(true); });
    window.Closed().Add(this, [this](Common::Window&) { graphicParent->Object().SetActive(false); });
    // Without a current skin there is nothing to show yet; the listener refreshes once one is set.
    if (contexts.meta.hasCurrentSkin()) Refresh();
}

void PickSkinWindow::Refresh() {
    const std::vector<Ref<Skin>> unlocked = _skins->GetUnlockedSkinsWithRarity(Rarity::Progress);
    // With fewer than two unlocked skins there is no choice to offer, so the whole object hides.
    Object().SetActive(unlocked.size() > 1);
    numLabel->SetText(fmt::format("{}/{}", unlocked.size(), _skins->GetSkinsWithRarity(Rarity::Progress).size()));
    if (_preview) _preview->Destroy();
    _preview = nullptr;
    const Ref<Skin> worn = _skins->GetCurrent();
    if (worn && worn->previewGraphics) _preview = &PreviewUnder(GetRuntime(), *worn->previewGraphics, *graphicParent);
}

// Steps through the unlocked progress skins in the service's order and wraps around: with A, B and
// C unlocked, C leads back to A. A worn skin of another rarity is not found and leads to A as
// well.
void PickSkinWindow::OnClick() {
    const std::vector<Ref<Skin>> unlocked = _skins->GetUnlockedSkinsWithRarity(Rarity::Progress);
    if (unlocked.empty()) return;
    const auto worn = std::ranges::find(unlocked, _skins->GetCurrent());
    // The test for end() must come first, because stepping past end() is undefined.
    const bool last = worn == unlocked.end() || std::next(worn) == unlocked.end();
    _skins->ChangeSkin(last ? unlocked.front() : *std::next(worn));
}

void CurrentSkinPreview::Describe(Description<CurrentSkinPreview>& type) {
    type.Field("pivot", &CurrentSkinPreview::pivot).Required();
    type.Inject(&CurrentSkinPreview::Init);
}

void CurrentSkinPreview::Init(Contexts& contexts, SkinService& skins, Common::IObjectPoolService& pool) {
    _skins = &skins;
    _pool = &pool;
    _listener.Renew(contexts.meta).AddAnyCurrentSkinListener(this);
    _uiLayer = GetRuntime().Assets().FindLayer("UI");
    pivot->SetActive(false);
    Common::Window& window = WindowAround(Object());
    window.Opened().Add(this, [this](Common::Window&) {
        SetSkin(*_skins->GetCurrent());
        pivot->SetActive(true);
    });
    window.Closed().Add(this, [this](Common::Window&) { pivot->SetActive(false); });
}

// Replaces the copy below the pivot with a pooled one. A skin without preview graphics falls back
// to its own graphics, whereas the other views here then show no preview.
void CurrentSkinPreview::SetSkin(const Skin& skin) {
    Transform& holder = pivot->GetTransform();
    if (!holder.Children().empty()) _pool->Destroy(holder.Children().front()->Object());
    Template& look = skin.previewGraphics ? *skin.previewGraphics : *skin.graphics;
    SceneObject& copy = _pool->Create(look);
    copy.GetTransform().SetParent(&holder, KeepPose::Local);
    // Parenting keeps the copy's local pose, so position, rotation and scale are reset to sit
    // exactly on the pivot.
    copy.GetTransform().SetLocalPosition({});
    copy.GetTransform().SetLocalRotation({});
    copy.GetTransform().SetLocalScale(Vector3(1));
    std::vector<Renderer*> renderers = copy.FindAllInChildren<Renderer>(Inactive::Include);
    // Without children, every renderer found sits on the copy itself, and the layer belongs to the
    // object, so setting it once is enough.
    if (copy.GetTransform().Children().empty() && !renderers.empty()) renderers.resize(1);
    for (Renderer* renderer : renderers) renderer->Object().SetLayer(_uiLayer);
}

void ChestSectionFooter::Describe(Description<ChestSectionFooter>& type) {
    type.Field("noKeys", &ChestSectionFooter::noKeys).Required();
    type.Field("chestRoomButton", &ChestSectionFooter::chestRoomButton).Required();
    type.Inject(&ChestSectionFooter::_resources);
}

void ChestSectionFooter::OnCreate() {
    // The window is optional here. Inside one, the footer also refreshes at each opening, so keys
    // gained in the meantime count even if the object was never disabled.
    if (auto* window = Object().FindInParents<Common::Window>())
        window->Opened().Add(this, [this](Common::Window&) { Refresh(); });
    Refresh();
}

void ChestSectionFooter::Refresh() {
    const bool enough = _resources->GetAmount(ResourceType::Key) >= 3;
    noKeys->SetActive(!enough);
    chestRoomButton->SetActive(enough);
}

void ItemTokensView::Describe(Description<ItemTokensView>& type) {
    type.Field("label", &ItemTokensView::label).Required();
    type.Field("progressImage", &ItemTokensView::progressImage).Required();
    type.Field("rarity", &ItemTokensView::rarity);
    type.Inject(&ItemTokensView::_skins);
}

// True only for a skin that is set, has this view's rarity and is still locked. Views of different
// rarities can thus be given the same skin, and only those that match it show.
bool ItemTokensView::IsActive() const {
    return _skin && _skin->rarity == rarity && !_skins->IsUnlocked(*_skin);
}

void ItemTokensView::SetSkin(Ref<Skin> skin) {
    _skin = skin;
    TryRefresh();
}

// Refresh dereferences the skin, so it runs only behind IsActive; overrides of either method need
// to keep that order.
void ItemTokensView::TryRefresh() {
    Object().SetActive(IsActive());
    if (IsActive()) Refresh();
}

void ItemTokensView::Refresh() {
    const int tokens = _skins->GetUnlockTokens(*_skin);
    label->SetText(fmt::format("{}/{}", tokens, _skin->unlockTokens));
    // Both counts are cast because integer division would give 0 until the last token: 3 of 4 has
    // to fill 0.75.
    progressImage->SetFillAmount(static_cast<float>(tokens) / static_cast<float>(_skin->unlockTokens));
}

}  // namespace Pevrane
