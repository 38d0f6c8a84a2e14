#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "tests/engine/bare_engine.h"
#include "tests/support/as_player.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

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

    constexpr std::size_t size = 1 << 18;
    std::atomic<bool> isDone = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!isDone) {
            const auto content = readFile(file);
            if (!content) continue;
            if (content->size() != size ||
                content->find_first_not_of(content->front()) != std::string::npos) {
                ++torn;
            }
        }
    });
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
    ASSERT_EQ(mkfifo((Path(file) += ".new").c_str(), 0600), 0);
    EXPECT_TRUE(replaceFile(file, "1"));
    remove(Path(file) += ".new");
    create_directory(Path(file) += ".new");
    EXPECT_TRUE(replaceFile(file, "2"));
    EXPECT_EQ(readFile(file), "2");
}

TEST(SideFiles, AFolderThatHasGoneIsMadeAgainAtTheNextWrite) {
    const TemporaryFolder folder;
    const Path documents = folder.path() / "documents";
    EXPECT_TRUE(replaceFile(documents / "count.txt", "1"));
    remove_all(documents);
    EXPECT_TRUE(appendToFile(documents / "posts.txt", "a post"));
    EXPECT_THAT(namesIn(documents), ElementsAre("posts.txt"));
    EXPECT_FALSE(replaceFile(documents / "posts.txt" / "count.txt", "1")) << "no folder in a file";
}

TEST(SideFiles, AFolderThatTakesNoFilesIsToldWhy) {
    const auto check = [] {
        const TemporaryFolder folder;
        const Path file = folder.path() / "a file";
        if (!replaceFile(file, "")) std::cerr << "cannot write";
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
