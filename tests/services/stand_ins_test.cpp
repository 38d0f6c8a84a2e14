#include <sys/stat.h>

#include "tests/engine/bare_engine.h"
#include "tests/support/as_player.h"
#include "tests/support/full_disk.h"

namespace gullywump {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// A game's engine with the leaderboards of two job sites.
struct TwoBoards : BareEngine {
    // The callback finds a total by the board's place in the list, so the first of savedTotals is
    // Harbor's and the second Beach's, whatever their IDs. It captures this, so a test can change
    // the totals after launch and the boards see it; the fixture has to outlive the boards.
    LocalLeaderboards launch() {
        return {engine, {{7, "Harbor"}, {3, "Beach"}}, [this](std::size_t place) {
                    return savedTotals.at(place);
                }};
    }

    // Clicks the alert away after copying its text, so that the next call meets a new one. The
    // early return is how a test tells that no table was shown.
    std::string view(LocalLeaderboards& boards) {
        boards.showLeaderboards();
        if (engine.alerts.current() == nullptr) return "";
        const std::string table = engine.alerts.current()->message;
        engine.alerts.click(0);
        return table;
    }

    std::vector<std::int64_t> savedTotals = {0, 0};
    const Path file = documents.path() / "leaderboards.txt";
};

struct LeaderboardStandIn : testing::Test, TwoBoards {};

TEST_F(LeaderboardStandIn, ShowsTheBestOfTheSavedGameThisRunAndAnEarlierVersionsFile) {
    // For board 7 the file's 900 beats the saved 800; for board 3 the saved 30 beats the file's
    // 20. The last line is no score and must not spoil the other two.
    const std::string earlier = "7 900\n3 20\nxx\n";
    ASSERT_TRUE(replaceFile(file, earlier));
    savedTotals = {800, 30};
    auto boards = launch();
    boards.init({});
    EXPECT_THAT(view(boards),
                AllOf(HasSubstr("on this device"), EndsWith("Harbor\t900\nBeach\t30")));

    boards.submit(7, 950);
    savedTotals = {800, 45};  // Another copy of the game did better since.
    EXPECT_THAT(view(boards), EndsWith("Harbor\t950\nBeach\t45"));
    EXPECT_EQ(readFile(file), earlier) << "never replaced, least of all with less";
}

TEST_F(LeaderboardStandIn, TakesAndShowsNothingUntilItIsStarted) {
    auto boards = launch();
    // A score handed in before init is dropped rather than held back: the table after init shows
    // 0, not 500.
    boards.submit(7, 500);
    EXPECT_EQ(view(boards), "");
    boards.init({});
    EXPECT_THAT(view(boards), EndsWith("Harbor\t0\nBeach\t0"));
    EXPECT_FALSE(exists(file));
}

TEST(LeaderboardStandInAsPlayer, LeavesAnEarlierFileThatItCannotReadAsItIs) {
    // Runs in the child process of EXPECT_EXIT, which matches the child's stderr against the
    // pattern. That is why the table, the console and the file are printed there instead of being
    // compared in place.
    const auto check = [] {
        TwoBoards game;
        ASSERT_TRUE(replaceFile(game.file, "7 900\n"));
        permissions(game.file, std::filesystem::perms::none);
        auto boards = game.launch();
        boards.init({});
        boards.submit(7, 40);
        std::cerr << game.view(boards) << '|' << game.console.str();
        // Reading has to be allowed again before the content can be shown to be unchanged.
        permissions(game.file, std::filesystem::perms::owner_read);
        std::cerr << '|' << readFile(game.file).value_or("gone");
    };
    EXPECT_EXIT(asPlayer(check), testing::ExitedWithCode(0),
                "Harbor\t40\nBeach\t0\\|gullywump: cannot read .*leaderboards.txt \\(Permission "
                "denied\\); it is left as it is\n\\|7 900\n$");
}

struct SocialStandIn : testing::Test, BareEngine {
    void login() {
        outbox.login("",
                     {.onLogin = [this] { ++logins; },
                      .onReply = [this](const std::string& reply) { replies.push_back(reply); }},
                     {});
    }

    // Base members are built before the outbox and destroyed after it, so the engine is there for
    // its whole life.
    LocalOutbox outbox{engine};
    const Path file = documents.path() / "outbox.txt";
    int logins = 0;
    std::vector<std::string> replies;
};

TEST_F(SocialStandIn, ItsLoginOwnsUpAndCanBeCancelled) {
    login();
    EXPECT_THAT(engine.alerts.current()->message, HasSubstr("Posts stay on this device"));
    ASSERT_THAT(engine.alerts.current()->buttons, ElementsAre("Continue", "Cancel"));
    engine.alerts.click(1);
    EXPECT_EQ(logins, 0);

    login();
    engine.alerts.click(0);
    EXPECT_EQ(logins, 1);
}

TEST_F(SocialStandIn, AppendsPostsToItsFileAndNeverClaimsToHaveSentOne) {
    login();
    engine.alerts.click(0);
    outbox.request("me/feed", "POST", {"Hello", "badge.jpg", "a link"});
    outbox.request("me/feed", "POST", {"Again"});
    // An entry spreads over several lines, so the dots have to match line ends too.
    EXPECT_THAT(readFile(file).value_or(""),
                testing::ContainsRegex("me/feed.*Hello.*badge.jpg.*a link.*me/feed.*Again"));
    EXPECT_THAT(replies, ElementsAre(HasSubstr("not sent"), HasSubstr("not sent")));
}

TEST_F(SocialStandIn, SetsAsideWhatIsNoOutboxOfItsOwnAndBeginsAFreshOne) {
    // The suffix goes after the whole name, giving outbox.txt.damaged.
    const Path refuge = Path(file) += ".damaged";
    const Path nowhere = documents.path() / "nowhere";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { create_directories(file / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [&] { create_symlink("/dev/null", file); }},
        {"a link to nothing", [&] { create_symlink(nowhere, file); }},
        {"grown past all reason",
         [&] {
             ASSERT_TRUE(replaceFile(file, "POST me/feed\n"));
             // Four GiB, counted in uintmax_t because 4 << 30 would overflow a 32-bit int.
             resize_file(file, std::uintmax_t{4} << 30);
         }},
    };
    login();
    engine.alerts.click(0);
    for (const auto& [name, makeIt] : cases) {
        makeIt();
        outbox.request("me/feed", "POST", {name});
        EXPECT_EQ(readFile(file),
                  "POST me/feed\nmessage: " + std::string(name) + "\npicture: \nlink: \n\n")
            << name;
        // Asks about the link itself; a plain exists would follow the link to nothing and report
        // it as missing.
        EXPECT_TRUE(exists(symlink_status(refuge))) << name;
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(exists(nowhere)) << name;
        // Both paths must be free again for the next case. Removing a link leaves what it points
        // to, here the device, alone.
        remove_all(refuge);
        remove(file);
    }
    EXPECT_THAT(replies, Each(HasSubstr("kept in")));
    EXPECT_EQ(engine.alerts.told().size(), 0U);
}

TEST_F(SocialStandIn, APostThatCannotBeWrittenIsToldOnceAndGoesWithTheNext) {
    // Held in an optional so that the test can choose when its destructor runs.
    std::optional<LocalOutbox> inTrouble(std::in_place, engine);
    const auto post = [&](const char* message) {
        inTrouble->request("me/feed", "POST", {message});
    };
    const auto folderIsAFile = [&] {
        // With a plain file where the folder was, no path beneath it can be opened.
        remove_all(documents.path());
        ASSERT_TRUE(replaceFile(documents.path(), "not a folder"));
    };
    const auto folderIsBack = [&] {
        remove(documents.path());
        create_directory(documents.path());
    };

    folderIsAFile();
    post("first");
    post("second");
    ASSERT_EQ(engine.alerts.told().size(), 1U) << "once";
    EXPECT_EQ(engine.alerts.told()[0].title, "Post not kept");
    EXPECT_THAT(engine.alerts.told()[0].message,
                HasSubstr(documents.path().string() + ": it is a file."));

    folderIsBack();
    post("third");
    // The posts that failed were held and are written in their order, ahead of the new one.
    EXPECT_THAT(readFile(file).value_or(""), testing::ContainsRegex("first.*second.*third"));

    folderIsAFile();
    post("fourth");
    EXPECT_EQ(engine.alerts.told().size(), 2U) << "trouble that comes again is told again";
    folderIsBack();
    inTrouble.reset();
    EXPECT_THAT(readFile(file).value_or(""), HasSubstr("fourth")) << "a last try as the game ends";
}

TEST_F(SocialStandIn, APostThatFillsTheDiskLeavesNoPartAndGoesWholeWithTheNext) {
    const auto entry = [](const std::string& message) {
        return "POST me/feed\nmessage: " + message + "\npicture: \nlink: \n\n";
    };
    outbox.request("me/feed", "POST", {"first"});
    {
        // The first entry takes 46 bytes, so the limit is 56 and 10 of the second entry's 47 would
        // fit. The limit ends with the block, which lets the third post succeed.
        const FullDisk full(entry("first").size() + 10);  // Room for a part of the next.
        outbox.request("me/feed", "POST", {"second"});
        EXPECT_EQ(readFile(file), entry("first"));
    }
    outbox.request("me/feed", "POST", {"third"});
    EXPECT_EQ(readFile(file), entry("first") + entry("second") + entry("third"));
    EXPECT_EQ(engine.alerts.told().size(), 1U);
}

TEST(AdvertStandIn, ShowsOneBannerOfTheAskedSizeAndOnlyOnceStarted) {
    BareEngine game;
    HouseAdverts adverts(game.engine.stage);
    const Banner banner{.size = {320, 48}, .topLeft = {80, 272}};
    adverts.show(banner);
    EXPECT_TRUE(game.content.children().empty());

    adverts.init("a network", "an identifier");
    adverts.show(banner);
    adverts.show(banner);
    ASSERT_EQ(game.content.children().size(), 1U);
    // Left and top are as asked; right is 80 + 320 = 400 and bottom is 272 + 48 = 320.
    EXPECT_THAT(game.content.bounds(), testing::FieldsAre(80, 272, 400, 320));

    adverts.hide();
    adverts.hide();
    EXPECT_TRUE(game.content.children().empty());
}

}  // namespace
}  // namespace gullywump
