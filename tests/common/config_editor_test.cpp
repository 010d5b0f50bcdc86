/*
 * Drives the in-game config editor through its drawn widgets, as a user would, and checks that the
 * edits land in the loaded record. The fixture writes a Tuning config, loads a scene with the
 * editor in it and opens it by a console command. The tests then find widgets by the text they
 * show, click or type on them, and compare both the list of shown texts and the record's fields.
 * Because a widget is looked up by its present text, an edit changes how the same field is found
 * next time.
 */
#include "common/config_editor/runtime_config_editor.h"
#include "engine/console/console_types.h"
#include "engine/console/debug_console.h"
#include "engine/console/immediate_ui.h"
#include "support/drawing_test.h"

namespace Pevrane::Common {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The gap between 1 and 5 matters: stepping to the next value has to follow the described list, as
// adding one to the number would miss Furious.
enum class Mood { Calm = 0, Cross = 1, Furious = 5 };

void Describe(EnumDescription<Mood>& type) {
    type.Value("Calm", Mood::Calm);
    type.Value("Cross", Mood::Cross);
    type.Value("Furious", Mood::Furious);
}

// Not a Record but a plain nested value, which the editor shows as an Edit button rather than
// inline. The config leaves it out, so depth keeps its default of 1.
struct Depths {
    static void Describe(Description<Depths>& type) { type.Field("depth", &Depths::depth); }

    float depth = 1;
};

class Tuning final : public Record {
public:
    // The order here is the order in which the editor lists the fields. The tooltip adds a \"?\"
    // after the speed, and title is there as a type without a drawer.
    static void Describe(Description<Tuning>& type) {
        type.Field("loud", &Tuning::loud);
        type.Field("count", &Tuning::count);
        type.Field("speed", &Tuning::speed).Tooltip("metres per second");
        type.Field("title", &Tuning::title);
        type.Field("mood", &Tuning::mood);
        type.Field("aim", &Tuning::aim);
        type.Field("depths", &Tuning::depths);
    }

    bool loud = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Mood mood = Mood::Calm;
    Vector3 aim;
    Depths depths;
};

class ConfigEditorTest : public DrawingTest {
protected:
    // The types must be known before SetUp loads a scene and a config that name them.
    ConfigEditorTest() {
        RegisterConsoleTypes(types);
        types.Add<Tuning, RuntimeConfigEditor, RuntimeConfigEditorInstaller>();
    }

    void SetUp() override {
        Write("tuning", "Tuning: {count: 3, speed: 4.5, title: Fast, mood: Furious, aim: [1, 2, 3]}");
        Load(R"(
objects:
  - name: Tools
    components:
      SceneContainer: {installers: [{RuntimeConfigEditorInstaller: {configFiles: [tuning]}}]}
      RuntimeConfigEditor:
)");
        EXPECT_TRUE(GetRuntime().Get<DebugConsole>().Run("ShowConfigEditor"));
        RunFrames(2);
    }

    // Loading gives the same instance that the editor changes, so the tests see an edit here
    // without saving anything.
    Tuning& Record() { return *GetRuntime().Assets().Load<Tuning>("tuning"); }
    ImmediateUi& Ui() { return GetRuntime().Get<ImmediateUi>(); }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const ImmediateUi::Widget& widget : Ui().Shown()) texts.push_back(widget.text);
        return texts;
    }
    /// The nth widget that shows the text.
    Vector2 PlaceOf(std::string_view text, int nth = 0) {
        // The count falls only on widgets whose text matches. With nth 1, the first match compares
        // 1 and lowers it to 0, and the second match is returned.
        for (const ImmediateUi::Widget& widget : Ui().Shown()) {
            if (widget.text == text && nth-- == 0) return widget.centre;
        }
        throw Error("'{}' is not shown", text);
    }
    void Click(std::string_view text, int nth = 0) {
        // The place is taken before the press, since the click may change the text that it was
        // found by.
        const Vector2 at = PlaceOf(text, nth);
        GetPlatform().PressPointer(at);
        GetPlatform().ReleasePointer(at);
        RunFrames(3);
    }
    // The field is found by the value it shows, not by its label. The new text replaces the old
    // value and counts once Return is pressed.
    void Type(std::string_view field, std::string text, int nth = 0) {
        Click(field, nth);
        GetPlatform().Send({.kind = InputEvent::Kind::Text, .text = std::move(text)});
        RunFrames(2);
        GetPlatform().TapKey(Key::Return);
        RunFrames(3);
    }
};

TEST_F(ConfigEditorTest, ShowsADrawerForEachFieldAndWritesWhatTheyAreGiven) {
    EXPECT_EQ(GetRuntime().Time().Scale(), 0) << "opening it stops time";
    Click("tuning");
    Shoot("config_editor");
    EXPECT_THAT(Shown(), ElementsAre("Close", "tuning", "loud", "False", "count", "3", "speed", "4.5", "?", "title",
                                     "Type not supported", "mood", "Furious", "aim", "x", "1", "y", "2", "z", "3",
                                     "depths", "Edit"));

    Click("False");
    EXPECT_TRUE(Record().loud);
    Click("Furious");
    EXPECT_EQ(Record().mood, Mood::Calm) << "after the last value comes the first";
    Click("Calm");
    EXPECT_EQ(Record().mood, Mood::Cross);

    // Two widgets show 3, the count and the z of aim, and the first is the count. Text that is no
    // number leaves the value alone, so the next line finds the 3 again.
    Type("3", "abc");
    EXPECT_EQ(Record().count, 3);
    Type("3", "12");
    EXPECT_EQ(Record().count, 12);
    Type("4.5", "6.25");
    EXPECT_EQ(Record().speed, 6.25f);
    Type("2", "-7");
    EXPECT_EQ(Record().aim, Vector3(1, -7, 3));

    Click("Close");
    EXPECT_EQ(GetRuntime().Time().Scale(), 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ConfigEditorTest, GoesDownIntoANestedRecordAndBackAlongTheBreadcrumb) {
    Click("tuning");
    Click("Edit");
    EXPECT_THAT(Shown(), ElementsAre("Close", "Back", "tuning > ", "depths > ", "depth", "1"));
    Type("1", "2.5");
    EXPECT_EQ(Record().depths.depth, 2.5f);
    Click("Back");
    EXPECT_THAT(Shown(), IsSupersetOf({"tuning", "loud"}));
}

TEST_F(ConfigEditorTest, ShowsAFieldsTipForThreeSeconds) {
    Click("tuning");
    Click("?");
    const auto tip = std::ranges::find(Ui().Shown(), "speed\nmetres per second", &ImmediateUi::Widget::text);
    ASSERT_NE(tip, Ui().Shown().end());
    // Time is stopped while the editor is open, so the tip has to run out by a clock that the time
    // scale doesn't hold.
    RunSeconds(3.1);
    EXPECT_EQ(std::ranges::count(Shown(), "speed\nmetres per second"), 0);
}

}  // namespace
}  // namespace Pevrane::Common
