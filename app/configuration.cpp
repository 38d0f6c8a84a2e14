/*
 * Turns the build's settings file into one Configuration value in a single pass. The strict reader
 * walks the root table and hands nested tables to lambdas, which copy their texts into the result.
 * An absent table is skipped and leaves its part of the result as constructed, while a faulty one
 * ends the reading with DataError.
 */
#include "app/configuration.h"

#include "app/fields.h"
#include "app/scene_names.h"

namespace gullywump {
namespace {

std::string text(Fields& fields, std::string_view key) {
    // Only an absent key becomes an empty text; a value of another type, such as a number, still
    // throws inside find.
    return fields.find<std::string>(key).value_or("");
}

}  // namespace

Configuration readConfiguration(const Path& file) {
    Configuration configuration;
    Fields::read(file, [&](Fields& root) {
        root.table("links", [&](Fields& links) {
            configuration.links = {.androidStore = text(links, "androidStore"),
                                   .iosStore = text(links, "iosStore"),
                                   .storePage = text(links, "storePage"),
                                   .makerSite = text(links, "makerSite"),
                                   .makerPage = text(links, "makerPage"),
                                   .musicianPage = text(links, "musicianPage"),
                                   .gameCenterLeaderboard = text(links, "gameCenterLeaderboard")};
        });
        root.table("leaderboards", [&](Fields& service) {
            configuration.leaderboardAccount = {.productKey = text(service, "productKey"),
                                                .productSecret = text(service, "productSecret"),
                                                .displayName = "Gullywump",
                                                .appId = text(service, "appId")};
            service.tables("boards", [&](Fields& board) {
                // A board must have its id, since get throws without one, but may lack a name.
                // File order is kept, because callers look boards up by job site.
                configuration.boards.push_back({board.get<int>("id"), text(board, "name")});
            });
            // The leaderboards' alert has room for one row a job site, and no more.
            if (std::ssize(configuration.boards) > jobSiteCount) {
                // With eight job sites, eight boards pass and a ninth throws, naming both counts.
                service.fail("boards", "holds " + std::to_string(configuration.boards.size()) +
                                           " boards, but there are " +
                                           std::to_string(jobSiteCount) + " job sites");
            }
        });
        root.table("social",
                   [&](Fields& each) { configuration.socialAppId = text(each, "appId"); });
        root.table("adverts",
                   [&](Fields& each) { configuration.advertAppId = text(each, "appId"); });
    });
    return configuration;
}

}  // namespace gullywump
