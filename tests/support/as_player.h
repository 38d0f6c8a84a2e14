#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace gullywump {

/// Runs a check in this process, which must be one of its own, as a player would: not as root,
/// whom no file's mode keeps out. The process ends with 0, or with 3 if it cannot become another
/// user. Meant for `EXPECT_EXIT`, with what the check prints to standard error.
[[noreturn]] inline void asPlayer(const std::function<void()>& check) {
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0) {
            std::cerr << "cannot become another user";
            std::_Exit(3);
        }
    }
    check();
    std::_Exit(0);
}

}  // namespace gullywump
