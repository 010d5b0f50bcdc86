#include "common/gui/windows/window.h"
#include "core/signals/signal.h"
#include "core/state/game_state_service.h"
#include "engine/canvas/label.h"
#include "progression/skins/skin_service.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

class SkinsTest : public GameTest {
protected:
    SkinsTest() { draws = true; }

    SceneObject& At(std::string_view path) {
        for (SceneObject* object : GetRuntime().Scenes().Objects(Inactive::Include)) {
            if (object->Path().ends_with(path)) return *object;
        }
        throw Error("there is no object at '{}'", path);
    }
    SkinService& Skins() { return Service<SkinService>(); }
};

TEST_F(SkinsTest, Look) {
    Boot();
    Command("AddCoins 200");
    Command("AddKeys 1");
    RunSeconds(1);
    Shoot("skins_menu");
    At("MainMenu/SkinsWindow").Get<Common::Window>().Open();
    RunSeconds(1);
    Shoot("skins_window");
    At("MainMenu/SkinsWindow").Get<Common::Window>().Close();
    RaiseSignal(GetContexts(), GetRuntime().Assets().Load<Signal>("signals/toggle_upgrade"));
    RunSeconds(0.5);
    Shoot("skins_upgrade");

    Config<SkinsConfig>().levelsBetweenProgressSkins = 1;
    StartPlay();
    GameEntity& coin = Game().CreateEntity();
    coin.AddResource({ResourceType::Coin, 12});
    coin.isCollected(true);
    RunSteps();
    Service<GameStateService>().SetState(GameState::GameOver);
    Service<GameStateService>().SetGameResult(GameResult::Success);
    RunSeconds(1.2);
    Shoot("skins_progress");
    RunSeconds(1.2);
    Shoot("skins_offer");
}

}  // namespace
}  // namespace Pevrane
