/*
 * Pins down the order in which listeners are called, above all when they are added, removed or
 * destroyed in the middle of a call. Listeners write letters into a shared string, and a one-time
 * action lets one of them change the list while it is being walked. Events go from the oldest to
 * the newest by index, while the update managers go from the newest to the oldest. The rest covers
 * the list's growth and order, the lifetime of managers and the component cache.
 */
#include "common/events/better_list.h"
#include "common/framework_test.h"
#include "common/lifecycle/manager.h"
#include "common/lifecycle/update_manager.h"

namespace Pevrane::Common {
namespace {

/// Writes its letter when it is called, and then does whatever it has been told to, once.
struct Listener final : Referable, IUpdateable {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void UpdateCallback() override {
        heard += letter;
        // The letter is written before the action, so it is heard even if the action throws. The
        // action is moved out first, so that it runs once.
        if (const auto action = std::exchange(then, {})) action();
    }
    void Shout() { heard += '!'; }

    std::string& heard;
    char letter;
    std::function<void()> then;
};

class ListenersTest : public FrameworkTest {
protected:
    static constexpr auto call = &Listener::UpdateCallback;

    // Hands over what was heard and empties the string, so each expectation covers one call. If
    // the event throws, the string is left as it is.
    std::string Invoke() {
        event.Invoke();
        return std::exchange(heard, {});
    }
    std::string Frame() {
        RunFrames();
        return std::exchange(heard, {});
    }

    // Declared before the listeners, which hold a reference to it, so that it is built before them
    // and destroyed after them.
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
    BetterEvent<> event{1};
};

TEST_F(ListenersTest, AnEventRemovesOneCopyOfExactlyThatCallback) {
    event.Add(&a, &Listener::Shout);
    for (Listener* listener : {&b, &a, &a}) event.Add(listener, call);
    // That callback was never added, so nothing is removed.
    event.Remove(&c, call);
    EXPECT_EQ(Invoke(), "!baa");
    event.Remove(&a, call);
    EXPECT_EQ(Invoke(), "!ba");
    EXPECT_TRUE(event.Contains(&a, call));
    EXPECT_FALSE(event.Contains(&b, &Listener::Shout));
}

TEST_F(ListenersTest, AnEventWalksByIndexWhileCallbacksComeAndGo) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    for (Listener* listener : {&a, &b, &c, doomed.get()}) event.Add(listener, call);
    // Removing a at index 0 moves b there, and the walk goes on at index 1 with c. So b is passed
    // over in this call and heard in the next.
    a.then = [&] { event.Remove(&a, call); };
    c.then = [&] {
        doomed.reset();
        // The walk reaches what is added during it, so all five shouts are heard in the same call.
        for (int i = 0; i < 5; ++i) event.Add(&a, &Listener::Shout);
    };
    EXPECT_EQ(Invoke(), "ac!!!!!");
    EXPECT_EQ(Invoke(), "bc!!!!!");

    // The error leaves Invoke and ends the walk, so c is not reached.
    b.then = [] { throw Error("broken"); };
    EXPECT_THROW(event.Invoke(), Error);
    EXPECT_EQ(heard, "b");
}

TEST_F(ListenersTest, UpdatesGoToTheNewestFirstWhileListenersComeAndGo) {
    LoadServices();
    auto& updates = Service<UpdateManager>();
    auto doomed = std::make_unique<Listener>(heard, 'd');
    Listener late(heard, 'l');
    Service<LateUpdateManager>().Subscribe(late);
    for (Listener* listener : {&a, &a, doomed.get(), &b}) updates.Subscribe(*listener);
    EXPECT_EQ(Frame(), "bdaal");

    // Of the two subscriptions of a, one goes, and the destroyed listener is passed over. The new
    // c waits for the next frame, so this one gives b, a and then the late l.
    b.then = [&] {
        doomed.reset();
        updates.UnSubscribe(a);
        updates.UnSubscribe(b);
        updates.Subscribe(c);
    };
    EXPECT_EQ(Frame(), "bal");
    EXPECT_EQ(Frame(), "cal");
}

TEST(BetterListTest, GrowsByDoublingFrom32) {
    // Reading the array trims the buffer to its items, and the next Add doubles that but gives at
    // least 32: 5 would give 10 and gets 32, while 20 gives 40.
    for (const auto& [trimmedTo, capacity] : {std::pair{0, 32}, {5, 32}, {20, 40}, {32, 64}}) {
        BetterList<int> list;
        for (int i = 0; i < trimmedTo; ++i) list.Add(i);
        EXPECT_EQ(std::ssize(list.ToArray()), trimmedTo);
        list.Add(7);
        EXPECT_EQ(std::ssize(list.buffer), capacity);
    }
}

TEST(BetterListTest, InsertsRemovesAndSortsStably) {
    BetterList<int> list;
    EXPECT_EQ(list.Pop(), 0);
    // An index below 0 or past the end appends, as with 12, 11 and 5. The list ends as 38, 99, 31,
    // 12, 25, 11, 5.
    for (const auto& [index, item] : {std::pair{0, 31}, {-1, 12}, {2, 25}, {0, 38}, {1, 99}, {9, 11}, {9, 5}}) {
        list.Insert(index, item);
    }
    EXPECT_TRUE(list.Remove(99));
    EXPECT_FALSE(list.Remove(0));
    EXPECT_EQ(list.Pop(), 5);
    EXPECT_THAT(list.ToArray(), ElementsAre(38, 31, 12, 25, 11));

    // Compares the tens alone, so 12 and 11 are equal, as are 38 and 31, and have to keep their
    // order.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    std::vector<int> sorted;
    for (const int item : list) sorted.push_back(item);
    EXPECT_THAT(sorted, ElementsAre(12, 11, 25, 38, 31));
}

struct Keeper final : Manager<Keeper> {
    void Initialize() override { initialized = true; }
    bool initialized = false;
};
struct Survivor final : PersistentManager<Survivor> {};

TEST_F(FrameworkTest, ASecondManagerDestroysItsObject) {
    types.Add<Keeper>();
    Load("objects: [{name: First, components: {Keeper: ~}}, {name: Second, components: {Keeper: ~}}]");
    // A Ref turns empty when its object is destroyed, so it can still be asked after the frame
    // that removes the second manager.
    const Ref<Keeper> second = &Get<Keeper>("Second");
    EXPECT_FALSE(second->initialized);
    RunFrames();
    EXPECT_FALSE(second);
    ASSERT_EQ(Keeper::Instance(), &Get<Keeper>("First"));
    EXPECT_TRUE(Keeper::Instance()->initialized);

    Object("First").Destroy();
    RunFrames();
    EXPECT_FALSE(Keeper::HasInstance());
}

TEST_F(FrameworkTest, OnlyAPersistentManagerOutlivesItsScene) {
    types.Add<Keeper, Survivor>();
    Load("objects: [{name: Keeper, components: {Keeper: ~}}, {name: Survivor, components: {Survivor: ~}}]");
    Write("next", "objects: []");
    GetRuntime().Scenes().LoadNow("next", LoadMode::Single);
    RunFrames();
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_TRUE(Survivor::Instance());
}

TEST_F(FrameworkTest, TheComponentCacheRemembersAbsenceAndForgetsTheDestroyed) {
    SceneObject& object = GetRuntime().Scenes().CreateObject("Thing");
    ComponentCache cache;
    EXPECT_FALSE(cache.GetComponent<CanvasGroup>(object));
    CanvasGroup& group = object.Add<CanvasGroup>();
    // The first lookup stored that there was none, and adding a component doesn't correct that
    // until it is cached again.
    EXPECT_FALSE(cache.GetComponent<CanvasGroup>(object));
    cache.CacheComponent<CanvasGroup>(object);
    EXPECT_EQ(cache.GetComponent<CanvasGroup>(object), &group);
    group.Destroy();
    // Destruction takes effect when the frame runs, so the lookup comes after it.
    RunFrames();
    EXPECT_FALSE(cache.GetComponent<CanvasGroup>(object));
}

}  // namespace
}  // namespace Pevrane::Common
