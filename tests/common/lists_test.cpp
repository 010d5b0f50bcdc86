/*
 * Checks lists that show numbers as rows, one with a row for every number and one with rows only
 * for the part in view. LoadList writes the layout, loads the services and then puts the wanted
 * list type on the canvas; LoadView hands over the numbers, and Shown reads back what the rows
 * hold. The tests compare the rows shown with the row objects that exist, since reuse shows only
 * in the difference.
 */
#include <numeric>

#include "common/framework_test.h"
#include "common/gui/lists/scroll_list_pooled.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace Pevrane::Common {
namespace {

// Shows its number in the label and overwrites that text on a click, so a test can tell which row
// was hit. A later SetData would put the number back.
struct NumberRow final : ScrolledListElement<int> {
    void OnCreate() override { Object().FindInChildren<Button>()->onClick.Add(this, &NumberRow::Click); }
    void SetData(const int& number, Transform& parent) override {
        ScrolledListElement::SetData(number, parent);
        Object().FindInChildren<Label>()->SetText(fmt::format("ROW {}", number));
    }
    void Click() override { Object().FindInChildren<Label>()->SetText("CLICKED"); }
};

struct PooledNumbers final : ScrollListPooled<int> {};
struct AllNumbers final : ScrolledList<int, NumberRow> {};

// Both ends are included, and a last that is one below first gives an empty vector, as Numbers(0,
// -1) does for a view without rows.
std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class ListsTest : public FrameworkFixture<DrawingTest> {
protected:
    /// Rows are 50 high and the viewport 300.
    template <class List>
    List& LoadList() {
        // The row and list types must be registered before the layout that names them is loaded.
        types.Add<List, NumberRow>();
        Write("list", R"(
name: List
components:
  RectTransform: {size: [400, 300]}
  Image: {color: D2E0FA}
  ScrollView: {content: Viewport/Panel}
children:
  - name: Viewport
    components: {RectTransform: {anchor: Fill}, CanvasMask: ~}
    children:
      - name: Panel
        components: {RectTransform: {anchor: FillTop, pivot: [0.5, 1]}, ScrolledPanel: ~}
        children:
          - components: {RectTransform: {anchor: FillTop, pivot: [0.5, 1], size: [0, 50]}, NumberRow: ~}
            children:
              - {use: templates/ui/button, components: {RectTransform: {anchor: Fill, size: [-24, -10]}}})");
        LoadServices();
        LoadCanvas(fmt::format("{{use: list, components: {{{}: ~}}}}", NameOf(typeid(List))));
        return Get<List>("List");
    }

    // Gives the numbers in the order of the list's rows. It also checks that a search of the panel
    // finds just as many rows, so one that is kept for reuse must not turn up there.
    std::vector<int> Shown(const auto& list) {
        std::vector<int> numbers;
        for (const Ref<SceneObject>& row : list.Children()) numbers.push_back(row->Get<NumberRow>().DataCache());
        EXPECT_EQ(Object("Panel").FindAllInChildren<NumberRow>().size(), numbers.size());
        return numbers;
    }

    RectTransform& Panel() { return Get<RectTransform>("Panel"); }
    // Takes one off for the row that the layout itself puts into the panel as the pattern for the
    // others.
    std::size_t RowObjects() { return Panel().GetTransform().Children().size() - 1; }
};

TEST_F(ListsTest, APlainListReusesItsRows) {
    auto& list = LoadList<AllNumbers>();
    list.LoadView(Numbers(1, 7));
    // Three numbers after seven: the four rows left over are hidden but kept, so there are still
    // seven objects.
    list.LoadView(Numbers(11, 13));
    EXPECT_EQ(Shown(list), Numbers(11, 13));
    EXPECT_EQ(RowObjects(), 7u);
}

TEST_F(ListsTest, APooledListHasOnlyTheRowsInView) {
    auto& list = LoadList<PooledNumbers>();
    list.LoadView(Numbers(0, 99));
    // Each case is an offset with the first and last row expected. At 120 the view spans 120 to
    // 420, hence rows 2 to 8. At 2000, row 39 ends exactly at the upper edge and still counts,
    // while row 46 begins at the lower edge and does not. Far past the end the last row stays; far
    // before the start there is none.
    const std::tuple<float, int, int> cases[] = {{0, 0, 5},      {120, 2, 8},    {0, 0, 5},    {2000, 39, 45},
                                                 {1700, 33, 39}, {9999, 99, 99}, {-999, 0, -1}};
    for (const auto& [scrolled, first, last] : cases) {
        list.UpdateChildren(scrolled);
        EXPECT_EQ(Shown(list), Numbers(first, last)) << scrolled;
    }

    // Id 10 with align 0 scrolls by nine rows, 450. Align 1 takes off the viewport less one row,
    // 250, which leaves 200. For id 1 that would be below zero, so it is held at 0.
    for (const auto& [id, align, scrolled] : {std::tuple{1, 1.0f, 0}, {10, 0.0f, 450}, {10, 1.0f, 200}}) {
        list.ScrollTo(id, align);
        EXPECT_EQ(Panel().AnchoredPosition().y, scrolled);
    }
    list.LoadView({});
    EXPECT_THAT(Shown(list), IsEmpty());
    EXPECT_EQ(Panel().Size().y, 0);
}

TEST_F(ListsTest, AFingerScrollsThroughAHundredRowsAndClicksOne) {
    auto& list = LoadList<PooledNumbers>();
    list.LoadView(Numbers(0, 99));
    const Vector2 middle = CentreOf("Viewport");
    // Half the viewport is 150, so both ends of the drag lie 25 inside it, at the centre of a row
    // when the list rests at its end.
    const Vector2 reach(0, 125);
    Drag(middle - reach, middle + reach);
    RunFrames(10);
    Shoot("list_scrolling");
    // The finger covers 250, which is five rows, so the first one in view must be at least number
    // 4.
    EXPECT_GT(Shown(list).front(), 3);

    for (int fling = 0; fling < 20; ++fling) Drag(middle - reach, middle + reach);
    // The list has to come to rest first, or the tap would not land on the last row.
    RunSeconds(3);
    Tap(middle - reach);
    RunFrames(20);
    Shoot("list_end");
    // A hundred rows of 50 less the viewport of 300.
    EXPECT_NEAR(Panel().AnchoredPosition().y, 4700, 1);
    EXPECT_EQ(Shown(list).back(), 99);
    EXPECT_EQ(list.Children().back()->FindInChildren<Label>()->Text(), "CLICKED");
    // No more than seven rows are in view at once, so seven objects serve all hundred numbers.
    EXPECT_EQ(RowObjects(), 7u);
}

}  // namespace
}  // namespace Pevrane::Common
