/*
 * Puts the store through restarts, damaged files, full disks, obstructed paths and killed
 * processes, and checks that it comes back with the contents of a finished flush. Most tests
 * change the store, flush, tamper with the files and open it again through Reopened, then look at
 * the values, warnings and errors. A flush writes a second file, the copy, as well as the main
 * one, and most recoveries rest on that. The tests of locking and sudden death fork a child that
 * signals its progress through a pipe.
 */
#include "engine/platform/key_value_store.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>

#include "support/full_disk.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class Store : public SceneTest {
protected:
    // Restarting replaces the runtime that the store belongs to, so take a new reference after
    // each call. The warnings are cleared before the store is fetched, so those that a test then
    // finds come from opening it or from later work. Nothing is flushed on the way.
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
    // The key holds a newline and a colon, and the value a zero byte, which the s suffix keeps; a
    // plain literal would end at the a. Such text must not upset the layout of the file.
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
    // A value stored as a float is not there for GetInt, which gives the default of 3.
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
    // The path is copied here because the store it comes from does not outlive the first Reopened.
    const fs::path file = store.File(), aside = file.string() + ".damaged-1";
    const std::string good = *ReadFile(file);

    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        // Every position gives two kinds of damage: the file cut off before that byte, which at 0
        // leaves it empty, and the file whole but for one flipped bit.
        for (const std::string& damaged : {good.substr(0, at), flipped}) {
            WriteFile(file, damaged);
            ASSERT_EQ(Reopened().GetInt("level"), 12) << damaged;
            EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("damaged")));
            EXPECT_EQ(ReadFile(aside), damaged);
            // Opening also repairs the file from the copy, so each round starts from good files.
            EXPECT_EQ(ReadFile(file), good);
            // With this left behind, the next damaged file could not take the name ending in 1.
            fs::remove(aside);
        }
    }

    // With the copy ruined as well there is nothing to restore: the store starts empty and warns
    // once for each file.
    WriteFile(file, "rubbish");
    WriteFile(file.string() + ".copy", "rubbish");
    EXPECT_FALSE(Reopened().Has("level"));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(Store, OnAFullDiskReportsAndLeavesTheOldFileWhole) {
    KeyValueStore& store = Reopened();
    store.SetString("text", "old");
    store.Flush();
    // These 5000 characters are more than the 1000 given to FullDisk, so the flush has to fail.
    store.SetString("text", std::string(5000, 'n'));
    {
        // The block ends the shortage before the store is opened again.
        const FullDisk full(1000);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_EQ(Reopened().GetString("text"), "old");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Store, ACopyThatCannotBeWrittenBackIsRestoredInMemoryAndSaysSo) {
    KeyValueStore& store = Reopened();
    store.SetInt("level", 12);
    store.Flush();
    WriteFile(store.File(), "rubbish");
    {
        const FullDisk full;
        // The value comes from the copy, but the damaged file cannot be replaced, so the store
        // holds it in memory alone.
        EXPECT_EQ(Reopened().GetInt("level"), 12);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("in memory only"),
                                                                  testing::HasSubstr(std::strerror(EFBIG)))));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("damaged")));

    // Once the disk has room again, the next flush writes what was restored.
    EXPECT_TRUE(GetRuntime().Get<KeyValueStore>().Flush());
    EXPECT_EQ(Reopened().GetInt("level"), 12);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Store, TheNewerOfTheFileAndItsCopyIsReadAndFilesOfTheFirstFormStillAre) {
    // As the first form of the file was written.
    const std::string first =
        "store 1 53296e7f3f54af44\n"
        "s 9:__objects 2:[]\n"
        "i 20:pvn.language.current 1:0\n"
        "i 9:pvn.level 1:1\n"
        "i 8:pvn.zone 1:0\n";
    const fs::path file = Reopened().File(), copy = file.string() + ".copy";
    WriteFile(file, first);
    KeyValueStore* store = &Reopened();
    EXPECT_EQ(store->GetInt("pvn.level"), 1);

    store->SetInt("pvn.level", 2);
    store->Flush();
    // The two texts differ in age as well as in value, 2 against 3, so the loop below can put
    // either state in either place.
    const std::string older = *ReadFile(file);
    store->SetInt("pvn.level", 3);
    store->Flush();
    const std::string newer = *ReadFile(file);

    // A flush writes the copy and then the file: cut short between the two, it leaves the copy newer.
    for (const auto& [inFile, inCopy] : {std::pair(older, newer), std::pair(first, newer), std::pair(newer, first)}) {
        WriteFile(file, inFile);
        WriteFile(copy, inCopy);
        // The answer is 3 for every pair, so age decides and not the place. A file of the first
        // form counts as older, even when it is the copy.
        EXPECT_EQ(Reopened().GetInt("pvn.level"), 3);
    }
    EXPECT_TRUE(warnings.empty());
}

/// Puts a folder that holds a file, or a pipe, in the place of a file.
void Obstruct(const fs::path& path, bool folder) {
    fs::remove(path);
    if (folder) {
        WriteFile(path / "kept", "kept");
    } else {
        // An ASSERT returns only from this helper, and needs it to return void.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    }
}

TEST_F(Store, WhatIsNotAFileWhereOneGoesIsSetAsideAndTheSaveGoesOn) {
    int count = 0;
    for (const char* name : {"save", "save.new", "save.copy", "save.copy.new"}) {
        for (const bool folder : {true, false}) {
            KeyValueStore* store = &Reopened();
            const fs::path obstacle = store->File().parent_path() / name, aside = obstacle.string() + ".damaged-1";
            // The store is already open, so it is the flush that runs into the obstacle, under
            // each of the four names that it uses.
            Obstruct(obstacle, folder);
            // A new number each time shows that this flush was saved, and not an earlier one.
            store->SetInt("count", ++count);
            EXPECT_TRUE(store->Flush()) << name;
            EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(aside.string()))) << name;
            EXPECT_EQ(Reopened().GetInt("count"), count);
            // What was in the way is moved aside unharmed: the folder keeps its file, and the pipe
            // is still a pipe.
            EXPECT_TRUE(folder ? ReadFile(aside / "kept") == "kept" : fs::is_fifo(aside)) << name;
            fs::remove_all(aside);
        }
    }

    // At the start, what stands in the place of the file is not read, and a pipe is not waited on.
    for (const bool folder : {true, false}) {
        const fs::path file = Reopened().File(), aside = file.string() + ".damaged-1";
        // This time the obstacle is there before the store opens, so the count has to come from
        // the copy. Opening a pipe to read would normally block until somebody wrote to it.
        Obstruct(file, folder);
        EXPECT_EQ(Reopened().GetInt("count"), count);
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("not a file"), testing::HasSubstr("restored")));
        fs::remove_all(aside);
    }
}

/// The name and the bytes of each file in the folder.
std::map<fs::path, std::optional<std::string>> FilesIn(const fs::path& folder) {
    std::map<fs::path, std::optional<std::string>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files[entry.path()] = ReadFile(entry);
    return files;
}

TEST(StoreLock, KeepsASecondStoreOutOfTheFolderUntilTheFirstIsGoneHoweverItsProcessEnds) {
    const TemporaryFolder folder;
    Logbook log;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        KeyValueStore store(folder.Path(), log);
        store.SetInt("level", 3);
        // The byte is sent only after the flush, so the parent knows that the folder is held and
        // the value is on file. _exit skips the destructors and exit handlers that the child got
        // from the parent, such as that of the temporary folder.
        if (!store.Flush() || write(ends[1], "", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    // With its own writing end closed, the parent reads an end of file if the child dies early,
    // instead of waiting for ever.
    close(ends[1]);
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);

    const auto before = FilesIn(folder.Path());
    EXPECT_THROW(KeyValueStore(folder.Path(), log), FolderInUse);
    // The store that was turned away must not have touched a file on its way out.
    EXPECT_EQ(FilesIn(folder.Path()), before);

    // SIGKILL lets no destructor run, so the lock has to vanish with the process. Waiting for the
    // child makes sure that it is gone before the folder is opened.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const KeyValueStore store(folder.Path(), log);
    EXPECT_EQ(store.GetInt("level"), 3);
    // The lock holds within one process too, as long as the first store lives.
    EXPECT_THROW(KeyValueStore(folder.Path(), log), FolderInUse);
    EXPECT_EQ(log.ErrorCount(), 0);
}

std::string TextFor(int count) {
    // The text follows from the count, 27 giving a string of b, so a reader can tell whether the
    // two were saved together.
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
        // The child goes on with the store that it got from the fork, and never returns to the
        // test.
        if (writer == 0) KeepWriting(before, ends[1]);
        close(ends[1]);

        int flushed = 0;
        // At least one flush is done before the kill, which then comes up to about 5 ms later, at
        // any point of a write.
        ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        usleep(random.Range(0, 5000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
        close(ends[0]);

        const KeyValueStore& after = Reopened();
        // The child may die after a flush but before reporting it, so the file may be one ahead of
        // the last count drained from the pipe, never more.
        ASSERT_THAT(after.GetInt("count"), testing::AnyOf(flushed, flushed + 1));
        ASSERT_EQ(after.GetString("text"), TextFor(after.GetInt("count")));
        ASSERT_TRUE(warnings.empty());
    }
}

}  // namespace
}  // namespace Engine
