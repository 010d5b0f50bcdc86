/*
 * Boots a game with two small zones, plays through menu, levels, pause and result screens, and
 * checks what a player can read there. The fixture turns the scene into strings: it collects the
 * labels below an object, drops the hidden ones and compares the rest by exact text. Tests tap,
 * press back or send a command, let time run, then read labels, state and time scale. BootToMenu
 * comes first in each test, since the other helpers look into the running game.
 */
#include "common/localization/localization_service.h"
#include "common/localization/localize_label.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "publisher/local/local_publisher.h"
#include "support/game_test.h"
#include "ui/levels/zone_progress.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;

class Screens : public GameTest {
protected:
    /// Two zones, of three and five empty levels.
    void BootToMenu() {
        Write("levels/empty", "objects: []");
        const char* level = "{sceneName: levels/empty}";
        // The doubled braces come out as single ones. Those inside the level text need no
        // doubling, as it is an argument and not part of the format.
        Write("config/zones",
              fmt::format("ZoneList: {{zones: [{{levels: [{0}, {0}, {0}]}}, {{levels: [{0}, {0}, {0}, {0}, {0}]}}]}}",
                          level));
        BootWithZones();
        RunSeconds(1);
    }

    // Climbs from the object to the root, because a CanvasGroup on a parent hides what lies below
    // it. The alpha must be exactly 0 to hide, so a screen that is still fading counts as shown.
    static bool IsShown(const SceneObject& shown) {
        for (const SceneObject* object = &shown; object; object = object->Parent()) {
            const auto* group = object->Find<CanvasGroup>();
            if (group && group->Alpha() == 0) return false;
        }
        return shown.IsActive();
    }
    static bool IsVisible(const Graphic& graphic) { return IsShown(graphic.Object()) && graphic.IsLive(); }
    std::vector<Label*> VisibleLabels(std::string_view under = "Interface") {
        std::vector<Label*> labels = Object(under).FindAllInChildren<Label>();
        std::erase_if(labels, [](const Label* label) { return !IsVisible(*label); });
        return labels;
    }
    std::vector<std::string> Texts(std::string_view under = "Interface") {
        std::vector<std::string> texts;
        for (const Label* label : VisibleLabels(under)) texts.push_back(label->Text());
        return texts;
    }
    /// Leaves out the counters of coins and the like, which hold no letter.
    std::vector<std::string> Words() {
        std::vector<std::string> words = Texts();
        // Empty texts go too, since none_of holds for an empty range. The cast is needed because
        // isalpha is undefined for negative values, which the bytes of a letter such as É can
        // have.
        std::erase_if(words, [](const std::string& text) {
            return std::ranges::none_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        });
        return words;
    }
    std::ptrdiff_t Showing(const std::string& text) { return std::ranges::count(Texts(), text); }
    // Taps the middle of the first visible label with exactly this text, so whatever takes input
    // at that point gets the tap. Without such a label the failure ends this helper, but the test
    // itself runs on.
    void TapText(std::string_view text) {
        for (const Label* label : VisibleLabels()) {
            if (label->Text() != text) continue;
            Tap(ScreenCentreOf(label->Object()));
            return RunFrames(2);
        }
        FAIL() << "'" << text << "' is not on the screen";
    }
    void PressBack() {
        GetPlatform().TapKey(Key::Escape);
        RunSeconds(0.7);
    }
    void End(std::string_view ending) {
        Command(fmt::format("SetGameState GameOver {}", ending));
        RunSeconds(1.2);
    }
    float TimeScale() { return GetRuntime().Time().Scale(); }
};

// Level numbers count from 0 and a defeat keeps the level, so win, defeat and win lead from 0 to
// 1, 1 and 2. A second tap that moved on as well would end above 2.
TEST_F(Screens, EachResultHasItsScreenAndADoubleTapGoesOnByOneLevelAtMost) {
    BootToMenu();
    struct Round {
        const char* ending;
        const char* level;
        const char* heading;
        const char* button;
        const char* offer;  ///< the skin progress of a win, the skip of a defeat
    };
    const Round rounds[] = {{"Success true", "LEVEL 1", "PERFECT!", "CONTINUE", "NEW SKIN!"},
                            {"Failure false", "LEVEL 2", "DEFEAT", "TRY AGAIN", "SKIP LEVEL"},
                            {"Success false", "LEVEL 2", "COMPLETE!", "CONTINUE", "NEW SKIN!"}};
    for (const Round& round : rounds) {
        TapText("TAP TO PLAY");
        ASSERT_EQ(State(), GameState::Gameplay);
        EXPECT_THAT(Words(), ElementsAre(round.level));
        End(round.ending);
        EXPECT_THAT(Words(), testing::UnorderedElementsAre(round.level, round.heading, round.button, round.offer));

        TapText(round.button);
        Tap(PixelOf("ContinueButton"));
        RunSeconds(0.2);
        EXPECT_EQ(Showing("LOADING…"), 1);
        RunSeconds(1);
        EXPECT_EQ(Showing("LOADING…"), 0);
        EXPECT_EQ(State(), GameState::MainMenu);
    }
    EXPECT_EQ(Meta().currentLevel().number, 2);
}

// The win arrives while the pause holds the time scale at 0. The result screen must still lead on,
// and the next level must start with neither the panel nor the stopped time.
TEST_F(Screens, ALevelThatEndsDuringAPauseCanStillBeLeft) {
    BootToMenu();
    StartPlay();
    Meta().ReplaceLevelProgress(0.4f);
    Tap(PixelOf("PauseButton"));
    RunSeconds(0.5);
    EXPECT_EQ(Showing("PAUSED"), 1);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Object("Progress").FindAllInChildren<Image>().at(1)->FillAmount(), 0.4f);

    End("Success false");
    TapText("CONTINUE");
    RunSeconds(2);
    EXPECT_EQ(Meta().currentLevel().number, 1);
    TapText("TAP TO PLAY");
    EXPECT_EQ(Showing("PAUSED"), 0);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Screens, InTheMenuTheBackKeyOpensAndClosesOneThingAtATime) {
    BootToMenu();
    Tap(PixelOf("PrivacyButton"));
    EXPECT_EQ(Showing("PRIVACY"), 1);
    // PRIVACY is open at first: one press closes it and opens nothing, the next asks about
    // quitting, the third takes the question away and the fourth brings it back for the YES below.
    for (const int dialogs : {0, 1, 0, 1}) {
        PressBack();
        EXPECT_EQ(Showing("PRIVACY"), 0);
        EXPECT_EQ(Showing("DO YOU WANT TO QUIT GAME?"), dialogs);
    }
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_THAT(GetRuntime().Get<LocalPublisher>().Events(), testing::IsEmpty());
    EXPECT_FALSE(GetRuntime().HasQuit());
    TapText("YES");
    EXPECT_TRUE(GetRuntime().HasQuit());
}

TEST_F(Screens, InALevelTheBackKeyPausesUntilItsPanelIsGone) {
    BootToMenu();
    StartPlay();
    PressBack();
    PressBack();
    EXPECT_EQ(Showing("QUIT?"), 1);
    EXPECT_EQ(TimeScale(), 0);
    // The second press leaves one panel on the screen, yet the event is sent for both presses.
    EXPECT_EQ(std::ranges::count(GetRuntime().Get<LocalPublisher>().Events(), "QUIT_SCREEN_SHOWN"), 2);
    TapText("NO");
    RunSeconds(0.3);
    EXPECT_EQ(Showing("QUIT?"), 0);
    EXPECT_EQ(TimeScale(), 1);

    PressBack();
    Command("SetGameState MainMenu None false");
    RunSeconds(0.3);
    EXPECT_EQ(Showing("QUIT?"), 0);
    EXPECT_EQ(TimeScale(), 1);

    End("Failure false");
    PressBack();
    TapText("YES");
    EXPECT_TRUE(GetRuntime().HasQuit());
}

// NO must not restart time here, because the pause was there before the panel. That takes a second
// tap on PauseButton.
TEST_F(Screens, TheQuitPanelOfAPausedLevelGoesBackToThePause) {
    BootToMenu();
    StartPlay();
    Tap(PixelOf("PauseButton"));
    RunSeconds(0.7);
    ASSERT_EQ(TimeScale(), 0);
    PressBack();
    TapText("NO");
    RunSeconds(0.7);
    EXPECT_EQ(Showing("QUIT?"), 0);
    EXPECT_EQ(TimeScale(), 0);
    Tap(PixelOf("PauseButton"));
    RunSeconds(0.7);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Screens, TheZoneProgressNumbersItsLevelsAndMarksTheLastFromTheSecondZoneOn) {
    BootToMenu();
    // Writes one sign per level, and the first check that holds wins: @ for the current one, B for
    // a boss icon, x for one reached, o for one ahead. A dash is the bar to the next.
    const auto marks = [&] {
        std::string row;
        for (const auto* stage : Object("ZoneProgress").FindAllInChildren<LevelZoneWidgetView>()) {
            const bool reached = stage->backgroundSprite->GetMaterial() == stage->activeMaterial;
            row += stage->currentIndicator->IsActive() ? '@' : stage->bossIcon->IsEnabled() ? 'B' : reached ? 'x' : 'o';
            if (stage->nextBar->IsActive()) row += '-';
        }
        return row;
    };
    EXPECT_EQ(marks(), "@-o-o");
    EXPECT_THAT(Texts("ZoneProgress"), ElementsAre("1", "2", "3"));

    Command("LoadStage 1 2");
    RunSeconds(1.5);
    EXPECT_EQ(marks(), "x-x-@-o-B");
    // Zone 1, level 2 is the third level of the second zone, as both count from 0. Numbers run on
    // after the first zone's three; the fifth level would be 8 but shows its icon instead.
    EXPECT_THAT(Texts("ZoneProgress"), ElementsAre("4", "5", "6", "7"));
    EXPECT_THAT(Texts("Zone"), ElementsAre("ZONE", "2"));
    EXPECT_EQ(Object("Pips").FindAllInChildren<LevelWidgetView>().size(), 5);

    Service<Common::LocalizationService>().SetCurrentLanguage(Common::Language::FR);
    StartPlay();
    // Past the first zone, play begins with a reminder of the three powers.
    EXPECT_THAT(Words(), ElementsAre("GLISSE, SAISIS, DÉCHAÎNE-TOI !", "NIVEAU 6"));
}

/// Where an area of an object on a screen canvas lies on the screen, as the box round its corners.
Rect OnScreen(const SceneObject& object, const Rect& area) {
    Rect box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // All four corners count, as the object may be turned. A unit square turned by 45 degrees
    // about its min corner has min and max at the same x, and the other two, at about -0.71 and
    // 0.71, give the width.
    for (const Vector2& corner :
         {area.min, area.max, Vector2(area.min.x, area.max.y), Vector2(area.max.x, area.min.y)}) {
        const Vector3 pixel = object.GetTransform().PointToWorld({corner, 0});
        box = {glm::min(box.min, Vector2(pixel)), glm::max(box.max, Vector2(pixel))};
    }
    return box;
}

// Boxes that merely touch do not overlap: for 0 to 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(Screens, NoButtonOfTheMenuCoversALetterOfTheTitle) {
    BootToMenu();
    std::vector<Label*> title = Object("MainMenu").FindAllInChildren<Label>();
    std::erase_if(title, [](const Label* label) { return label->Object().Parent()->Name() != "Title"; });
    // Without a label the loops below would pass with nothing checked.
    ASSERT_FALSE(title.empty());
    for (const Button* button : Object("MainMenu").FindAllInChildren<Button>()) {
        if (!IsShown(button->Object())) continue;
        const Rect covered = OnScreen(button->Object(), AreaOf(button->Object()));
        for (Label* label : title) {
            for (const PlacedGlyph& glyph : label->Layout().Glyphs()) {
                EXPECT_FALSE(Overlap(OnScreen(label->Object(), label->Layout().CellOf(glyph)), covered))
                    << button->Object().Path() << " covers letter " << glyph.character << " of " << label->Text();
            }
        }
    }
}

TEST_F(Screens, EveryLocalizedLabelNamesAText) {
    BootToMenu();
    const std::vector<std::string> codes = Service<Common::LocalizationService>().Tags();
    // Inactive objects are included, so that a wrong code on a closed screen is found too.
    for (const auto* label : Object("Interface").FindAllInChildren<Common::LocalizeLabel>(Inactive::Include)) {
        EXPECT_THAT(codes, testing::Contains(label->localizeCode)) << label->Object().Path();
    }
}

}  // namespace
}  // namespace Pevrane
