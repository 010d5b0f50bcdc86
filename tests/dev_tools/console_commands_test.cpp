/*
 * Runs debug console lines in a booted game and checks what they change in the services, the
 * key-value store and the console's own output. Tests boot first, plainly or through BootTwoZones,
 * then start play, and only then send commands, since the commands act on the running game.
 * Accepted lines are checked against the state they should leave, while refused ones are checked
 * by comparing two Snapshot texts. The last tests cover a restart and a stage load made while the
 * game is paused.
 */
#include "common/localization/localization_service.h"
#include "common/storage/storage_service.h"
#include "core/boot/boot_strapper.h"
#include "core/levels/level_service.h"
#include "core/time/pause_service.h"
#include "engine/console/debug_console.h"
#include "engine/platform/key_value_store.h"
#include "force/level/incremental_service.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "publisher/ulvoro_dunmo.h"
#include "support/game_test.h"

namespace Pevrane {
namespace {

using Language = Common::Language;
using testing::HasSubstr;

class ConsoleCommandsTest : public GameTest {
protected:
    /// Two zones, of one level and of two, and a variant that makes the frenzy cheap.
    void BootTwoZones() {
        // The assets and configs are written before BootWithZones, so that the boot finds them.
        Write("levels/first", "objects: []");
        Write("levels/second", "objects: []");
        // Zone 0 holds one level and zone 1 holds two, so "LoadStage 1 1" names the very last
        // level and "LoadStage 0 1" is one past the end of its zone.
        Write("config/zones",
              "ZoneList: {zones: [{levels: [{sceneName: levels/first}]}, "
              "{levels: [{sceneName: levels/first}, {sceneName: levels/second}]}]}");
        Write("variants/Cheap", "ConfigVariant: {}");
        Write("config/ab_tests",
              "ABTestInstaller: {configMap: {defaultConfig: config/game, variants: [variants/Cheap]}}");
        BootWithZones();
    }

    DebugConsole& Console() { return GetRuntime().Get<DebugConsole>(); }
    KeyValueStore& Store() { return GetRuntime().Get<KeyValueStore>(); }

    SkinService& Skins() { return Service<SkinService>(); }
    int UnlockedSkins() {
        int count = 0;
        // IsUnlocked gives a bool, which adds 0 or 1 to the count.
        for (const Ref<Skin>& skin : Skins().GetSkinsConfig().skins) count += Skins().IsUnlocked(*skin);
        return count;
    }

    /// What the commands can change, as one text.
    std::string Snapshot() {
        // The frenzy level is read only if the entity has one. The -1 for its absence cannot be
        // mistaken for a level, because SetFrenzy refuses negative numbers. Anything left out of
        // this text goes unnoticed by the test of refused lines, so state that a new command can
        // change belongs here too.
        return fmt::format(
            "skin {} of {} frenzy {} force {} language {} cohort {} zone {} level {} coins {} state {} "
            "stored {}",
            Skins().GetCurrent()->Name(), UnlockedSkins(), Game().hasFrenzyLevel() ? Game().frenzyLevel().value : -1,
            Service<IncrementalService>().GetForceLevel(),
            static_cast<int>(Service<Common::LocalizationService>().CurrentLanguage()),
            UlvoroDunmo::GetPlayerCohortName(), Meta().currentZone().number, Meta().currentLevel().number,
            Service<ResourceService>().GetAmount(ResourceType::Coin), static_cast<int>(State()),
            Store().Has("pvn.resource.Coin"));
    }
};

// The commands share one running game, so their order matters: later expectations build on the
// zones, the group and the force level left by earlier ones, and ResetGame comes last.
TEST_F(ConsoleCommandsTest, EachCommandDoesWhatItSays) {
    BootTwoZones();
    StartPlay();

    Command("SetFrenzy 0.5");
    EXPECT_FLOAT_EQ(Game().frenzyLevel().value, 0.5f);

    Command("SetForceLevel 3");
    EXPECT_EQ(Service<IncrementalService>().GetForceLevel(), 3);

    bool languageChanged = false;
    // Subscribed just before the command, so a language change during the boot cannot set the
    // flag.
    Service<Common::LocalizationService>().OnLanguageChange.Add([&] { languageChanged = true; });
    Command("SetLanguage de");
    EXPECT_EQ(Service<Common::LocalizationService>().CurrentLanguage(), Language::DE);
    EXPECT_TRUE(languageChanged);

    Command("ShowABTestGroup");
    EXPECT_EQ(Console().Lines().back().text, "Default");
    // The choices are the last parts of the paths in config/ab_tests: variants/Cheap gives "Cheap"
    // and config/game gives "game".
    EXPECT_EQ(Console().CommandOf("PickABTestGroup")->ChoicesOf(0), (std::vector<std::string>{"Cheap", "game"}));
    Command("PickABTestGroup Cheap");
    EXPECT_EQ(UlvoroDunmo::GetPlayerCohortName(), "Cheap");
    EXPECT_EQ(Console().Lines().back().text, "Cheap");

    // Setting the key by hand, under the group's own name, makes sure there is something for the
    // clear to remove.
    Store().SetInt("Cheap", 1);
    Command("ClearABTestGroup");
    EXPECT_FALSE(Store().Has("Cheap"));

    Command("ShowDebugCohort");
    EXPECT_THAT(Console().Lines().back().text, HasSubstr("Event:"));

    Command("LoadStage 1 1");
    EXPECT_EQ(State(), GameState::GameOver) << "a running level ends first";
    // The load takes further frames. Waiting for the zone number as well as the loaded flag keeps
    // the level played before from satisfying the condition.
    RunUntil([&] { return Meta().isLevelLoaded() && Meta().currentZone().number == 1; });
    EXPECT_EQ(Meta().currentLevel().number, 1);
    // Two levels come before zone 1, level 1: the single level of zone 0 and level 0 of zone 1.
    Command("GetNumberOfCompletedLevels");
    EXPECT_EQ(Console().Lines().back().text, "2");

    Command("ResetGame");
    EXPECT_FALSE(Store().Has("pvn.forceLevel"));
}

TEST_F(ConsoleCommandsTest, ABadOrMissingArgumentGetsOneLineAndChangesNothing) {
    BootTwoZones();
    StartPlay();
    // A known frenzy is set first, so a refused SetFrenzy that still overwrote or cleared it would
    // show in the Snapshot.
    Command("SetFrenzy 0.25");
    const std::string before = Snapshot();
    // The lines cover numbers outside the range, fractions where a whole number is needed, words
    // for numbers, missing arguments and arguments to commands that take none. "cheap" and "Racer"
    // differ from valid names only in case, so they pin down that names are matched exactly.
    for (const char* line : {"SetFrenzy 1.5",
                             "SetFrenzy -0.1",
                             "SetFrenzy",
                             "SetFrenzy much",
                             "SetForceLevel -1",
                             "SetForceLevel 1.5",
                             "SetLanguage None",
                             "SetLanguage Klingon",
                             "PickABTestGroup cheap",
                             "PickABTestGroup",
                             "LoadStage -1 0",
                             "LoadStage 0 1",
                             "LoadStage 1 -1",
                             "LoadStage 1",
                             "AddCoins",
                             "AddCoins lots",
                             "SetGameState Gameplay None",
                             "ResetGame now",
                             "RestartGame please",
                             "ShowMarketingMenu 1",
                             "ChangeSkin nobody",
                             "ChangeSkin Racer",
                             "ChangeSkin",
                             "UnlocSkin nobody",
                             "UnlocSkin",
                             "UnlockAllSkins now"}) {
        SCOPED_TRACE(line);
        // Counted anew for each line, since the console keeps the output of the ones before.
        const std::size_t lines = Console().Lines().size();
        EXPECT_FALSE(Console().Run(line));
        EXPECT_EQ(Console().Lines().size(), lines + 2) << "the line typed and one answer";
        EXPECT_EQ(Console().Lines().back().severity, Severity::Warning) << Console().Lines().back().text;
        EXPECT_EQ(Snapshot(), before);
    }
}

// The expected names are read from the skins config, so adding or reordering skins does not break
// the comparison of the choices.
TEST_F(ConsoleCommandsTest, SkinCommandsTakeTheNamesOfTheListInItsOrder) {
    Boot();
    StartPlay();
    std::vector<std::string> names;
    for (const Ref<Skin>& skin : Skins().GetSkinsConfig().skins) names.push_back(skin->Name());
    for (const char* command : {"ChangeSkin", "UnlocSkin"}) {
        EXPECT_EQ(Console().CommandOf(command)->ChoicesOf(0), names) << command;
    }
    EXPECT_EQ(Console().Completions("ChangeSkin ra"), (std::vector<std::string>{"racer"}));

    // ChangeSkin only puts the skin on. UnlocSkin, below, both unlocks its skin and puts it on.
    Command("ChangeSkin racer");
    EXPECT_EQ(Skins().GetCurrent()->Name(), "racer");
    EXPECT_FALSE(Skins().IsUnlocked(*Skins().GetCurrent())) << "wearing is not owning";

    Command("UnlocSkin tiger");
    EXPECT_EQ(Skins().GetCurrent()->Name(), "tiger");
    EXPECT_TRUE(Skins().IsUnlocked(*Skins().GetCurrent()));

    Command("UnlockAllSkins");
    EXPECT_EQ(UnlockedSkins(), static_cast<int>(names.size()));
    // Unlocking all of them leaves the last skin of the list worn, so the order of the config
    // decides the outcome.
    EXPECT_EQ(Skins().GetCurrent()->Name(), names.back());
}

}  // namespace
}  // namespace Pevrane

namespace Pevrane {
namespace {

TEST_F(ConsoleCommandsTest, ARestartBootsAfreshAndHoldsOneOfEachObjectThatLasts) {
    Boot();
    StartPlay();
    Service<PauseService>().SetPause(true);
    RunSeconds(1);
    // Kept only to compare addresses after the restart; it is not dereferenced again.
    const Contexts* before = &GetContexts();
    // The flag is shared with the handler by value, so the handler can still write to it if it
    // outlives this test body. make_shared<bool>() starts it as false.
    auto done = std::make_shared<bool>();
    BootStrapper::BootDone().Add([done] { *done = true; });
    Command("RestartGame");
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    RunSteps(2);

    EXPECT_NE(&GetContexts(), before);
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_GT(GetRuntime().Time().Scale(), 0) << "the pause went with the old run";
    for (const char* name : {"Game", "CameraRig", "Interface", "CheatMenu", "scenes/core"}) {
        int count = 0;
        // Objects are counted over the whole scene list: 0 would mean the restart lost the object,
        // and 2 that the old one stayed beside its replacement.
        for (const SceneObject* object : GetRuntime().Scenes().Objects()) count += object->Name() == name;
        EXPECT_EQ(count, 1) << name;
    }
}

TEST_F(ConsoleCommandsTest, LoadStageDuringAPauseCompletesTheLoad) {
    BootTwoZones();
    StartPlay();
    Service<PauseService>().SetPause(true);
    RunSeconds(1);
    // Confirms that scaled time really stands still. Otherwise the test would not show that the
    // load gets through without it.
    ASSERT_EQ(GetRuntime().Time().Scale(), 0);
    Command("LoadStage 1 0");
    ASSERT_TRUE(RunUntil([&] { return Meta().currentZone().number == 1 && Meta().isLevelLoaded(); }));
    StartPlay();
    EXPECT_EQ(State(), GameState::Gameplay);
    // The new level must not inherit the pause under which it was loaded.
    EXPECT_FALSE(Game().isPaused());
}

}  // namespace
}  // namespace Pevrane
