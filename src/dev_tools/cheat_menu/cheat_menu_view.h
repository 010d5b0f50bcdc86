#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"

namespace Pevrane {

class IAdService;

namespace Common {
class Window;
}

/// A hidden button that asks for the cheat menu once it has been held long enough, paused or not.
class CheatMenuButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Description<CheatMenuButton>& type);

    static Event<>& CheatMenuRequested();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float timeToHold = 10;  ///< real seconds

private:
    Routine WaitForHold();
};

/// The cheat and marketing menu's window, which hides the banner while it is open.
class CheatMenuView final : public Behaviour {
public:
    static void Describe(Description<CheatMenuView>& type);

    void OnCreate() override;

    /// The console's way in.
    void ShowMarketingMenu() { OnCheatMenuCommandInput(); }

private:
    void OnCheatMenuCommandInput();
    void OnClosing(Common::Window& window);

    Ref<Common::Window> _window;
    IAdService* _ulvoroAds = nullptr;
};

}  // namespace Pevrane
