#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gullywump {

/// A live draft is written, synced and renamed within seconds, even on a slow network folder; one
/// untouched for this long was left by a run that was killed or lost its power. Should a writer
/// be slower still, its draft's loss only fails that write, which says so.
constexpr auto draftsLiveAtMost = std::chrono::minutes(10);

using Path = std::filesystem::path;

/// `file` with `mark` and eight hex digits of `random` after its name: a draft's name, which no
/// other writer uses, as a draft that a killed copy of the game left behind may look like another
/// copy's live one.
Path draftName(const Path& file, std::string_view mark, std::uint32_t random);

/// Whether the file named `file` is such a draft of the one named `name`, and not another file
/// whose name begins alike.
bool isDraftOf(std::string_view file, std::string_view name, std::string_view mark);

/// A file that came with the game is missing or cannot be used.
struct AssetError : std::runtime_error {
    AssetError(const Path& file, const std::string& reason)
        : std::runtime_error("cannot load " + file.string() + ": " + reason) {}
};

/// What a regular file holds, read to its end whatever size it tells (the kernel's own files tell
/// 0); nothing if it is missing, no regular file or cannot be read.
std::optional<std::string> readFile(const Path& file);

/// Whatever happens meanwhile, the file holds either its old content or all of the new, even
/// after a power cut, and another copy of the game writing it at the same time loses only its
/// turn. A folder that has gone is made again. Drafts of the file that ended runs left are removed.
[[nodiscard]] bool replaceFile(const Path& file, std::string_view content);

/// As `replaceFile`, with what `update` makes of what the file holds now: nothing where it holds
/// more than `mostBytes`, and an empty text where it was missing, as it is then made to hold the
/// lock. One that cannot be read is left as it is, and false
/// returned. Another copy of the game updating it at the same time waits its turn, a second at
/// most, and then builds on what this one wrote.
[[nodiscard]] bool updateFile(
    const Path& file, std::size_t mostBytes,
    const std::function<std::string(const std::optional<std::string>&)>& update);

/// Adds the content to the end of a regular file, made if it is missing, as is its folder; never
/// waits on a pipe, opens a device or makes a file where a link leads. True once it is on disk,
/// whole; false if it cannot be, and then the file is as it was, so the content can go again with
/// the next. Another copy of the game appending at the same time waits its turn.
[[nodiscard]] bool appendToFile(const Path& file, std::string_view content);

/// Why the game cannot keep files in the folder, in plain words ("it is a file"), or nothing.
std::optional<std::string> whyFolderRefuses(const Path& folder);

/// Keeps a damaged file beside itself as "NAME.damaged", or "NAME.damaged2" and so on, so that a
/// fresh one can begin and nothing is deleted; and says so on the console. False if it cannot.
bool setAside(const Path& file, const std::string& damage, std::ostream& console);

/// Puts `replacement` in the place of a damaged file, which is kept beside it as `setAside` keeps
/// it, on disk before its name leads to the replacement, so that at every moment, even after a
/// power cut, the name leads to one of them; and says so on the console. False if it cannot, or
/// cannot tell that the disk keeps the replacement under the name.
bool replaceKeepingAside(const Path& file, const Path& replacement, const std::string& damage,
                         std::ostream& console);

/// Sets aside whatever has the file's name but cannot be one that the game writes itself: one
/// larger than `mostBytes`, which is more than the game ever writes, or one that is not a regular
/// file, a link to nothing among them. False if something of no use is left there.
bool setAsideUnlessOwn(const Path& file, std::size_t mostBytes, std::ostream& console);

/// What a file that the game writes itself holds.
struct OwnFile {
    /// Nothing if it is missing, set aside or cannot be read.
    std::optional<std::string> content;
    /// It is there, but cannot be read: written anew, it would lose what it holds.
    bool isUnreadable = false;
};

/// Reads a file that the game writes itself, once `setAsideUnlessOwn` has cleared its way. One that
/// cannot be read is left as it is, and the console is told why.
OwnFile readOwnFile(const Path& file, std::size_t mostBytes, std::ostream& console);

}  // namespace gullywump
