#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gullywump {

/// The names of the columns that a `CREATE TABLE` statement makes, in their order and in lower
/// case, with its table constraints left out. Empty if the statement cannot be made out.
std::vector<std::string> columnsMadeBy(std::string_view createTable);

}  // namespace gullywump
