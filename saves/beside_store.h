#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/files.h"

namespace gullywump {

/// A pipe, a socket, a folder, a device or a link to nothing: the game cannot read it, and
/// SQLite might hang on it or write into nothing.
bool isNoPlainFile(const Path& file);

/// Sets aside whatever SQLite would open beside the store, its journal, its write-ahead log and
/// that log's index, or a super-journal, and is no plain file: a pipe there hangs SQLite, a folder
/// fails every save. False if one is left there.
bool clearNamesBeside(const Path& store, std::ostream& console);

/// Which file lies under the name, for as long as it lives: a file renamed over it, or made anew
/// under it, is another. Nothing if there is none.
std::optional<std::string> identityOf(const Path& file);

/// A journal that a killed copy of the game left beside the store holds the pages that its
/// transaction overwrote, and the next connection to open the store writes them back. If another
/// file has been put under the store's name since, they are that file's pages, and would undo
/// what it holds; so each connection, before SQLite reads the store, sets aside a journal made for
/// another file, and records this one as the owner of any journal made from then on.
void claimJournal(const Path& store, std::ostream& console);

/// A fresh, empty file for a repair's draft, under a name that no other copy of the game uses, with
/// nothing yet under the names that SQLite would open beside it. Nothing if none can be made.
std::optional<Path> makeDraft(const Path& store);

/// Removes the draft and its journal.
void removeDraft(const Path& draft);

/// Removes the drafts, and their journals, that repairs killed long ago left beside the store. A
/// draft is written at once, so one that is young may be another copy's, and is left alone.
void removeLeftoverDrafts(const Path& store);

}  // namespace gullywump
