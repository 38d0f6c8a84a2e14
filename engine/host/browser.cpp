#include "engine/host/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace gullywump {
namespace {

bool startsWithScheme(const std::string& url, std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char wanted, char given) { return wanted == std::tolower(given); });
}

/// The attributes of a spawn, undone however it goes.
struct SpawnSettings {
    posix_spawn_file_actions_t files{};
    posix_spawnattr_t attributes{};

    SpawnSettings() {
        posix_spawn_file_actions_init(&files);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

}  // namespace

bool isWebAddress(const std::string& url) {
    return startsWithScheme(url, "http://") || startsWithScheme(url, "https://");
}

std::optional<std::string> openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return "only web addresses, of http or https, are opened";

    SpawnSettings settings;
    // Whatever the game holds open, a library's too, stays with the game.
    posix_spawn_file_actions_addopen(&settings.files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&settings.files, STDERR_FILENO + 1);
    // The game ignores a broken pipe; the opener should not have to.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&settings.attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&settings.attributes, &none);
    posix_spawnattr_setflags(&settings.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string opener = "xdg-open";
    std::string address = url;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, opener.c_str(), &settings.files, &settings.attributes,
                                   arguments, environ);
    if (error == ENOENT) return "there is no xdg-open to open it with";
    if (error != 0) return std::string("xdg-open could not start: ") + std::strerror(error);

    // The opener may wait for the browser, and the game must not; its end is only reaped.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return std::nullopt;
}

}  // namespace gullywump
