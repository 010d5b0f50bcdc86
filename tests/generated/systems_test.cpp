/*
 * Small recording systems and listeners write down what the engine calls, and the tests compare
 * those records with exact sequences. Reaction notes the entities a reactive system is handed,
 * Logging notes the phases of a feature, and View notes the events it hears. In the Events tests
 * changes pile up in the contexts until Dispatch runs the event systems once and takes the log, so
 * each expected list covers one turn. The last tests hold the generated event and cleanup systems
 * to their order and effect.
 */
#include "generated/systems.h"

#include <cxxabi.h>

#include "engine/inject/container.h"
#include "generated/entity_test.h"
#include "generated/listener_components.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class Reaction final : public GameReactiveSystem {
public:
    Reaction(GameContext& game, const EntityTrigger<GameEntity>& trigger) : ReactiveSystem(game, trigger) {}

    std::vector<int> Run() {
        _seen.clear();
        static_cast<System&>(*this).Execute();
        return _seen;
    }

    // Some runs leave this empty, so calling an empty Callback has to do nothing.
    Callback<GameEntity&> then;

private:
    void React(GameEntity& entity) override {
        _seen.push_back(entity.creationIndex());
        then(entity);
    }

    std::vector<int> _seen;
};

// Collection order is 2, 0, 3, 1, but 0 is alive again when the run starts. The handler for 2
// destroys 3, which is then skipped, and kills 0, which is too late for this run although its turn
// would come next, so the result is 2, 1 and 0 waits for the second run. For the removal trigger 0
// is an enemy again and drops out, while the destroyed 3 still counts.
TEST_F(EntityTest, AReactiveSystemSeesWhatStillHoldsInTheOrderOfCollection) {
    Reaction died(game, GameMatcher::Dead);
    Reaction left(game, GameMatcher::Enemy.Removed());
    const Ref<GameEntity> enemies[] = {&Enemy(), &Enemy(), &Enemy(), &Enemy()};
    for (const int number : {2, 0, 3, 1}) enemies[number]->isDead(true);
    enemies[0]->isDead(false);
    enemies[0]->isEnemy(false);
    enemies[0]->isEnemy(true);
    died.then = [&](GameEntity&) {
        if (enemies[3]) enemies[3]->Destroy();
        enemies[0]->isDead(true);
    };

    EXPECT_THAT(died.Run(), ElementsAre(2, 1));
    EXPECT_THAT(died.Run(), ElementsAre(0));
    EXPECT_THAT(died.Run(), IsEmpty());
    EXPECT_THAT(left.Run(), ElementsAre(3));
}

// The entity whose reaction threw, number 0, has left the collector all the same, so the next run
// hands over number 1 alone.
TEST_F(EntityTest, AFailedRunIsNotRepeated) {
    Reaction died(game, GameMatcher::Dead);
    died.then = [](GameEntity&) { throw Error("failed"); };
    Enemy().isDead(true);
    EXPECT_THROW(died.Run(), Error);
    died.then = nullptr;
    Enemy().isDead(true);
    EXPECT_THAT(died.Run(), ElementsAre(1));
}

struct Logging : System {
    static void Describe(Description<Logging>& type) { type.Inject(&Logging::log); }
    explicit Logging(std::string label) : name(std::move(label)) {}

    void Initialize() override { log->push_back("initialize " + name); }
    void Execute() override { log->push_back("execute " + name); }
    void Cleanup() override { log->push_back("cleanup " + name); }
    void TearDown() override { log->push_back("tear down " + name); }

    std::string name;
    // Null until a container injects it, and each phase writes through it, so injection must come
    // before Initialize.
    Log* log = nullptr;
};

TEST(Feature, RunsEachPhaseInTheOrderOfAddingOnMembersThatCanBeInjected) {
    Log log;
    Container container;
    container.BindInstance(log);
    Feature feature;
    feature.Add<Logging>("a").Add<Logging>("b");
    for (const SystemList::Member& member : feature.Members()) container.Inject(member.view);

    feature.Initialize();
    feature.Execute();
    feature.Cleanup();
    feature.TearDown();
    EXPECT_THAT(log, ElementsAre("initialize a", "initialize b", "execute a", "execute b", "cleanup a", "cleanup b",
                                 "tear down a", "tear down b"));
}

struct View final : Referable,
                    IDeadListener,
                    IHealthListener,
                    IAnyPausedListener,
                    IAnyPausedRemovedListener,
                    IAnyShootListener,
                    IExplodingRemovedListener {
    View(Log& to, std::string label) : log(to), name(std::move(label)) {}

    void OnDead(GameEntity& entity) override { Hear("dead", entity); }
    void OnHealth(GameEntity& entity, float value) override { Hear(fmt::format("health {}", value), entity); }
    void OnAnyPaused(GameEntity& entity) override { Hear("paused", entity); }
    void OnAnyPausedRemoved(GameEntity& entity) override { Hear("resumed", entity); }
    void OnAnyShoot(GameEntity& entity) override { Hear("shoot", entity); }
    void OnExplodingRemoved(GameEntity& entity) override { Hear("exploded", entity); }

    void Hear(const std::string& what, GameEntity& entity) {
        log.push_back(fmt::format("{} {} #{}", name, what, entity.creationIndex()));
        // Emptied before the call, so the action runs a single time even if it leads back here.
        // The line is logged first and thus precedes whatever the action causes.
        std::exchange(once, nullptr)();
    }

    Log& log;
    std::string name;
    Callback<> once;
};

class Events : public EntityTest {
protected:
    Log Dispatch() {
        events.Execute();
        return std::exchange(log, {});
    }

    // Built before the two entities, so their changes are collected from the start. The
    // declaration order below makes first #0 and second #1 in the expected lines.
    GameEventSystems events{contexts};
    Log log;
    View a{log, "a"};
    View b{log, "b"};
    GameEntity& first = Enemy();
    GameEntity& second = Enemy();
};

// Listeners added after the changes still hear them, and the two health values give one event with
// the later one. Dead comes before health, though it changed later, because its system runs
// earlier. In the second turn setting a flag that is already set is no change, whereas replacing
// health by an equal value is one; in the third the health is gone by the time of dispatch.
TEST_F(Events, AreBatchedWithTheLastValuesInTheOrderOfTheComponents) {
    first.AddHealth(1);
    first.ReplaceHealth(2);
    first.isDead(true);
    second.AddHealth(9);
    first.AddHealthListener(&a);
    first.AddDeadListener(&a);
    EXPECT_THAT(Dispatch(), ElementsAre("a dead #0", "a health 2 #0"));

    first.isDead(true);
    first.ReplaceHealth(2);
    EXPECT_THAT(Dispatch(), ElementsAre("a health 2 #0"));

    first.ReplaceHealth(3);
    first.RemoveHealth();
    EXPECT_THAT(Dispatch(), IsEmpty());
}

// The change to #1 came first, so its three calls do too. Within each change the listeners of
// second, which subscribed first, are called as b, a, and then the one of first.
TEST_F(Events, ForAnyEntityGoByChangeThenHolderThenSubscription) {
    second.AddAnyShootListener(&b);
    first.AddAnyShootListener(&a);
    second.AddAnyShootListener(&a);
    second.isShoot(true);
    first.isShoot(true);
    EXPECT_THAT(Dispatch(),
                ElementsAre("b shoot #1", "a shoot #1", "a shoot #1", "b shoot #0", "a shoot #0", "a shoot #0"));
}

// Losing the component is heard from first, which lives on, but not from second, which is
// destroyed. The paused flag sits on an entity of its own, #2; by dispatch it is no longer paused,
// so the removal is the one thing heard of it.
TEST_F(Events, OfADestroyedEntityReachOnlyAnyRemovedListeners) {
    first.AddAnyPausedListener(&a);
    first.AddAnyPausedRemovedListener(&a);
    game.isPaused(true);
    game.isPaused(false);
    for (GameEntity* entity : {&first, &second}) {
        entity->AddExplodingRemovedListener(&b);
        entity->isExploding(true);
    }
    first.isExploding(false);
    second.Destroy();
    EXPECT_THAT(Dispatch(), ElementsAre("b exploded #0", "a resumed #2"));
}

// While a is being called, b is unsubscribed and the health becomes 2, yet b still gets its call
// with the value 1. Both changes show in the next turn; the 9 on second reaches nobody, as no
// listener is subscribed there.
TEST_F(Events, OfATurnKeepTheirValuesAndListenersWhateverTheFirstListenerDoes) {
    first.AddHealthListener(&a);
    first.AddHealthListener(&b);
    first.AddHealth(1);
    a.once = [&] {
        first.RemoveHealthListener(&b);
        first.ReplaceHealth(2);
        second.AddHealth(9);
    };
    EXPECT_THAT(Dispatch(), ElementsAre("a health 1 #0", "b health 1 #0"));
    EXPECT_THAT(Dispatch(), ElementsAre("a health 2 #0"));
}

// The call to a deletes the next listener in the same list and removes the health of second, so
// neither the deleted view nor b may be called. In the second half the holder of b's subscription
// is destroyed, which silences b for a change on another entity.
TEST_F(Events, SkipWhatAnEarlierCallDestroyed) {
    auto doomed = std::make_unique<View>(log, "doomed");
    first.AddHealthListener(&a);
    first.AddHealthListener(doomed.get());
    second.AddHealthListener(&b);
    first.AddHealth(1);
    second.AddHealth(2);
    a.once = [&] {
        doomed.reset();
        second.RemoveHealth();
    };
    EXPECT_THAT(Dispatch(), ElementsAre("a health 1 #0"));

    first.AddAnyShootListener(&a);
    second.AddAnyShootListener(&b);
    first.isShoot(true);
    a.once = [&] { second.Destroy(); };
    EXPECT_THAT(Dispatch(), ElementsAre("a shoot #0"));
}

// Two subscriptions of a make two entries, and one removal leaves one. Passing false keeps the
// component when its list runs empty. Removing b, which is not in the list, does not throw, but it
// finds the list empty and takes the component away.
TEST_F(Events, UnsubscribingTakesOneEntryAndMayKeepTheComponent) {
    EXPECT_THROW(first.RemoveDeadListener(&a), EntityError);
    first.AddDeadListener(&a);
    first.AddDeadListener(&a);
    first.RemoveDeadListener(&a);
    EXPECT_EQ(first.deadListener().value.size(), 1u);
    first.RemoveDeadListener(&a, false);
    EXPECT_TRUE(first.hasDeadListener());
    first.RemoveDeadListener(&b);
    EXPECT_FALSE(first.hasDeadListener());
}

/// The classes of a list's members, in the order in which they run.
std::vector<std::string> MemberNames(const SystemList& list) {
    std::vector<std::string> names;
    for (const SystemList::Member& member : list.Members()) {
        const System& system = *member.system;
        // __cxa_demangle returns memory from malloc, so it has to go back through free rather than
        // delete.
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, nullptr), std::free);
        names.emplace_back(name.get());
    }
    return names;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST_F(EntityTest, EventAndCleanupSystemsRunInTheirStatedOrder) {
    // The pieces of each text are joined before Words splits them, so a line that is continued
    // needs its closing space, or two names would run together.
    const std::pair<std::unique_ptr<SystemList>, std::string_view> features[] = {
        {std::make_unique<GameEventSystems>(contexts),
         "AggroEventSystem ArmourLayerRemovalRequestEventSystem AnyArmourLayerRemovalRequestEventSystem "
         "AwakeTimeStampEventSystem AnyBossDefeatedEventSystem AnyBurstMoneyEventSystem ChangeLayerRequestEventSystem "
         "CollectedEventSystem AnyCollectedEventSystem ConfirmedGrabEventSystem ConfirmedGrabRemovedEventSystem "
         "AnyConfirmedGrabEventSystem AnyConfirmedGrabRemovedEventSystem AnyDamageTimestampEventSystem DeadEventSystem "
         "ExplodingRemovedEventSystem ForceEventSystem AnyForceSwipeCastedEventSystem ForceToTargetEventSystem "
         "AnyFrenzyUsedEventSystem GrabbedEventSystem HealthEventSystem HiddenRemovedEventSystem "
         "HitResistanceEventSystem HitTimestampEventSystem AnyHoldArriveEventSystem AnyHoldForceEventSystem "
         "AnyHoldForceRemovedEventSystem HostageSafeEventSystem HostageSafeRemovedEventSystem KillHostageEventSystem "
         "OpenedEventSystem AnyPausedEventSystem AnyPausedRemovedEventSystem AnyReachedEventSystem RescuedEventSystem "
         "RicochetEventSystem ShootEventSystem AnyShootEventSystem SpawnEventSystem AnyTornApartEventSystem "
         "AnyTutorialEventSystem"},
        {std::make_unique<InputEventSystems>(contexts),
         "AnyDisplacementOriginRequestEventSystem AnyPressedEventSystem AnyPressedRemovedEventSystem"},
        {std::make_unique<MetaEventSystems>(contexts),
         "AnyComboEventSystem AnyCurrentLevelEventSystem AnyCurrentSkinEventSystem AnyCurrentZoneEventSystem "
         "AnyGameResultEventSystem AnyGameStateEventSystem AnyInterstitialTimeEventSystem AnyLevelLoadingEventSystem "
         "AnyLevelProgressEventSystem AnyOfferEventSystem AnyPerfectLevelEventSystem AnyReviveRequestEventSystem "
         "AnyRoundResourcesEventSystem AnyRVStatusEventSystem AnySignalEventSystem AnySkinUnlockedEventSystem "
         "AnyStoredResourcesEventSystem"},
        {std::make_unique<GameCleanupSystems>(contexts),
         "RemoveArmourLayerRemovalRequestGameSystem DestroyBurstMoneyGameSystem RemoveChangeLayerRequestGameSystem "
         "RemoveForceSwipeCastedGameSystem RemoveSpawnGameSystem RemoveShootGameSystem "
         "DestroyPlayerMovementRequestGameSystem"},
        {std::make_unique<InputCleanupSystems>(contexts),
         "DestroyCollisionInputSystem DestroyTriggerInputSystem DestroyFrenzyAttackRequestInputSystem "
         "DestroyDisplacementOriginRequestInputSystem DestroyDragInputInputSystem DestroySwipeInputSystem"},
        {std::make_unique<MetaCleanupSystems>(contexts), "DestroyLevelLoadedMetaSystem DestroySignalMetaSystem"},
    };
    for (const auto& [feature, order] : features) EXPECT_EQ(MemberNames(*feature), Words(order));
}

// Execute must leave the requests alone, as systems may still read them in the same turn; Cleanup
// takes them. The enemy loses its two requests but stays, while the entities for burst money,
// swipe and loaded level go, so the three contexts hold one entity in total.
TEST_F(EntityTest, CleanupRemovesRequestsAndDestroysMessages) {
    Feature cleanup;
    cleanup.Add<MetaCleanupSystems>(contexts).Add<GameCleanupSystems>(contexts).Add<InputCleanupSystems>(contexts);
    GameEntity& enemy = Enemy();
    enemy.isShoot(true);
    enemy.AddForceSwipeCasted({0, 0, 1});
    game.CreateEntity().AddBurstMoney(3, &enemy);
    contexts.input.SetSwipe({1, 0});
    meta.isLevelLoaded(true);

    cleanup.Execute();
    EXPECT_TRUE(enemy.isShoot());
    cleanup.Cleanup();
    EXPECT_EQ(enemy.ToString(), "Entity_0(Enemy)");
    EXPECT_EQ(game.count() + contexts.input.count() + meta.count(), 1);
}

}  // namespace
}  // namespace Pevrane
