/*
 * Random changes go to a real game context and to a plain model of it, and after each step the two
 * have to agree on groups, collectors and indices. Step picks the operation; Change sets the
 * model, has Note work out which watches gain or lose the entity, and then makes the real call,
 * inside which group handlers may start further changes. Entities are compared by id, their
 * position in _all, because creation indices start again at zero after a reset.
 */
#include <deque>
#include <random>

#include "generated/entity_test.h"

namespace Pevrane {
namespace {

/// What an entity should hold.
struct Expected {
    Ref<GameEntity> entity;
    bool isEnemy = false;
    bool isDead = false;
    std::optional<float> health;
    std::optional<int> collider;
    std::optional<int> enemyId;
};

/// A group and its collectors, beside plain lists of what they should hold.
struct Watch {
    // The rule has to say in plain C++ what the matcher says, since Note decides by the one and
    // Verify compares with the other.
    Watch(GameContext& game, const EntityMatcher<GameEntity>& matcher, bool (*rule)(const Expected&))
        : group(game.GetGroup(matcher)),
          added(game, matcher),
          removed(game, matcher.Removed()),
          matches(rule),
          looksAtHealth(matcher.Indices().Contains(GameComponentsLookup::Health)) {}

    GameGroup group;
    GameCollector added;
    GameCollector removed;
    bool (*matches)(const Expected&);
    // Where true, a new health value on a member counts as both a removal and an addition for the
    // collectors.
    bool looksAtHealth;
    std::vector<int> members, expectedAdded, expectedRemoved;
    int announced = 0;  ///< added less removed events
};

// A repeated value keeps its first place: adding 4 to {4, 7} leaves {4, 7}.
void AddOnce(std::vector<int>& list, int value) {
    if (std::ranges::count(list, value) == 0) list.push_back(value);
}

class RandomOperations : public EntityTest, public Referable, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        using M = GameMatcher;
        AddWatch(M::Enemy, [](const Expected& e) { return e.isEnemy; });
        AddWatch(M::AllOf(M::Enemy, M::Health).NoneOf(M::Dead),
                 [](const Expected& e) { return e.isEnemy && e.health && !e.isDead; });
        AddWatch(M::AnyOf(M::Dead, M::Health), [](const Expected& e) { return e.isDead || e.health; });
        AddWatch(M::AllOf(M::Enemy).AnyOf(M::Dead, M::Health),
                 [](const Expected& e) { return e.isEnemy && (e.isDead || e.health); });
    }

    void Step() {
        if (Pick(300) == 0) return Reset();
        if (Pick(20) == 0) return Drain(_watches[Pick(_watches.size())]);
        if (Pick(10) > 0) return Change();
        // One change per visited entity, made while the group is being iterated, so members may
        // come and go under the loop.
        for ([[maybe_unused]] GameEntity& entity : _watches[Pick(_watches.size())].group) Change();
    }

    void Verify() {
        ASSERT_EQ(game.count(), std::ssize(_alive));
        for (const Watch& watch : _watches) {
            ASSERT_EQ(IdsOf(watch.group), watch.members);
            ASSERT_EQ(watch.announced, watch.group.count());
            ASSERT_EQ(IdsOf(watch.added.Collected()), watch.expectedAdded);
            ASSERT_EQ(IdsOf(watch.removed.Collected()), watch.expectedRemoved);
        }
        for (const int id : _alive) {
            const GameEntity& entity = *_all[id].entity;
            ASSERT_EQ(entity.hasHealth() ? std::optional(entity.health().value) : std::nullopt, _all[id].health);
        }
        for (int key = 0; key < keyCount; ++key) VerifyIndices(key);
    }

private:
    static constexpr int keyCount = 5;

    int Pick(std::size_t count) { return static_cast<int>(_random() % count); }

    void AddWatch(const EntityMatcher<GameEntity>& matcher, bool (*rule)(const Expected&)) {
        // The handlers keep a reference to the watch, which stays valid because adding at the end
        // of a deque leaves its elements in place.
        Watch& watch = _watches.emplace_back(game, matcher, rule);
        watch.group.OnEntityAdded(this, [this, &watch](GameEntity&) { Hear(watch, 1); });
        watch.group.OnEntityRemoved(this, [this, &watch](GameEntity&) { Hear(watch, -1); });
    }

    void Hear(Watch& watch, int change) {
        watch.announced += change;
        // Reset has already emptied _alive, so a change made from a handler during it would create
        // an entity amid the reset.
        if (!_isResetting && Pick(6) == 0) Change();
    }

    // The model goes first, because handlers make further changes before the real one returns.
    void Change() {
        // With n entities alive a creation has the chance 2 / (n + 1), so it is certain for none
        // or one, and the next Pick gets no zero count. One in nine of the other changes destroys,
        // which balances creation near n = 19.
        if (Pick(_alive.size() + 1) < 2) return Create();
        const int id = _alive[Pick(_alive.size())];
        Expected& expected = _all[id];
        GameEntity& entity = *expected.entity;
        switch (Pick(9)) {
            case 0:
                std::erase(_alive, id);
                Note(id);
                return entity.Destroy();
            case 1:
            case 2:
                expected.isEnemy ^= true;
                Note(id);
                return entity.isEnemy(expected.isEnemy);
            case 3:
                expected.isDead ^= true;
                Note(id);
                return entity.isDead(expected.isDead);
            case 4:
            case 5:
                expected.health = Pick(100);
                // Asked before the real call, hasHealth still tells the old state: true means a
                // replacement, false a first value.
                Note(id, entity.hasHealth());
                return entity.ReplaceHealth(*expected.health);
            case 6: return ChangeCollider(expected, Pick(keyCount));
            case 7:
                expected.enemyId = Pick(keyCount);
                return entity.ReplaceEnemyId(KeyOf<SceneObjectEntity>(_keys[*expected.enemyId]));
            default:
                if (!std::exchange(expected.health, {})) return;
                Note(id);
                return entity.RemoveHealth();
        }
    }

    // At most one live entity may hold a collider key. A free key is taken, the entity's own key
    // is given up, and a key held by another must make the replacement throw without changing
    // whether the entity has a collider.
    void ChangeCollider(Expected& expected, int key) {
        const auto holders = Holders(&Expected::collider, key);
        if (holders.empty()) {
            expected.collider = key;
            expected.entity->ReplaceCollider(KeyOf<Collider>(_keys[key]));
        } else if (expected.collider == key) {
            expected.collider.reset();
            expected.entity->RemoveCollider();
        } else {
            EXPECT_THROW(expected.entity->ReplaceCollider(KeyOf<Collider>(_keys[key])), EntityError);
            EXPECT_EQ(expected.entity->hasCollider(), expected.collider.has_value());
        }
    }

    void Create() {
        GameEntity& entity = game.CreateEntity();
        // No Note follows, because a new entity has no components and so fits none of the four
        // rules.
        EXPECT_EQ(entity.creationIndex(), _nextNumber++);
        _ids[&entity] = static_cast<int>(_all.size());
        _alive.push_back(_ids[&entity]);
        _all.push_back({&entity});
    }

    void Reset() {
        // _alive is emptied before the first Note, so each entity counts as gone; the old list's
        // order expects the context to destroy in order of creation.
        for (const int id : std::exchange(_alive, {})) Note(id);
        _isResetting = true;
        game.Reset();
        _isResetting = false;
        _nextNumber = 0;
        for (const Expected& expected : _all) ASSERT_FALSE(expected.entity->isEnabled());
    }

    void Drain(Watch& watch) {
        watch.added.Clear();
        watch.removed.Clear();
        watch.expectedAdded.clear();
        watch.expectedRemoved.clear();
    }

    // Compares membership before, read from members, with membership now, read from the model,
    // which must be up to date by then. In the second watch, a member whose health goes from 10 to
    // 40 lands in both expected lists and keeps its place, while one that dies leaves and lands in
    // expectedRemoved.
    void Note(int id, bool replacedHealth = false) {
        for (Watch& watch : _watches) {
            const bool was = std::ranges::count(watch.members, id) > 0;
            const bool is = std::ranges::count(_alive, id) > 0 && watch.matches(_all[id]);
            const bool isReplace = was && is && replacedHealth && watch.looksAtHealth;
            if (is && !was) watch.members.push_back(id);
            if (!is) std::erase(watch.members, id);
            if ((is && !was) || isReplace) AddOnce(watch.expectedAdded, id);
            if ((was && !is) || isReplace) AddOnce(watch.expectedRemoved, id);
        }
    }

    // Ids come out ascending, because _alive grows by rising ids and erasing keeps its order;
    // VerifyIndices relies on this when it sorts what the index found.
    std::vector<int> Holders(std::optional<int> Expected::*field, int key) const {
        std::vector<int> holders = _alive;
        std::erase_if(holders, [&](int id) { return _all[id].*field != key; });
        return holders;
    }

    void VerifyIndices(int key) {
        const auto holders = Holders(&Expected::collider, key);
        ASSERT_EQ(ContextsExtensions::GetEntityWithCollider(game, KeyOf<Collider>(_keys[key])),
                  holders.empty() ? nullptr : _all[holders[0]].entity);
        auto found = IdsOf(ContextsExtensions::GetEntitiesWithEnemyId(game, KeyOf<SceneObjectEntity>(_keys[key])));
        std::ranges::sort(found);
        ASSERT_EQ(found, Holders(&Expected::enemyId, key));
    }

    /// Memory that is reused too early shows here as the wrong id.
    template <class Entities>
    std::vector<int> IdsOf(const Entities& entities) const {
        std::vector<int> ids;
        for (const GameEntity& entity : entities) ids.push_back(_ids.at(&entity));
        return ids;
    }

    std::mt19937 _random{static_cast<unsigned>(GetParam())};
    Referable _keys[keyCount];
    // A deque, because Change holds a reference to one element while handlers may append others.
    std::deque<Expected> _all;
    std::deque<Watch> _watches;
    std::vector<int> _alive;
    std::map<const GameEntity*, int> _ids;
    int _nextNumber = 0;
    bool _isResetting = false;
};

TEST_P(RandomOperations, KeepGroupsCollectorsAndIndicesInAgreementWithAPlainModel) {
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Step();
        Verify();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Pevrane
