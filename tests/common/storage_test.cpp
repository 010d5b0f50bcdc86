/*
 * Checks the storage service from the encoding of single values up to the system that saves a
 * component. Plain values go to the key-value store by themselves, whereas objects wait in the
 * storage and are written as text by Save. Tests therefore look at both sides, Storage for what a
 * caller gets and Store for the raw entry, and use StartAgain to drop all that lives only in
 * memory. Several tests run two storages over the same store.
 */
#include "common/entities/cleanup_group_system.h"
#include "common/entities/save_component_system.h"
#include "common/framework_test.h"
#include "common/storage/preferences_storage.h"

// Writes the component as its bare value, without a field name around it. The specialization has
// to stand before the first use that would instantiate the general template.
template <>
struct Engine::Codec<Pevrane::HealthComponent> {
    static void Read(Pevrane::HealthComponent& health, const Node& node, ReadContext& context) {
        ReadValue(health.value, node, context);
    }
    static Node Write(const Pevrane::HealthComponent& health) { return WriteValue(health.value); }
};

namespace Pevrane::Common {
namespace {

// An object to be boxed; the names given here become the keys of its JSON.
struct Hero {
    static void Describe(Description<Hero>& type) {
        type.Field("name", &Hero::name);
        type.Field("speed", &Hero::speed);
    }

    std::string name;
    float speed = 0;
};

class StorageTest : public FrameworkTest {
protected:
    void SetUp() override { LoadServices(); }

    IStorageService& Storage() { return Service<IStorageService>(); }
    KeyValueStore& Store() { return GetRuntime().Get<KeyValueStore>(); }
    // The restart discards the old services, so they must be loaded and resolved again. What is
    // read afterwards comes from the store.
    void StartAgain() {
        Restart();
        LoadServices();
    }
};

TEST_F(StorageTest, ValuesHaveTheirEncodingsAndSurviveARestart) {
    // The final 1 is there to catch a detour through a double, which cannot hold a number of this
    // size exactly.
    const Date date(TimeSpan(638'000'000'000'000'001));
    Storage().SetBool("bool", true);
    Storage().SetInt("int", -7);
    Storage().SetFloat("float", 0.1f);
    Storage().SetString("string", "Ünï\n");
    // Too large for 32 bits, so it is kept as text, as the check below shows.
    Storage().SetLong("long", -42'000'000'000);
    Storage().SetStringList("list", {"a", "1", "q\""});
    Storage().SetDate("date", date);
    Storage().Save();
    StartAgain();

    EXPECT_EQ(Store().GetInt("bool"), 1);
    EXPECT_EQ(Store().GetString("long"), "-42000000000");
    EXPECT_EQ(Store().GetString("list"), R"(["a","1","q\""])");
    EXPECT_EQ(Store().GetString("date"), "638000000000000001");
    // The list of object keys is written even when there are none.
    EXPECT_EQ(Store().GetString("__objects"), "[]");

    EXPECT_TRUE(Storage().GetBool("bool"));
    EXPECT_EQ(Storage().GetInt("int"), -7);
    EXPECT_EQ(Storage().GetFloat("float"), 0.1f);
    EXPECT_EQ(Storage().GetString("string"), "Ünï\n");
    EXPECT_EQ(Storage().GetLong("long"), -42'000'000'000);
    EXPECT_THAT(*Storage().GetStringList("list"), ElementsAre("a", "1", "q\""));
    EXPECT_EQ(Storage().GetDate("date"), date);
}

TEST_F(StorageTest, MissingKeysGiveTheDefaultAndDamagedOnesFail) {
    Storage().SetInt("deleted", 1);
    Storage().DeleteKey("deleted");
    EXPECT_EQ(Storage().GetInt("deleted", 5), 5);
    EXPECT_TRUE(Storage().GetBool("missing", true));
    EXPECT_EQ(Storage().GetLong("missing", 7), 7);
    EXPECT_EQ(Storage().GetDate("missing"), Date());
    // A missing list gives nothing at all, which is not the same as an empty list.
    EXPECT_FALSE(Storage().GetStringList("missing"));

    Store().SetString("mixed", R"(["a",1,null,"b"])");
    // Entries that are not strings are left out, and the others keep their order.
    EXPECT_THAT(*Storage().GetStringList("mixed"), ElementsAre("a", "b"));
    // None of these is a whole long or a list: one has letters at the end, one is a single step
    // above the largest 64-bit value, and the last two are JSON of another kind. A damaged entry
    // must fail and not pass for a missing one, which would give the default.
    for (const char* damaged : {"", "12x", "9223372036854775808", "null", "{}"}) {
        Store().SetString("damaged", damaged);
        EXPECT_THROW(Storage().GetLong("damaged"), Error) << damaged;
        EXPECT_THROW(Storage().GetStringList("damaged"), Error) << damaged;
    }
}

TEST_F(StorageTest, ObjectsAreBoxedAtASaveAndSurviveARestart) {
    Storage().SetObject("hero", Hero{"Kel", 2.5f});
    EXPECT_FALSE(Store().Has("hero"));
    // This listener stores another object while the save is under way, and the object must still
    // be part of it, so listeners have to run before the objects are written.
    Storage().Saving().Add(&Storage(), [this] { Storage().SetObject("number", 2.5); });
    Storage().Save();
    StartAgain();

    // The object's JSON is itself a string inside the outer JSON, beside the name of its type,
    // hence the escaped quotes.
    EXPECT_EQ(Store().GetString("hero"), R"({"type":"Hero","json":"{\"name\":\"Kel\",\"speed\":2.5}"})");
    EXPECT_EQ(Store().GetString("__objects"), R"(["hero","number"])");
    EXPECT_EQ(Storage().GetObject<Hero>("hero").name, "Kel");
    // A number converts to the type asked for, 2.5 to 2 or to "2.5"; a hero does not convert to an
    // int, so the default comes back.
    EXPECT_EQ(Storage().GetObject<int>("number"), 2);
    EXPECT_EQ(Storage().GetObject<std::string>("number"), "2.5");
    EXPECT_EQ(Storage().GetObject("hero", 9), 9);

    const PreferencesStorage storage;
    // An object of another type gives null here, and the default serves only for a key that is
    // missing.
    EXPECT_FALSE(storage.GetClassObject<Hero>("number", Hero{"Default"}));
    EXPECT_EQ(storage.GetClassObject<Hero>("missing", Hero{"Default"})->name, "Default");
}

TEST_F(StorageTest, TwoStoragesNeitherDropNorOverwriteEachOthersObjects) {
    for (const char* key : {"changed", "deleted"}) Storage().SetObject(key, 1);
    Storage().Save();
    // Created after the first save, so it starts out with both keys, while later changes on either
    // side are pending there until a save.
    PreferencesStorage other;
    Storage().SetObject("raced", 1);
    Storage().SetObject("overtaken", 1);
    for (const char* key : {"changed", "raced", "overtaken", "added"}) other.SetObject(key, 2);
    other.DeleteKey("deleted");
    // Set last of all, so 3 must win, although the other storage holds a 2 for the same key and
    // saves both before and after.
    Storage().SetObject("overtaken", 3);
    other.Save();
    // Here the first storage still holds the older 1 for "raced" and its copy of "deleted".
    // Neither may come back, as the latest change to a key counts and not the latest save.
    Storage().Save();
    other.Save();
    StartAgain();

    for (const auto& [key, value] : {std::pair{"changed", 2}, {"raced", 2}, {"overtaken", 3}, {"added", 2}}) {
        EXPECT_EQ(Storage().GetObject<int>(key), value) << key;
    }
    EXPECT_FALSE(Storage().HasKey("deleted"));
}

TEST_F(StorageTest, ClearingErasesEverythingForGood) {
    PreferencesStorage other;
    other.SetObject("object", 1);
    Storage().SetInt("plain", 1);
    Storage().Clear();
    // The object was pending in the other storage when everything was cleared, and its save must
    // not bring it back.
    other.Save();
    EXPECT_FALSE(Storage().HasKey("plain"));
    EXPECT_FALSE(Storage().HasKey("object"));
}

TEST_F(StorageTest, AnObjectThatCannotBeBoxedOrReadIsReportedAndLeftAsItWas) {
    Storage().SetObject("hero", Hero{"Kel"});
    Storage().SetObject("rotten", 1);
    Storage().Save();
    // Damages the entry behind the storage's back; the saves that follow have no change to this
    // key and must leave it alone.
    Store().SetString("rotten", "{");
    // The first name is not valid UTF-8, and JSON has no number for NAN. Each is reported once
    // under its key, and the hero saved before stays in the store.
    for (const Hero& unboxable : {Hero{"\xFF"}, Hero{"Fast", NAN}}) {
        Storage().SetObject("hero", unboxable);
        Storage().Save();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'hero'")));
    }

    StartAgain();
    // The damaged entry is reported on loading. The save after it must keep the text as it is and
    // neither drop nor replace it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'rotten'")));
    Storage().Save();
    EXPECT_EQ(Storage().GetObject<Hero>("hero").name, "Kel");
    EXPECT_EQ(Store().GetString("rotten"), "{");
}

TEST_F(StorageTest, PausingAndQuittingSaveButResumingDoesNot) {
    using enum InputEvent::Kind;
    // Each event gets its own listener and counter, so a count covers that event alone.
    for (const auto& [kind, expected] : {std::pair{Paused, 1}, {Resumed, 0}, {Quit, 1}}) {
        int saves = 0;
        Referable listener;
        Storage().Saving().Add(&listener, [&] { ++saves; });
        GetPlatform().Send({kind});
        RunFrames();
        EXPECT_EQ(saves, expected);
    }
}

// Ties the health component of the game context to the key "health".
struct SaveHealthSystem final : SaveComponentSystem<GameEntity, HealthComponent> {
    explicit SaveHealthSystem(Contexts& contexts) : SaveComponentSystem(contexts, contexts.game, "health") {}
};

TEST_F(StorageTest, ASavedComponentIsStoredWhileItExists) {
    Contexts contexts;
    SaveHealthSystem saving(contexts);
    // The system was made by hand and not by the container, so its dependencies have to be
    // injected before it executes.
    GetRuntime().Scenes().ContainerInForce().Inject(ViewOf(saving));
    System& system = saving;
    contexts.game.CreateEntity().AddHealth(3);
    system.Execute();
    EXPECT_EQ(Storage().GetObject<HealthComponent>("health").value, 3);

    // Cleared so that the request checked at the end can only come from the second Execute.
    contexts.meta.flagSaveRequest(false);
    // An entity without health, which the cleanup has to spare; that is the one left in the count.
    contexts.game.CreateEntity();
    CleanupGroupSystem(contexts.game.GetGroup(GameMatcher::Health)).Cleanup();
    EXPECT_EQ(contexts.game.count(), 1);
    system.Execute();
    // With the component gone, its stored object must go too, so the default comes back.
    EXPECT_EQ(Storage().GetObject("health", -1), -1);
    EXPECT_TRUE(contexts.meta.flagSaveRequest());
}

}  // namespace
}  // namespace Pevrane::Common
