/*
 * Opens and closes windows on a canvas and checks what follows: events, updates, the back key and
 * animations. The windows come from a shared template that SetUp writes before any canvas is
 * loaded, and tests reach them by object name. Events and button presses are noted in heard, in
 * order of arrival, while updates counts the frames passed on by a window.
 */
#include "common/framework_test.h"
#include "common/gui/windows/hardware_button.h"
#include "common/gui/windows/window.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace Pevrane::Common {
namespace {

// The fixture itself is passed as the owner of event handlers and subscribes to a window as the
// receiver of its updates.
class WindowsTest : public FrameworkTest, public Referable, public IUpdateable {
protected:
    void SetUp() override {
        // Alpha 0 makes a window start out closed; a test that wants an open one overrides it.
        Write("window", "components: {CanvasGroup: {alpha: 0}, Window: ~}");
        LoadServices();
    }

    void UpdateCallback() override { ++updates; }
    Window& Named(std::string_view name) { return Get<Window>(name); }
    float Alpha(std::string_view name) { return Get<CanvasGroup>(name).Alpha(); }

    int updates = 0;
    std::vector<std::string> heard;
};

TEST_F(WindowsTest, OpeningOneOfAGroupClosesItsOpenSiblings) {
    LoadCanvas(R"({components: {SingleWindowGroup: ~}, children: [
        {name: A, use: window},
        {name: B, use: window, components: {CanvasGroup: {alpha: 0.01}}, children: [{name: Deep, use: window}]},
        {name: C, use: window}]})");
    for (const char* name : {"A", "B", "C", "Deep"}) {
        Named(name).Opened().Add(this, [this](Window& window) { heard.push_back("+" + window.Object().Name()); });
        Named(name).Closed().Add(this, [this](Window& window) { heard.push_back("-" + window.Object().Name()); });
    }
    for (const char* name : {"Deep", "A", "A"}) Named(name).Open();
    // Deep is not a direct child of the group, so opening it closes nothing. Opening A closes B
    // first and then reports A. C was closed already and stays silent, and opening A again repeats
    // only its own event.
    EXPECT_THAT(heard, ElementsAre("+Deep", "-B", "+A", "+A"));
    EXPECT_FALSE(Get<CanvasGroup>("B").BlocksRaycasts() || Get<CanvasGroup>("B").Interactable());
}

TEST_F(WindowsTest, UpdatesPassOnlyThroughOpenWindows) {
    LoadCanvas("{name: Outer, use: window, children: [{name: Inner, use: window}]}");
    Named("Inner").Subscribe(*this);
    // An open Inner gets no updates while Outer around it is closed.
    for (const auto& [opened, expected] : {std::pair{"Inner", 0}, {"Outer", 1}}) {
        Named(opened).Open();
        RunFrames();
        EXPECT_EQ(updates, expected);
    }
    Object("Inner").Destroy();
    RunFrames(3);
    // Only one of the three frames after Destroy still reaches the subscriber.
    EXPECT_EQ(updates, 2);
}

TEST_F(WindowsTest, TheBackKeyPressesTheFirstButtonInAnOpenWindow) {
    LoadCanvas(R"({name: A, use: window, components: {Button: ~, HardwareButton: ~}},
                  {name: B, use: window, components: {Button: ~, HardwareButton: ~}})");
    for (const char* name : {"A", "B"}) Get<Button>(name).onClick.Add([this, name] { heard.push_back(name); });
    // No window is open yet, so this press must go unheard.
    PressBackKey();
    for (const char* name : {"B", "A"}) {
        Named(name).Open();
        PressBackKey();
    }
    Get<HardwareButton>("A").SetEnabled(false);
    PressBackKey();
    HardwareButton::SetIsActive(false);
    PressBackKey();
    // With both windows open the press goes to A, the first on the canvas, although B was opened
    // earlier. Once A's HardwareButton is disabled it falls to B, and after the static switch is
    // off to neither.
    EXPECT_THAT(heard, ElementsAre("B", "A", "B"));
}

TEST_F(WindowsTest, ABouncePreparesItselfAndCannotReopenAClosedWindow) {
    LoadCanvas(R"({name: W, use: window, scale: 2, components: {AnimateWindowOpenClose: {
        animationOpen: {CanvasGroupBouncyAnimation: {fadeDuration: 0.5, bounceDuration: 1, bounceSize: 0.5}}}}})");
    GetRuntime().Time().SetScale(0);
    // The second round shows that closing restored the original scale and left nothing behind that
    // would disturb a new opening.
    for (int time = 0; time < 2; ++time) {
        Named("W").Open();
        // Opening sets the scale to bounceSize itself, 0.5, not to half of the original 2.
        EXPECT_THAT(Object("W").GetTransform().LocalScale(), IsNear(Vector3(0.5f)));
        RunSeconds(0.25);
        EXPECT_NEAR(Alpha("W"), 0.5f, 0.04f);
        Named("W").Close();
        // The bounce was cut off after 0.25 of its 1 second. Waiting out the rest shows that it no
        // longer touches the window.
        RunSeconds(1);
        EXPECT_FALSE(Named("W").IsActive());
        EXPECT_THAT(Object("W").GetTransform().LocalScale(), IsNear(Vector3(2)));
    }
}

TEST_F(WindowsTest, ReactionsFollowTheirWindowWhileThePlayIsPaused) {
    Write("graph", "AnimatorGraph: {layers: [{states: [{name: Rest}]}]}");
    LoadCanvas(R"({name: W, use: window, components: {
        AnimateWindowOpenClose: {animationClose: {CanvasGroupFadeAnimation: {delay: 0.2, duration: 0.4}}},
        TweenAnimateWindow: {OnOpenTweenId: grow}}, children: [
            {name: Late, components: {CanvasGroup: {alpha: 0}, ActivateGroupOnWindowOpenClose: {delayOpen: 0.5}}},
            {name: Mascot, components: {Animator: {graph: graph, enabled: false}, EnableAnimationInWindow: ~}},
            {name: Sparks, components: {ParticleSystem: ~, ParticleOnWindowOpen: ~}}]})");
    GetRuntime().Time().SetScale(0);
    // The tween is created paused and before the window opens, because the window finds it by its
    // id and starts it.
    const TweenHandle grow = TweenScale(Object("Late").GetTransform(), Vector3(2), 1).WithId("grow").Pause();
    Named("W").Open();
    EXPECT_TRUE(grow.IsPlaying());
    EXPECT_TRUE(Get<ParticleSystem>("Sparks").IsRunning());
    EXPECT_TRUE(Get<Animator>("Mascot").IsLive());
    // The group appears after 0.5 seconds, so it is still hidden at 0.3 and fully visible at 0.6.
    for (const float alpha : {0, 1}) {
        RunSeconds(0.3);
        EXPECT_EQ(Alpha("Late"), alpha);
    }

    Named("W").Close();
    RunSeconds(0.4);
    // After 0.2 seconds of delay, half of the 0.4 second fade has passed.
    EXPECT_NEAR(Alpha("W"), 0.5f, 0.05f);
    EXPECT_EQ(Alpha("Late"), 0);
    EXPECT_FALSE(Get<Animator>("Mascot").IsLive());
}

}  // namespace
}  // namespace Pevrane::Common
