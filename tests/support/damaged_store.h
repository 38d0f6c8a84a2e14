#pragma once

#include "tests/support/outsider.h"

namespace gullywump {

/// Garbles the page of the table's index, so that the file fails its integrity check while its
/// rows can still be read.
inline void damageTheIndex(const Path& file) {
    Outsider store(file);
    const auto indexPage =
        std::stoul(store.run("SELECT rootpage FROM sqlite_master WHERE type = 'index'").at(0));
    const auto pageSize = std::stoul(store.run("PRAGMA page_size").at(0));
    std::string bytes = readFile(file).value();
    bytes.replace((indexPage - 1) * pageSize, pageSize, pageSize, 'x');
    ASSERT_TRUE(replaceFile(file, bytes));
}

}  // namespace gullywump
