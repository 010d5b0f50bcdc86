/*
 * Checks how labels turn text into placed glyphs: where lines break, how the size shrinks to fit,
 * how tags are read and which font faces are opened. Each test makes a label with MakeLabel,
 * changes its text and reads the result from Layout, which brings itself up to date on request, so
 * no frames are run. Most results are indices of characters or positions measured from the label's
 * centre.
 */
#include <set>

#include "engine/canvas/canvas_test.h"
#include "engine/canvas/label.h"

namespace Engine {
namespace {

class CanvasText : public CanvasTest {
protected:
    Label& MakeLabel(Vector2 size, std::string_view fields) {
        // A fresh number for each label keeps Get from finding one made earlier in the same test.
        const std::string name = fmt::format("Label{}", ++_labels);
        LoadCanvas(fmt::format("{{name: {}, components: {{RectTransform: {{size: [{}, {}]}}, Label: {{{}}}}}}}", name,
                               size.x, size.y, fields));
        return Get<Label>(name);
    }

    /// The index of the first character of each line.
    static std::vector<int> LineStarts(Label& label) {
        std::vector<int> starts;
        std::optional<float> baseline;
        for (const PlacedGlyph& glyph : label.Layout().Glyphs()) {
            // The baseline starts out empty, which differs from any height, so the first glyph
            // opens a line. Line breaks are placed as glyphs too, which is how the empty line in
            // the second case gets its start at 2.
            if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) starts.push_back(glyph.character);
        }
        return starts;
    }

private:
    int _labels = 0;
};

TEST_F(CanvasText, BreaksLinesAsEachScriptDoes) {
    // A width of 90 holds four ideographs of 20. A full stop may not begin a line, so 四 moves down
    // with it and that line starts at 3. Korean breaks at the space, and a word too long for the
    // line is split where it runs out of room.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"one two three", {0, 8}}, {"a\n\nb", {0, 2, 3}},    {"WWWWWW", {0, 4}},
        {"一二三四五六", {0, 4}},  {"一二三四。五", {0, 3}}, {"가나 다라마", {0, 3}},
    };
    Label& label = MakeLabel({90, 500}, "size: 20");
    for (const auto& [text, starts] : cases) {
        label.SetText(text);
        EXPECT_EQ(LineStarts(label), starts) << text;
    }
}

TEST_F(CanvasText, AlignsAndShrinksToFitWithoutSplittingWords) {
    // The text is quoted because YAML would drop the trailing space. That space must not push the
    // o at index 1 away from the right edge, which is 100 from the centre.
    Label& label = MakeLabel({200, 100}, "size: 40, minSize: 10, align: BottomRight, text: 'Go '");
    EXPECT_EQ(label.Layout().FontSize(), 40);
    EXPECT_NEAR(label.Layout().CellOf(label.Layout().Glyphs()[1]).max.x, 100, 0.01);
    EXPECT_NEAR(label.Layout().CaretAt(0).min.y, -45, 0.01);

    label.SetText("Geschwindigkeit");
    EXPECT_EQ(label.Layout().LineCount(), 1);
    // The word shrinks instead of splitting, but only as far as it must: it still takes up nearly
    // all of the 200 width. The 900 letters below don't fit even at the smallest size, so the size
    // stops at 10.
    EXPECT_THAT(label.Layout().Extent().x, testing::AllOf(testing::Gt(185), testing::Le(200.1)));

    label.SetText(std::string(900, 'W'));
    EXPECT_EQ(label.Layout().FontSize(), 10);
}

TEST_F(CanvasText, ReadsTagsAndShowsWhatIsNoTag) {
    Label& label =
        MakeLabel({500, 50}, "text: 'a<link=https://k.example/?q=1><color=FF0000>b</color></link><icon=coin>'");
    const auto glyphs = label.Layout().Glyphs();
    // Tags take up no glyph, so what remains is a, b and the icon. The link's value has an equals
    // sign of its own, which must stay part of it.
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xFF0000));
    // No value means that the glyph has no colour from a tag, so this shows that the closing tag
    // ended the red.
    EXPECT_EQ(glyphs[2].color, std::nullopt);
    EXPECT_EQ(glyphs[2].icon->Name(), "coin");
    const auto pixelOf = [&](int index) { return label.Layout().CellOf(glyphs[index]).Centre() + Vector2(270, 480); };
    EXPECT_EQ(label.LinkAt(pixelOf(1)), "https://k.example/?q=1");
    EXPECT_EQ(label.LinkAt(pixelOf(0)), std::nullopt);

    // Whatever isn't a valid tag is shown as typed. The last string has two bytes that aren't
    // valid UTF-8; each counts as one character, so its count is 3, equal to its size in bytes.
    for (const std::string text : {"1 < 2 > 0", "<color=red>", "<link", "\xE4\xFF<"}) {
        label.SetText(text);
        EXPECT_EQ(label.Layout().CharacterCount(), text.size()) << text;
    }
    label.SetText("<icon=nothing>");
    // Laying out is what looks the icon up, so the error appears only after this call.
    label.Layout();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sprites/nothing")));
}

TEST_F(CanvasText, OpensAnEastAsianFaceOnlyWhenNeededAndPicksItByLanguage) {
    Fonts& fonts = GetRuntime().Get<Fonts>();
    Label& label = MakeLabel({500, 50}, "text: 'Größe ¿réussi? Missão più Уровень ×3'");
    label.Layout();
    EXPECT_EQ(fonts.OpenFaceCount(), 1);

    label.SetText("骨");
    std::set<unsigned> forms;
    // One character has a different form in each of these languages. The text isn't set again, so
    // the change of language alone must make the label choose its glyph anew.
    for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
        fonts.SetLanguage(language);
        forms.insert(label.Layout().Glyphs()[0].glyph.index);
    }
    EXPECT_EQ(forms.size(), 3);
}

}  // namespace
}  // namespace Engine
