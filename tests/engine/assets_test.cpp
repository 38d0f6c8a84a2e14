/*
 * Checks the asset files that come with the game, and how they are loaded, measured and refused.
 * Pictures are read through Pictures, sounds through Audio and measureSound, and fonts through
 * Font. Where a test needs files that are odd, broken or of known length, it writes them into a
 * TemporaryFolder and points the loader there.
 */
#include <fstream>

#include "app/scene_names.h"
#include "engine/display/snapshot.h"
#include "props/background.h"
#include "props/plant_center.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

Path assets(const char* kind) { return findDataFolder() / "assets" / kind; }

TEST(Assets, EveryPictureHasADecodableTwinOfTwiceTheSize) {
    // To be measured, each twin is offered here as a picture in its own right.
    const TemporaryFolder links;
    Pictures twins(links.path());
    Pictures pictures(assets("pictures"));
    Snapshot snapshot(1, 1);
    int balance = 0;

    for (const Path& file : std::filesystem::directory_iterator(assets("pictures"))) {
        const bool isTwin = file.stem().string().ends_with("@2");
        // Twins add one and pictures take one away. A picture without a twin already fails when it
        // is fetched, so what is left over at the end is a twin on its own.
        balance += isTwin ? 1 : -1;
        if (isTwin) continue;

        const Picture& picture = pictures.get(file.filename().string());
        create_symlink(picture.doubleSizeFile, links.path() / picture.name);
        create_symlink(picture.doubleSizeFile, links.path() / picture.doubleSizeFile.filename());
        const Size twin = twins.get(picture.name).naturalSize;
        for (const Picture* each : {&picture, &twins.get(picture.name)}) {
            EXPECT_NO_THROW(snapshot.renderer().drawPicture(*each, {}, {}, 1)) << each->file;
            snapshot.renderer().forgetTextures();
        }
        EXPECT_EQ(twin.width, 2 * picture.naturalSize.width) << picture.name;
        EXPECT_EQ(twin.height, 2 * picture.naturalSize.height) << picture.name;
    }
    EXPECT_EQ(balance, 0) << "a twin has no picture";
    // Without this an empty folder would pass, since the balance of no files is zero too.
    EXPECT_FALSE(is_empty(links.path()));
}

TEST(Assets, ASizeThatLaysAPictureOutIsThatPicturesOwn) {
    Pictures pictures(assets("pictures"));
    std::vector<std::pair<std::string, Size>> laidOut{{hubPicture, hubSize}};
    for (int site = 1; site <= jobSiteCount; ++site) {
        laidOut.emplace_back(farPicture(site), farPictureSize);
    }
    for (const auto& [name, size] : laidOut) {
        EXPECT_THAT(pictures.get(name).naturalSize, FieldsAre(size.width, size.height)) << name;
    }
}

TEST(Assets, EveryVoiceLineLoadsAndIsAsLongAsARemark) {
    BareEngine game;
    auto lines = Voice::allLines();
    // Asked before another line is added below, after which the list could never be empty.
    ASSERT_FALSE(lines.empty());
    lines.emplace_back("doublebubble.wav");
    for (const std::string_view line : lines) {
        // Both limits are in milliseconds and are themselves excluded.
        EXPECT_THAT(game.engine.audio.loadSound(line).length.count(), AllOf(Gt(300), Lt(8000)))
            << line;
    }
}

TEST(Assets, ALengthIsMeasuredFromTheFileAlone) {
    const TemporaryFolder folder;
    std::string frame(417, '\0');  // 1152 samples at 44.1 kHz and 128 kbit/s.
    frame.replace(0, 3, "\xFF\xFB\x90");
    std::string mp3 = "ID3 and a tag to be skipped";
    for (int i = 0; i < 100; ++i) mp3 += frame;
    ASSERT_TRUE(replaceFile(folder.path() / "tune.mp3", mp3));
    // 100 frames of 1152 samples make 115,200 samples; at 44,100 a second that is 2612.2 ms, cut
    // to 2612. The text in front must not count towards it.
    EXPECT_EQ(measureSound(folder.path() / "tune.mp3").count(), 2612);

    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end when made
    // into a string.
    const std::string wav =  // 8 kHz, two channels of 16 bits, 16000 bytes.
        "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\x7D\0\0\4\0\x10\0"
        "data\x80\x3E\0\0"s;
    ASSERT_TRUE(replaceFile(folder.path() / "beep.wav", wav + std::string(16000, '\0')));
    // 8000 samples a second, two channels and two bytes each make 32,000 bytes a second, so 16,000
    // bytes last half a second.
    EXPECT_EQ(measureSound(folder.path() / "beep.wav").count(), 500);
}

TEST(Assets, AMissingOrUnreadableOneIsRefusedByName) {
    const TemporaryFolder folder;
    // The junk picture gets a junk twin as well, so that it is refused for its content and not for
    // a lacking twin.
    for (const char* name : {"junk.png", "junk@2.png", "junk.wav", "junk.mp3", "junk.otf"}) {
        std::ofstream(folder.path() / name) << "not what its name says";
    }
    // A readable picture copied without its twin; the message has to name the twin and not the
    // picture asked for.
    copy(assets("pictures") / "bubble.png", folder.path() / "single.png");
    Pictures pictures(folder.path());
    Audio audio(folder.path(), std::make_unique<Speaker>());
    const auto isRefusedAs = [](const char* text) {
        return ThrowsMessage<AssetError>(HasSubstr(text));
    };

    EXPECT_THAT([&] { pictures.get("absent.png"); }, isRefusedAs("absent.png: no such file"));
    EXPECT_THAT([&] { pictures.get("single.png"); }, isRefusedAs("single@2.png: no such file"));
    EXPECT_THAT([&] { pictures.get("junk.png"); }, isRefusedAs("junk.png"));
    EXPECT_THAT([&] { audio.loadSound("absent.wav"); }, isRefusedAs("absent.wav: no such file"));
    EXPECT_THAT([&] { audio.loadSound("junk.wav"); }, isRefusedAs("junk.wav"));
    EXPECT_THAT([&] { audio.loadStream("junk.mp3"); }, isRefusedAs("junk.mp3"));
    EXPECT_THAT([&] { Font font(folder.path() / "junk.otf"); }, isRefusedAs("junk.otf"));
}

}  // namespace
}  // namespace gullywump
