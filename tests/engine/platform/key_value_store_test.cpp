#include "engine/platform/key_value_store.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/on_leaving.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class Store : public SceneTest {
protected:
    KeyValueStore& Reopened() {
        Restart();
        warnings.clear();
        return GetRuntime().Get<KeyValueStore>();
    }
};

TEST_F(Store, KeepsWhatWasFlushedAndNothingElse) {
    KeyValueStore* store = &Reopened();
    store->SetInt("int", -7);
    store->SetFloat("float", 0.1f);
    store->SetString("odd\n1:key", "a\0\n b"s);
    store->SetString("", "");
    store->SetInt("gone", 1);
    store->Delete("gone");
    EXPECT_TRUE(store->Flush());
    store->SetInt("unflushed", 1);

    store = &Reopened();
    EXPECT_EQ(store->GetInt("int"), -7);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetString("odd\n1:key"), "a\0\n b"s);
    EXPECT_EQ(store->GetInt("float", 3), 3);
    EXPECT_TRUE(store->Has(""));
    EXPECT_FALSE(store->Has("gone") || store->Has("unflushed"));

    store->DeleteAll();
    store->Flush();
    EXPECT_FALSE(Reopened().Has("int"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Store, CutOrCorruptedAtAnyByteIsSetAsideAndRestored) {
    KeyValueStore& store = Reopened();
    store.SetInt("level", 12);
    store.SetString("skin", "red");
    store.Flush();
    const fs::path file = store.File(), aside = file.string() + ".damaged-1";
    const std::string good = *ReadFile(file);

    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        for (const std::string& damaged : {good.substr(0, at), flipped}) {
            WriteFile(file, damaged);
            ASSERT_EQ(Reopened().GetInt("level"), 12) << damaged;
            EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("damaged")));
            EXPECT_EQ(ReadFile(aside), damaged);
            EXPECT_EQ(ReadFile(file), good);
            fs::remove(aside);
        }
    }

    WriteFile(file, "rubbish");
    WriteFile(file.string() + ".copy", "rubbish");
    EXPECT_FALSE(Reopened().Has("level"));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(Store, OnAFullDiskReportsAndLeavesTheOldFileWhole) {
    KeyValueStore& store = Reopened();
    store.SetString("text", "old");
    store.Flush();
    store.SetString("text", std::string(5000, 'n'));
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit small{1000, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const OnLeaving restore{[&] { setrlimit(RLIMIT_FSIZE, &usual); }};
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_EQ(Reopened().GetString("text"), "old");
    EXPECT_TRUE(warnings.empty());
}

std::string TextFor(int count) {
    return std::string(20000, static_cast<char>('a' + count % 26));
}

/// Counts up for ever, telling the pipe of each count that it has flushed.
[[noreturn]] void KeepWriting(KeyValueStore& store, int pipe) {
    for (int count = store.GetInt("count");; ++count) {
        store.SetInt("count", count);
        store.SetString("text", TextFor(count));
        if (!store.Flush() || write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(Store, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewContents) {
    RandomSource random(1);
    for (int round = 0; round < 200; ++round) {
        KeyValueStore& before = Reopened();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) KeepWriting(before, ends[1]);
        close(ends[1]);

        int flushed = 0;
        ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        usleep(random.Range(0, 5000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
        close(ends[0]);

        const KeyValueStore& after = Reopened();
        ASSERT_THAT(after.GetInt("count"), testing::AnyOf(flushed, flushed + 1));
        ASSERT_EQ(after.GetString("text"), TextFor(after.GetInt("count")));
        ASSERT_TRUE(warnings.empty());
    }
}

}  // namespace
}  // namespace Engine
