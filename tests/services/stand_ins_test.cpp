#include <sys/stat.h>

#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct LeaderboardStandIn : testing::Test, BareEngine {
    LocalLeaderboards launch() { return {engine, {{7, "Harbor"}, {3, "Beach"}}}; }

    std::string view(LocalLeaderboards& boards) {
        boards.showLeaderboards();
        if (engine.alerts.current() == nullptr) return "";
        const std::string table = engine.alerts.current()->message;
        engine.alerts.click(0);
        return table;
    }

    const Path file = documents.path() / "leaderboards.txt";
    /// Where the new content is written before it replaces the file's.
    const Path draft = Path(file) += ".new";
};

TEST_F(LeaderboardStandIn, KeepsEachBoardsBestAcrossLaunches) {
    auto first = launch();
    first.init({});
    for (const int score : {500, 900, 700}) first.submit(7, score);

    auto second = launch();
    second.init({});
    second.submit(7, 800);
    second.submit(3, 40);
    EXPECT_THAT(view(second),
                AllOf(HasSubstr("on this device"), EndsWith("Harbor\t900\nBeach\t40")));
}

TEST_F(LeaderboardStandIn, TakesAndShowsNothingUntilItIsStarted) {
    auto boards = launch();
    boards.submit(7, 500);
    EXPECT_EQ(view(boards), "");
    EXPECT_FALSE(exists(file));
}

TEST_F(LeaderboardStandIn, SaysSoAndPlaysOnWhenItsFileIsOfNoUse) {
    create_directory(draft);
    auto boards = launch();
    boards.init({});
    boards.submit(3, 40);
    EXPECT_THAT(view(boards), EndsWith("Harbor\t0\nBeach\t40"));
    EXPECT_THAT(console.str(), HasSubstr("cannot write " + file.string()));
}

TEST_F(LeaderboardStandIn, ABestThatCouldNotBeWrittenIsWrittenWhenItIsNextSubmitted) {
    create_directory(draft);
    auto boards = launch();
    boards.init({});
    boards.submit(3, 40);
    remove(draft);
    boards.submit(3, 40);  // The same total again, as the next score page submits it.

    auto next = launch();
    next.init({});
    EXPECT_THAT(view(next), EndsWith("Harbor\t0\nBeach\t40"));
}

struct SocialStandIn : testing::Test, BareEngine {
    void login() {
        outbox.login("",
                     {.onLogin = [this] { ++logins; },
                      .onReply = [this](const std::string& reply) { replies.push_back(reply); }},
                     {});
    }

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
    EXPECT_THAT(readFile(file).value_or(""),
                testing::ContainsRegex("me/feed.*Hello.*badge.jpg.*a link.*me/feed.*Again"));

    remove(file);
    create_directory(file);
    outbox.request("me/feed", "POST", {"Into the void"});
    remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    outbox.request("me/feed", "POST", {"Into a pipe that nobody reads"});
    EXPECT_THAT(replies, ElementsAre(HasSubstr("not sent"), HasSubstr("not sent"),
                                     HasSubstr("post lost"), HasSubstr("post lost")));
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
    EXPECT_THAT(game.content.bounds(), testing::FieldsAre(80, 272, 400, 320));

    adverts.hide();
    adverts.hide();
    EXPECT_TRUE(game.content.children().empty());
}

}  // namespace
}  // namespace gullywump
