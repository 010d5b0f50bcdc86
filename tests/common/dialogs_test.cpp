/*
 * Tests stacked modal dialogs by what the user sees and by the order in which callbacks run. Each
 * callback appends its letter to one string, so a single comparison shows which ones ran, in what
 * order, and that no others did. The dialogs share one window, which is filled again for whichever
 * dialog is on top, so much of the checking is about what an earlier dialog might leave behind. A
 * menu button lies behind them and hears the taps and back keys that no dialog takes.
 */
#include "common/framework_test.h"
#include "common/gui/modal/modal_service.h"
#include "common/gui/modal/modal_window.h"
#include "engine/render/texture.h"
#include "generated/contexts.h"

namespace Pevrane::Common {
namespace {

struct ContextsInstaller final : Record, Installer {
    void InstallBindings(Container& container) override { container.BindInstance(Contexts::sharedInstance()); }
};

class DialogsTest : public FrameworkFixture<DrawingTest> {
protected:
    // The installer type has to be added before the services that name it are loaded. Menu comes
    // before Dialogs on the canvas, so that an open dialog covers it.
    void SetUp() override {
        types.Add<ContextsInstaller>();
        Write("templates/screens/dialog", "use: templates/ui/dialog");
        LoadServices("config/localization, config/dialogs, {ContextsInstaller: {}}");
        LoadCanvas(R"({name: Menu, components: {Image: {color: 7CC8FF}, Button: ~, HardwareButton: ~}},
                      {name: Dialogs, components: {ModalWindowRoot: ~}})");
        Get<Button>("Menu").onClick.Add(Note('m'));
    }

    Callback<> Note(char letter) {
        return [this, letter] { heard += letter; };
    }
    ModalService& Dialogs() { return Service<ModalService>(); }
    ModalWindow& Shown() { return Get<ModalWindow>("Dialog"); }
    bool IsPaused() { return Contexts::sharedInstance().game.isPaused(); }
    Ref<Sprite> SpriteAt(std::string_view path) { return GetRuntime().Assets().Load<Sprite>(path); }

    /// Empty while no dialog is open.
    std::string Header() { return Get<CanvasGroup>("Dialog").Alpha() > 0 ? Shown().headerText->Text() : ""; }
    // The button objects are reused from one dialog to the next, so an index may name a button
    // that the present dialog has switched off.
    SceneObject& ButtonAt(int index) { return Shown().buttonsPanel->GetTransform().Children()[index]->Object(); }
    void Click(const SceneObject& object) { Tap(ScreenCentreOf(object)); }

    ModalWindowParams Quit() {
        return ModalWindowParams()
            .SetHeader("QUIT?")
            .SetContent("DO YOU WANT TO QUIT GAME?")
            .SetPause(true)
            .SetOnClose(Note('q'))
            .SetButtons({ButtonSetUp("NO", Note('n'), nullptr, true, true, 15, true, nullptr), {"YES", Note('y')}});
    }

    // Sets no header, so the default one, ATTENTION, shows. The second SetOnClose adds to the
    // first, and both run in order as \"rR\". An x in the result would mean that SHOP or TAKE had
    // run its callback.
    ModalWindowParams Reward() {
        return ModalWindowParams::Default()
            .SetPause(false)
            .SetIcon(SpriteAt("sprites/star"))
            .SetImage(SpriteAt("sprites/coin"))
            .SetContentRight("You found 250 coins in the safe!")
            .SetContent("Watch a video to double them, or take them as they are.")
            .SetOnClose(Note('r'))
            .SetOnClose(Note('R'))
            .SetButtons({{.Text = "SHOP", .OnClick = Note('x'), .Interactable = false},
                         {.OnClick = Note('v'), .CloseOnClick = false, .Image = SpriteAt("sprites/video")},
                         {.Text = "TAKE", .OnClick = Note('x'), .IsBackButton = true}});
    }

    std::string heard;
};

TEST_F(DialogsTest, StackedDialogsAnswerThePointerAndTheBackKey) {
    Dialogs().ShowModal(Quit());
    Dialogs().ShowModal(Reward());
    Shoot("dialog_top");
    EXPECT_EQ(Header(), "ATTENTION");
    // SHOP can't be clicked, the video button runs its callback but leaves the dialog open, and a
    // tap on the text must not reach the background, which would close it. That leaves just \"v\".
    Click(ButtonAt(0));
    Click(ButtonAt(1));
    Click(Shown().textBottom->Object());
    EXPECT_EQ(heard, "v");

    PressBackKey();
    const Picture picture = Shoot("dialog_below");
    EXPECT_EQ(Header(), "QUIT?");
    EXPECT_TRUE(IsPaused());
    // The dialog above had three buttons and this one has two, so the third is switched off.
    EXPECT_FALSE(ButtonAt(2).IsActive());
    for (const int button : {0, 1}) {
        const Vector2 face = ScreenCentreOf(ButtonAt(button)) - Vector2(70, 10);
        const Color color = picture.At(face.x, face.y);
        EXPECT_EQ(color.g > color.b, button == 1) << "the last button is green and the first blue";
    }

    PressBackKey();
    EXPECT_EQ(Header(), "");
    EXPECT_FALSE(IsPaused());
    PressBackKey();
    Tap({10, 10});
    // The video gives v, the back key closes the reward with rR and the question with nq, and then
    // the key and the tap both reach the menu.
    EXPECT_EQ(heard, "vrRnqmm");
}

TEST_F(DialogsTest, ButtonsTheCrossAndTheBackgroundEachCloseOneDialog) {
    for (const ModalWindowParams& dialog : {Quit(), Quit(), Reward()}) Dialogs().ShowModal(dialog);
    Click(Shown().closeButton->Object());
    Click(ButtonAt(1));
    Tap({10, 10});
    // The cross closes the reward with rR, YES gives y and then q, and the background closes the
    // last question with q alone, without its NO.
    EXPECT_EQ(heard, "rRyqq");
    EXPECT_EQ(Header(), "");
}

TEST_F(DialogsTest, AClosingButtonClosesItsOwnDialogAndNoOther) {
    // Opens a dialog whose one button runs the given callback and then closes its dialog. The
    // callback changes the stack in between, so closing whatever is on top would hit the wrong
    // dialog.
    const auto clickWith = [this](Callback<> onClick) {
        Dialogs().ShowModal(ModalWindowParams().SetOnClose(Note('c')).SetButtons({{.OnClick = onClick}}));
        Click(ButtonAt(0));
    };
    clickWith([this] { Dialogs().ShowModal("THANKS", "That is all."); });
    EXPECT_EQ(Header(), "THANKS");
    // The callback has already closed the button's dialog, so the button must not go on to close
    // THANKS beneath it. One c is heard, not two.
    clickWith([this] { Dialogs().CloseLastModal(); });
    EXPECT_EQ(Header(), "THANKS");
    clickWith([this] { Dialogs().ShowModal(Quit()); });
    EXPECT_EQ(Header(), "QUIT?");
    PressBackKey();
    EXPECT_EQ(Header(), "THANKS");
    EXPECT_EQ(heard, "cccnq");
}

TEST_F(DialogsTest, AReusedButtonKeepsItsOtherListeners) {
    Dialogs().ShowModal(Reward());
    // Added to the button itself rather than through a dialog. The next dialog takes off the
    // reward's v but has to leave this one, and adds its own y after it.
    ButtonAt(1).Get<Button>().onClick.Add(Note('s'));
    Dialogs().ShowModal(Quit());
    Click(ButtonAt(1));
    EXPECT_EQ(heard, "syq");
}

TEST_F(DialogsTest, ClosingAllLeavesNothingOpenOrPaused) {
    Dialogs().ShowModal(Quit());
    Dialogs().ShowModal(Reward());
    Dialogs().CloseAllModals();
    EXPECT_EQ(Header(), "");
    EXPECT_FALSE(IsPaused());

    Dialogs().ShowModal(Quit());
    Dialogs().CloseLastModal();
    Contexts::sharedInstance().game.isPaused(true);
    // No dialog is open here, so the call must leave the pause as it is.
    Dialogs().CloseLastModal();
    EXPECT_TRUE(IsPaused()) << "this pause is somebody else's";
    EXPECT_EQ(heard, "rRqq");
}

TEST_F(DialogsTest, NothingOfAnEarlierDialogStays) {
    const auto texture = Create<RenderTexture>();
    Dialogs().ShowModal(Reward().SetRenderTexture(texture.get(), {120, 90}));
    // The reward has an image as well, but the render texture takes its place.
    EXPECT_TRUE(Shown().rawImage->IsLive() && !Shown().image->IsLive());
    EXPECT_EQ(Shown().rawImage->Area().Size(), Vector2(120, 90));

    Dialogs().ShowModal(ModalWindowParams().SetContentRight("Only this"));
    EXPECT_TRUE(Shown().textRight->IsLive());
    EXPECT_FALSE(Shown().rawImage->IsLive() || Shown().image->IsLive() || Shown().icon->IsLive());
    EXPECT_FALSE(Shown().textBottom->IsLive() || Shown().buttonsPanel->IsActive());
}

TEST(ModalWindowParamsTest, PositionsBecomeAlignmentFlags) {
    std::vector<int> flags;
    for (int place = 0; place < 10; ++place)
        flags.push_back(ModalWindowParams{.Position = Alignment{place}}.TextAlign());
    // Each flag is 256, 512 or 1024 for the row plus 1, 2 or 4 for the column. Place 5 is row 1,
    // column 2, so 512 + 4 = 516. Place 9 is past the last and gives 514, the same as place 4.
    EXPECT_THAT(flags, ElementsAre(257, 258, 260, 513, 514, 516, 1025, 1026, 1028, 514));
}

}  // namespace
}  // namespace Pevrane::Common
