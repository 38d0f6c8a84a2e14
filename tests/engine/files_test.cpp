/*
 * Checks the functions that write the game's side files under what a player's disk can bring: two
 * writers at once, drafts left by ended runs, damaged files, missing folders and refused rights.
 * Replacing goes through a draft beside the file, so readers see the old content or the new but no
 * mixture; appending waits for a lock on the file itself. The checks of rights run through
 * asPlayer and report on standard error, which the death test compares with the expected text.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/engine/bare_engine.h"
#include "tests/support/as_player.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

// Sorted because the directory iterator promises no order, while ElementsAre compares in order.
std::vector<std::string> namesIn(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(ReplaceFile, TwoWritersAtOnceEachLeaveTheFileWholeAndTouchNoOthersDraft) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "board.txt";
    // A draft of an earlier version's, or of a copy that writes it just now.
    const Path oldDraft = Path(file) += ".new";
    ASSERT_TRUE(replaceFile(oldDraft, "half a draft"));

    // With 256 KiB of a single letter, a half written or mixed file shows itself by its size or by
    // a second letter.
    constexpr std::size_t size = 1 << 18;
    std::atomic<bool> isDone = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!isDone) {
            const auto content = readFile(file);
            if (!content) continue;
            // The size has to be tested first, since front() needs a string that is not empty.
            if (content->size() != size ||
                content->find_first_not_of(content->front()) != std::string::npos) {
                ++torn;
            }
        }
    });
    // Each thread counts into an int of its own, which is read after the join, so no atomic is
    // needed.
    const auto write = [&](char letter, int& failures) {
        for (int turn = 0; turn < 100; ++turn) {
            if (!replaceFile(file, std::string(size, letter))) ++failures;
        }
    };
    int failuresOfA = 0;
    int failuresOfB = 0;
    std::thread a(write, 'a', std::ref(failuresOfA));
    std::thread b(write, 'b', std::ref(failuresOfB));
    a.join();
    b.join();
    // Set after both writers are joined, so that the reader watches until the last replacement is
    // done.
    isDone = true;
    reader.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failuresOfA + failuresOfB, 0);
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("board.txt", "board.txt.new"))
        << "no draft of its own left";
    EXPECT_EQ(readFile(oldDraft), "half a draft");
}

TEST(ReplaceFile, NeitherAPipeNorAFolderWhereDraftsWentStopsIt) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "count.txt";
    // Opening a pipe to write waits for a reader, so a draft under this name would hang the test.
    ASSERT_EQ(mkfifo((Path(file) += ".new").c_str(), 0600), 0);
    EXPECT_TRUE(replaceFile(file, "1"));
    remove(Path(file) += ".new");
    create_directory(Path(file) += ".new");
    EXPECT_TRUE(replaceFile(file, "2"));
    EXPECT_EQ(readFile(file), "2");
}

TEST(ReplaceFile, RemovesItsOwnDraftsThatEndedRunsLeftAndNothingElse) {
    const TemporaryFolder folder;
    const auto draft = [&](const std::string& name, std::chrono::minutes age) {
        ASSERT_TRUE(replaceFile(folder.path() / name, "a draft"));
        last_write_time(folder.path() / name, std::filesystem::file_time_type::clock::now() - age);
    };
    using std::chrono::minutes;
    // Its own drafts carry the file's name, .new- and eight hexadecimal digits. Of these, the ones
    // aged a day and 11 minutes go while the one aged a minute stays, so the age limit lies in
    // between.
    draft("count.txt.new-0badf00d", minutes(60 * 24));
    draft("count.txt.new-1234abcd", minutes(11));
    draft("count.txt.new-5678abcd", minutes(1));  // May be another copy's, writing it just now.
    draft("count.txt.new", minutes(60));          // An earlier version's.
    draft("count.txt.new-123", minutes(60));
    draft("board.txt.new-0badf00d", minutes(60));
    // Name and age both fit, but it is a folder, so it has to stay.
    create_directory(folder.path() / "count.txt.new-deadbeef");
    last_write_time(folder.path() / "count.txt.new-deadbeef",
                    std::filesystem::file_time_type::clock::now() - minutes(60));

    EXPECT_TRUE(replaceFile(folder.path() / "count.txt", "1"));
    EXPECT_THAT(
        namesIn(folder.path()),
        ElementsAre("board.txt.new-0badf00d", "count.txt", "count.txt.new", "count.txt.new-123",
                    "count.txt.new-5678abcd", "count.txt.new-deadbeef"));
}

TEST(ReplaceKeepingAside, WhereNoSecondNameCanBeMadeKeepsAWholeCopy) {
    // A player may give no second name to another's file, as on a disk that has none.
    if (readFile("/proc/sys/fs/protected_hardlinks") != "1\n") {
        GTEST_SKIP() << "second names of others' files are not refused here";
    }
    const TemporaryFolder folder;
    permissions(folder.path(), std::filesystem::perms::all);
    const Path file = folder.path() / "settings.db";
    std::string damaged(3 << 20, 'd');  // Longer than a piece of the copy.
    damaged.back() = 'e';
    ASSERT_TRUE(replaceFile(file, damaged));
    // Others may read the file but not write it, which is why the kernel refuses them a hard link
    // to it; the folder is open to all so that files can still be made and renamed there.
    permissions(file, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
    const auto check = [&] {
        const Path fresh = folder.path() / "settings.db.fresh";
        if (!replaceFile(fresh, "fresh")) std::cerr << "cannot write";
        std::ostringstream console;
        // Prints four ones: the call succeeded, the file holds the fresh text, the damaged content
        // is kept whole, and its link count of 1 proves a copy instead of a second name.
        std::cerr << replaceKeepingAside(file, fresh, "a test", console) << ' '
                  << (readFile(file) == "fresh") << ' '
                  << (readFile(Path(file) += ".damaged") == damaged) << ' '
                  << hard_link_count(Path(file) += ".damaged");
    };
    EXPECT_EXIT(asPlayer(check), testing::ExitedWithCode(0), "^1 1 1 1$");
}

TEST(AppendToFile, WaitsForAnotherWritersTurnButNotForEver) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "posts.txt";
    ASSERT_TRUE(appendToFile(file, "a"));
    // A flock belongs to the open file description, so this one holds off appendToFile even within
    // the same process.
    const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        flock(holder, LOCK_UN);
    });
    EXPECT_TRUE(appendToFile(file, "b"));
    release.join();

    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    // Nobody lets go this time, so the call has to give up, and the final content without c shows
    // that it wrote nothing.
    EXPECT_FALSE(appendToFile(file, "c"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ::close(holder);
    EXPECT_EQ(readFile(file), "ab");
}

TEST(SideFiles, AFolderThatHasGoneIsMadeAgainAtTheNextWrite) {
    const TemporaryFolder folder;
    const Path documents = folder.path() / "documents";
    // The folder does not exist yet; writing into it creates it.
    EXPECT_TRUE(replaceFile(documents / "count.txt", "1"));
    remove_all(documents);
    EXPECT_TRUE(appendToFile(documents / "posts.txt", "a post"));
    EXPECT_THAT(namesIn(documents), ElementsAre("posts.txt"));
    EXPECT_FALSE(replaceFile(documents / "posts.txt" / "count.txt", "1")) << "no folder in a file";
}

TEST(SideFiles, AFolderThatTakesNoFilesIsToldWhy) {
    // Permission bits do not bind root, so the check has to run as a player.
    const auto check = [] {
        const TemporaryFolder folder;
        const Path file = folder.path() / "a file";
        if (!replaceFile(file, "")) std::cerr << "cannot write";
        // On a folder, the write right lets entries be made and the exec right lets them be
        // reached; without either, a new file is refused.
        const std::pair<std::string, std::filesystem::perms> folders[] = {
            {"may be written", std::filesystem::perms::owner_all},
            {"may not be written",
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec},
            {"may not be searched",
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
        };
        for (const auto& [name, rights] : folders) {
            create_directory(folder.path() / name);
            permissions(folder.path() / name, rights);
        }
        for (const char* name : {"may be written", "may not be written", "may not be searched",
                                 "a file", "a file/below", "may not be written/below", "missing"}) {
            std::cerr << name << ": " << whyFolderRefuses(folder.path() / name).value_or("none")
                      << '\n';
        }
        for (const auto& [name, rights] : folders)
            permissions(folder.path() / name, std::filesystem::perms::owner_all);
    };
    EXPECT_EXIT(asPlayer(check), testing::ExitedWithCode(0),
                "^may be written: none\n"
                "may not be written: permission is denied\n"
                "may not be searched: permission is denied\n"
                "a file: it is a file\n"
                "a file/below: a part of its path is a file\n"
                "may not be written/below: it cannot be made\n"
                "missing: it does not exist\n$");
}

}  // namespace
}  // namespace gullywump
