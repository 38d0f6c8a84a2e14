# SQLite's imported target, by the name that this CMake gives it: later versions of the module call
# it SQLite3::SQLite3 and warn at any use of SQLite::SQLite3, the only name that earlier ones know.
find_package(SQLite3 REQUIRED)
if(TARGET SQLite3::SQLite3)
    set(GULLYWUMP_SQLITE_TARGET SQLite3::SQLite3)
else()
    set(GULLYWUMP_SQLITE_TARGET SQLite::SQLite3)
endif()
