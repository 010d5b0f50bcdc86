/*
 * Exercises the generated entity code: component accessors, references, groups, matchers, unique
 * components, indices and collectors. Most tests make entities with Enemy() and identify them by
 * creation index, which counts up from 0 in each context until it is reset. Many of them check
 * that a failed call leaves the state as it was, or that groups, indices and references stay right
 * while entities are destroyed and their memory is used again.
 */
#include "generated/entity_test.h"
#include "support/scene_test.h"

namespace Pevrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(EntityTest, MisusedAccessorsFailAndChangeNothing) {
    GameEntity& entity = Enemy();
    EXPECT_THAT([&] { entity.health(); }, ThrowsMessage<EntityError>(HasSubstr("Entity_0(Enemy) has no Health")));
    EXPECT_THROW(entity.RemoveHealth(), EntityError);

    // Replace adds the component when there is none, whereas Add fails when there is one.
    entity.ReplaceHealth(3);
    EXPECT_THROW(entity.AddHealth(4), EntityError);
    EXPECT_EQ(entity.health().value, 3);
}

TEST_F(EntityTest, ReplaceLeavesTheOldRecordAsItWas) {
    meta.SetGameState(GameState::Gameplay, GameState::MainMenu);
    // This refers to the record itself. Replace has to put a new record in its place, since
    // writing into the old one would turn before.current into GameOver, and the argument passed
    // below is read from that same record.
    const GameStateComponent& before = meta.gameState();
    meta.ReplaceGameState(GameState::GameOver, before.current);
    EXPECT_EQ(before.current, GameState::Gameplay);
    EXPECT_EQ(meta.gameState().current, GameState::GameOver);
    EXPECT_EQ(meta.gameState().previous, GameState::Gameplay);
}

TEST_F(EntityTest, AKeptEntityStaysDestroyedWhenItsMemoryIsReused) {
    GameEntity* const memory = &Enemy();
    const Ref<GameEntity> kept = memory;
    kept->Destroy();
    GameEntity& next = Enemy();
    next.AddHealth(1);
    // The rest proves something only if the new entity really sits at the old address.
    ASSERT_EQ(&next, memory);

    EXPECT_FALSE(kept);
    // Same address, yet not equal: a reference tells the old entity from the one that now lives
    // there.
    EXPECT_NE(kept, Ref(&next));
    EXPECT_FALSE(kept->isEnabled());
    EXPECT_FALSE(kept->isEnemy());
    EXPECT_FALSE(Ref(&*kept));
    // Clearing a flag that is already off is harmless even on a destroyed entity, while setting
    // one fails.
    kept->isEnemy(false);
    EXPECT_THROW(kept->health(), EntityError);
    EXPECT_THROW(kept->isDead(true), EntityError);
    EXPECT_THROW(kept->ReplaceHealth(2), EntityError);
    EXPECT_THROW(kept->Destroy(), EntityError);
    // The memory is reused but the number is not, and none of the calls through the old reference
    // touched this entity.
    EXPECT_EQ(next.ToString(), "Entity_1(Enemy, Health)");
    EXPECT_THROW(Ref<GameEntity>()->isEnemy(), Error);
}

TEST_F(EntityTest, AGroupMayBeChangedWhileItIsWalked) {
    std::vector<Ref<GameEntity>> enemies;
    for (int made = 0; made < 6; ++made) enemies.emplace_back(&Enemy());
    const GameGroup group = game.GetGroup(GameMatcher::Enemy);

    std::vector<int> visited;
    for (GameEntity& enemy : group) {
        visited.push_back(enemy.creationIndex());
        if (enemy.creationIndex() != 0) continue;
        // Destroys all but number 4, including the enemy being visited, and then adds number 6.
        // The walk skips the destroyed ones and does not reach the new one, though the group
        // itself already holds 4 and 6.
        for (const int doomed : {5, 1, 2, 3, 0}) enemies[doomed]->Destroy();
        Enemy();
        EXPECT_FALSE(enemy.isEnabled());
        EXPECT_THAT(Numbers(group), ElementsAre(4, 6));
    }
    EXPECT_THAT(visited, ElementsAre(0, 4));
    EXPECT_TRUE(std::ranges::all_of(group, [](GameEntity& enemy) { return enemy.isEnemy(); }));
}

TEST_F(EntityTest, EqualMatchersShareAGroup) {
    const auto both = GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Aggro);
    // 89 is the index of Enemy. Order and repeats do not matter for equality, but a matcher made
    // from bare numbers prints them instead of names.
    const auto byIndex = GameMatcher::AllOf(GameComponentsLookup::Aggro, 89, 89);
    EXPECT_TRUE(game.GetGroup(both) == game.GetGroup(byIndex));
    EXPECT_FALSE(game.GetGroup(both) == game.GetGroup(GameMatcher::AnyOf(GameMatcher::Enemy, GameMatcher::Aggro)));
    EXPECT_EQ(both.NoneOf(GameMatcher::Dead).ToString(), "AllOf(Aggro, Enemy).NoneOf(Dead)");
    EXPECT_EQ(byIndex.ToString(), "AllOf(45, 89)");
    // Only matchers of a single component can be combined, and this one has two.
    EXPECT_THAT([&] { GameMatcher::AllOf(both); }, ThrowsMessage<EntityError>(HasSubstr("2 indices")));
    // The total is one past the last valid index.
    EXPECT_THROW(meta.GetGroup(MetaMatcher::AllOf(MetaComponentsLookup::TotalComponents)), EntityError);
}

TEST_F(EntityTest, GroupHandlersHearAReplaceInOrderAndSurviveAFailure) {
    Referable receiver;
    std::string heard;
    const GameGroup group = game.GetGroup(GameMatcher::Health);
    // Subscribed in another order than the one expected below, so that the order heard comes from
    // the group and not from the subscriptions.
    group.OnEntityUpdated(&receiver, [&](GameEntity&) { heard += "updated "; });
    group.OnEntityRemoved(&receiver, [&](GameEntity&) { heard += "removed "; });
    group.OnEntityAdded(&receiver, [&](GameEntity& entity) {
        if (entity.health().value < 0) throw Error("negative");
        heard += "added ";
    });

    GameEntity& entity = Enemy();
    // The handler throws before it writes, so this call leaves nothing in the text. The next one
    // must still reach all three handlers.
    EXPECT_THROW(entity.AddHealth(-1), Error);
    entity.ReplaceHealth(1);
    EXPECT_EQ(heard, "removed added updated ");
}

TEST_F(EntityTest, ASecondSetOfAUniqueComponentSaysWhatToDo) {
    meta.SetRVStatus(true);
    game.SetBoss(nullptr);
    contexts.input.SetSwipe({1, 0});
    const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
        {[&] { meta.SetRVStatus(false); },
         "Could not set RVStatus!\nMeta already has an entity with Pevrane.RVStatusComponent!",
         "You should check if the context already has a rVStatusEntity before setting it or use "
         "context.ReplaceRVStatus()."},
        {[&] { game.SetBoss(nullptr); }, "Could not set Boss!\nGame already has an entity with Pevrane.BossComponent!",
         "You should check if the context already has a bossEntity before setting it or use context.ReplaceBoss()."},
        {[&] {
             contexts.input.SetSwipe({0, 1});
         },
         "Could not set Swipe!\nInput already has an entity with Pevrane.SwipeComponent!",
         "You should check if the context already has a swipeEntity before setting it or use context.ReplaceSwipe()."},
    };
    for (const auto& [set, message, hint] : cases) {
        try {
            set();
            // Reached only when the second set did not throw.
            ADD_FAILURE() << message;
        } catch (const EntityError& error) {
            EXPECT_EQ(error.Message(), message);
            EXPECT_EQ(error.Hint(), hint);
        }
    }
    // The first values stand, and the count of 3, one entity per context, shows that the failed
    // calls left no extra entity behind.
    EXPECT_TRUE(meta.rVStatus().isReady);
    EXPECT_EQ(contexts.input.swipe().direction, Engine::Vector2(1, 0));
    EXPECT_EQ(meta.count() + game.count() + contexts.input.count(), 3);
}

TEST_F(EntityTest, UniqueMembersFollowTheHolder) {
    EXPECT_THAT([&] { game.tutorial(); }, ThrowsMessage<EntityError>(HasSubstr("Game has no entity with Tutorial")));
    EXPECT_THROW(game.RemoveTutorial(), EntityError);

    // There is no holder yet, so Replace creates one.
    game.ReplaceTutorial(TutorialState::Grab);
    game.tutorialEntity()->isPlayer(true);
    // The flag is already on an entity, so this must not create a second player.
    game.isPlayer(true);
    EXPECT_EQ(game.playerEntity(), game.tutorialEntity());

    GameEntity& second = Enemy();
    second.AddTutorial(TutorialState::Done);
    // With two holders it is unclear which one is meant, so even the question whether there is one
    // fails.
    EXPECT_THROW(game.hasTutorial(), EntityError);
    EXPECT_THROW(game.ReplaceTutorial(TutorialState::None), EntityError);

    // Clearing the flag destroys the whole player entity, its Tutorial included. The second entity
    // is then the only holder, and removing its Tutorial destroys it as well, though it is also an
    // Enemy.
    game.isPlayer(false);
    EXPECT_EQ(game.tutorial().state, TutorialState::Done);
    game.RemoveTutorial();
    EXPECT_EQ(game.count(), 0);
}

TEST_F(EntityTest, AMultiIndexGivesASetThatStaysCurrent) {
    Referable link;
    const auto key = KeyOf<SceneObjectEntity>(link);
    // Taken before any entity has the key, so the members seen below show that the set follows
    // later changes.
    const auto members = ContextsExtensions::GetEntitiesWithEnemyGroupId(game, key);
    GameEntity& first = Enemy();
    first.AddEnemyGroupId(key);
    Enemy().AddEnemyId(key);
    Enemy().AddEnemyGroupId(key);
    EXPECT_THAT(Numbers(members), ElementsAre(0, 2));
    EXPECT_THAT(Numbers(ContextsExtensions::GetEntitiesWithEnemyId(game, key)), ElementsAre(1));

    // Writes into the record without Replace, so the index hears nothing of it. Destroying the
    // entity must still take it out of the set under its old key.
    first.enemyGroupId().value = nullptr;
    first.Destroy();
    EXPECT_THAT(Numbers(members), ElementsAre(2));
}

TEST_F(EntityTest, AResetFreesPrimaryKeysOfObjectsThatAreGone) {
    auto object = std::make_unique<Referable>();
    const auto key = KeyOf<SceneObject>(*object);
    Enemy().AddSceneObject(key);
    EXPECT_THROW(Enemy().AddSceneObject(key), EntityError);
    // The object behind the key goes first, so the reset has to free the key without it.
    object.reset();
    meta.isLevelLoaded(true);

    contexts.Reset();
    EXPECT_FALSE(meta.isLevelLoaded());
    EXPECT_FALSE(ContextsExtensions::GetEntityWithSceneObject(game, key));
    Enemy().AddSceneObject(key);
    EXPECT_EQ(ContextsExtensions::GetEntityWithSceneObject(game, key)->creationIndex(), 0);
}

TEST_F(EntityTest, CollectorsThatComeLateOrGoEarlyHearEveryReplaceOfTheirTime) {
    std::vector<GameEntity*> entities;
    for (int made = 0; made < 3; ++made) entities.push_back(&Enemy());
    for (GameEntity* entity : entities) entity->AddHealth(1);
    // Entity 1 got its Health before this and is not replaced later, so it must not turn up.
    const GameCollector late(game, GameMatcher::Health);
    auto early = std::make_unique<GameCollector>(game, GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Health));
    entities[2]->ReplaceHealth(2);
    early.reset();
    // Past the room that the first entities made.
    while (entities.size() < 300) entities.push_back(&Enemy());
    entities.back()->AddHealth(1);
    // Entities 2 and 299 were collected earlier, by the replace and the add above. They keep their
    // places and are not listed twice, which gives 2, 299, 0.
    for (GameEntity* entity : {entities[0], entities.back(), entities[2]}) entity->ReplaceHealth(3);
    EXPECT_THAT(Numbers(late.Collected()), ElementsAre(2, 299, 0));

    const GameCollector last(game, GameMatcher::Health.Removed());
    // A replace counts as a removal followed by an addition, so a collector of removals hears it.
    entities.back()->ReplaceHealth(4);
    EXPECT_THAT(Numbers(last.Collected()), ElementsAre(299));
}

TEST(Collector, MayOutliveItsContext) {
    auto game = std::make_unique<GameContext>();
    const GameCollector collector(*game, GameMatcher::Dead);
    game->CreateEntity().isDead(true);
    game->Reset();
    // A reset destroys the entity but leaves it collected; only the end of the context empties the
    // collector.
    EXPECT_EQ(collector.count(), 1);
    game.reset();
    EXPECT_EQ(collector.count(), 0);
}

using SharedContexts = SceneTest;

TEST_F(SharedContexts, StartAfreshWhenClearedAndInANewRuntime) {
    GetRuntime();
    Contexts& first = Contexts::sharedInstance();
    first.game.isPaused(true);
    EXPECT_TRUE(Contexts::sharedInstance().game.isPaused());

    Contexts::SetSharedInstance(nullptr);
    EXPECT_EQ(Contexts::sharedInstance().game.CreateEntity().creationIndex(), 0);
    // The old contexts live on after being replaced, so references to them stay usable.
    EXPECT_TRUE(first.game.isPaused());

    Restart();
    GetRuntime();
    // The entity created above would make this 1 if the contexts had outlasted the restart.
    EXPECT_EQ(Contexts::sharedInstance().game.count(), 0);
}

TEST(ScreencastQueue, RefreshesOnlyTheNewestEntry) {
    const Referable a, b;
    ScreencastQueue queue;
    queue.Enqueue(KeyOf<Collider>(a), 1);
    queue.Enqueue(KeyOf<Collider>(b), 2);
    // b is the newest entry, so its time becomes 3 and it survives the removal of what is older
    // than 3.
    queue.Enqueue(KeyOf<Collider>(b), 3);
    // a is in the queue but not the newest, so it gets a new entry at the end. The old one from
    // time 1 is then removed, leaving b and a.
    queue.Enqueue(KeyOf<Collider>(a), 4);
    queue.RemoveOldEntries(3);
    EXPECT_EQ(queue.end() - queue.begin(), 2);
    EXPECT_TRUE(queue.First() == KeyOf<Collider>(b));
    EXPECT_EQ(queue.Last()->time, 4);
}

}  // namespace
}  // namespace Pevrane
