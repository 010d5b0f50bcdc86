/*
 * Tests the debug console from parsing a line to drawing it. Commands is the receiver that the
 * console calls, and its calls list shows which arguments arrived. Some tests talk to DebugConsole
 * directly through Run, Complete and Lines; others type into the ConsoleView that SetUp loads,
 * where keys and text are queued and take effect as frames run. The remaining ones check what
 * input the game still sees while the console is open, and what the console draws.
 */
#include "engine/console/debug_console.h"

#include "engine/console/console_types.h"
#include "engine/console/console_view.h"
#include "support/drawing_test.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Records its calls as text. The last two methods fail in different ways: an Error is logged as an
// error, while CommandRefused only prints its message as a warning.
struct Commands : Referable {
    void Place(int zone, float speed, Key key, bool fast) {
        calls.push_back(fmt::format("{} {} {} {}", zone, speed, EnumName(key), fast));
    }
    void Paint(const std::string& skin) { calls.push_back(skin); }
    void Fail() const { throw Error("it broke"); }
    void Refuse() const { throw CommandRefused("Refuse takes nothing that you can give it."); }

    std::vector<std::string> calls;
};

class DebugConsoleTest : public DrawingTest {
protected:
    // The console's types have to be known before SetUp loads a scene with a ConsoleView in it.
    DebugConsoleTest() { RegisterConsoleTypes(types); }

    void SetUp() override {
        Console().Add("Place", commands.get(), &Commands::Place, {"zone", "speed", "key", "fast"});
        // The offered values only serve completion. They don't limit the argument, so other tests
        // can paint with Tin or 12.
        Console().Add("Paint", commands.get(), &Commands::Paint, {"skin"}).Offer("skin", [] {
            return std::vector<std::string>{"Gold", "Iron Fist", "Iron Claw"};
        });
        Console().Add("Fail", commands.get(), &Commands::Fail);
        Console().Add("Refuse", commands.get(), &Commands::Refuse);
        Load("objects: [{name: Console, components: {ConsoleView: }}]");
    }

    DebugConsole& Console() { return GetRuntime().Get<DebugConsole>(); }
    void Type(std::string text) { GetPlatform().Send({.kind = Kind::Text, .text = std::move(text)}); }
    void Press(Key key) { GetPlatform().TapKey(key); }
    void Toggle() {
        Press(Key::Backquote);
        // A real keyboard sends the character along with the key, so both are sent here. The
        // character must not end up in the typed line.
        Type("`");
        RunFrames();
    }

    // Held by pointer so that a test can destroy the receiver while its commands are still
    // registered.
    std::unique_ptr<Commands> commands = std::make_unique<Commands>();
};

TEST_F(DebugConsoleTest, PassesTypedArguments) {
    // Covers extra spaces, names in any case, a quoted argument with a space and digits taken as
    // text. The empty line succeeds without calling anything, so five lines make four calls.
    for (const char* line :
         {"Place 2 -1.5 Escape true", "  place  0 3 pageup False ", R"(Paint "Iron Fist")", "Paint 12", ""}) {
        EXPECT_TRUE(Console().Run(line)) << line;
    }
    EXPECT_THAT(commands->calls, ElementsAre("2 -1.5 Escape true", "0 3 PageUp false", "Iron Fist", "12"));
}

TEST_F(DebugConsoleTest, ALineThatDoesNotParsePrintsTheUsage) {
    // In turn: too few and too many arguments, a fraction and an overflow for a whole number, a
    // speed that isn't a number, an unknown key and a word that is neither true nor false. None of
    // them may reach the receiver.
    for (const char* line : {"Place", "Place 1 1 A true more", "Place 1.5 1 A true", "Place 99999999999 1 A true",
                             "Place 1 nan A true", "Place 1 1 Nothing true", "Place 1 1 A maybe"}) {
        EXPECT_FALSE(Console().Run(line)) << line;
        EXPECT_THAT(Console().Lines().back().text,
                    HasSubstr("Usage: Place <zone: whole number> <speed: number> <key: None|"));
    }
    EXPECT_THAT(commands->calls, IsEmpty());
}

TEST_F(DebugConsoleTest, ReportsAFailureWarnsOfARefusalAndForgetsCommandsWhoseReceiverIsGone) {
    EXPECT_FALSE(Console().Run("Fail"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it broke")));
    EXPECT_EQ(Console().Lines().back().severity, Severity::Error);

    EXPECT_FALSE(Console().Run("Refuse"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Console().Lines().back().severity, Severity::Warning);
    EXPECT_EQ(Console().Lines().back().text, "Refuse takes nothing that you can give it.");

    // All four commands belong to this receiver, so none is left to run or to complete.
    commands.reset();
    EXPECT_FALSE(Console().Run("Paint Gold"));
    EXPECT_THAT(Console().Lines().back().text, HasSubstr("no command 'Paint'"));
    EXPECT_THAT(Console().Completions(""), IsEmpty());
}

TEST_F(DebugConsoleTest, CompletesAsFarAsTheChoicesAgree) {
    // Completion stops where the candidates part: Place and Paint share only P, and Iron Fist and
    // Iron Claw share Iron and a space. A value with a space gets an opening quote, which is
    // closed once only one candidate is left. A finished word gets a space after it, and an
    // argument beyond the last stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"p", "P"},
        {"pl", "Place "},
        {"Place 1 1 pag", "Place 1 1 Page"},
        {"Place 1 1 A t", "Place 1 1 A true "},
        {"Place 1 1 A true x", "Place 1 1 A true x"},
        {"Paint i", "Paint \"Iron "},
        {"Paint \"Iron c", "Paint \"Iron Claw\" "},
    };
    for (const auto& [typed, completed] : cases) EXPECT_EQ(Console().Complete(typed), completed);
}

TEST_F(DebugConsoleTest, TakesQuickTypingWithCompletionEditingAndHistoryAndClosesInItsTurn) {
    Toggle();
    Type("pai");
    Press(Key::Tab);
    Type("Gold");
    Press(Key::Return);
    Type("Paint Tin");
    Press(Key::Return);
    // Only two lines are in the history, so the third Up stays at the oldest, Paint Gold. Two
    // Backspaces and an o make that Paint Goo. No frame has run since the console opened, so all
    // of this waits in the queue and must be handled in order.
    for (const Key key : {Key::Up, Key::Up, Key::Up, Key::Backspace, Key::Backspace}) Press(key);
    Type("o");
    Press(Key::Return);
    Press(Key::Backquote);
    Type("`");
    RunFrames(30);
    EXPECT_THAT(commands->calls, ElementsAre("Gold", "Tin", "Goo"));
    EXPECT_FALSE(Get<ConsoleView>("Console").IsOpen());

    // Nor is the key that closed it left on the line.
    Toggle();
    Type("Paint Tin");
    Press(Key::Return);
    RunFrames(30);
    EXPECT_THAT(commands->calls, ElementsAre("Gold", "Tin", "Goo", "Tin"));
}

TEST_F(DebugConsoleTest, KeepsInputFromTheGameButLetsGoOfWhatWasHeld) {
    const InputState& input = GetRuntime().Input();
    // W and the pointer go down before the console opens and up while it is open. The game must
    // not be left believing that they are still held.
    GetPlatform().Send({.kind = Kind::KeyDown, .key = Key::W});
    GetPlatform().PressPointer({10, 10});
    Toggle();
    GetPlatform().Send({.kind = Kind::KeyUp, .key = Key::W});
    GetPlatform().ReleasePointer({10, 10});
    RunFrames();
    EXPECT_FALSE(input.KeyHeld(Key::W) || input.PointerHeld());

    GetPlatform().PressPointer({10, 10});
    GetPlatform().ReleasePointer({10, 10});
    Press(Key::Escape);
    // The press, the release and the key reach the console in that order, some passes apart.
    RunFrames(10);
    EXPECT_THAT(input.Events(), testing::SizeIs(0));
    EXPECT_FALSE(Get<ConsoleView>("Console").IsOpen());

    // This point lies where the open console was, so the press shows that it stops taking input
    // once closed.
    GetPlatform().PressPointer({10, 900});
    RunFrames();
    EXPECT_TRUE(input.PointerWentDown());
}

TEST_F(DebugConsoleTest, IsDrawnOverTheTopOfTheScreenOnlyWhileOpen) {
    const Picture closed = Draw();
    Toggle();
    Console().Run("Paint Gold");
    // Without its argument the command prints its usage, which gives the warning-coloured text
    // counted below.
    Console().Run("Paint");
    Type("Paint ");
    RunFrames(3);
    const Picture open = Shoot("console");
    EXPECT_NE(open.At(2, 950), closed.At(2, 950));
    EXPECT_EQ(open.At(2, 100), closed.At(2, 100));
    // Counts pixels near the warning colour in the top 100 rows. Too few would mean no text; a
    // solid block in place of each letter would go past the upper bound.
    int warningPixels = 0;
    for (int x = 0; x < open.width; ++x) {
        for (int y = 860; y < 960; ++y)
            warningPixels += testing::Value(open.At(x, y), LooksLike(Color::Hex(0xFFC62E), 0.2f));
    }
    EXPECT_THAT(warningPixels, testing::AllOf(testing::Gt(100), testing::Lt(1500))) << "letters, not blocks";

    Toggle();
    // Closing must bring back exactly the first frame, byte for byte.
    EXPECT_TRUE(Draw().bytes == closed.bytes);
}

}  // namespace
}  // namespace Engine
