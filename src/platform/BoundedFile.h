#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Reading the files the game finds in the player's folders or is handed on the command line.
// Any of them may be something else than the small file the game wrote: a folder, a pipe that
// nobody writes into, a link to a device that never ends, a file of gigabytes, JSON nested so
// deep that walking it overflows the stack. Each is refused within a moment with a reason that
// names it, and the caller uses its defaults (or refuses the command).

enum class FileRead {
  Ok,
  Missing,  // nothing by that name: not a fault, the caller's defaults apply
  Refused,  // there is something, but it is not a readable regular file within the limit
};

// Reads the regular file at `path` (a link to one is followed) whole into `text`, refusing
// anything else, and any file of more than `maxBytes`. Never blocks on a pipe or a device.
// `why` says what was wrong (without the path: the caller names the file).
FileRead ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& why);

// How deep JSON may nest in the game's own files: theirs go four levels at most.
constexpr int kJsonMaxDepth = 64;

// Parses `text` as JSON, refusing text that nests deeper than `maxDepth` before anything is
// built from it. Nothing (and `why`) when it is not JSON or too deep.
std::optional<nlohmann::json> ParseBoundedJson(const std::string& text, std::string& why, int maxDepth = kJsonMaxDepth);

// The deepest nesting of arrays and objects in `text` read as JSON (strings are skipped), or
// more than `stopAbove` as soon as it is passed.
int JsonNesting(const std::string& text, int stopAbove);

// Opens `path` for appending, creating it with mode 0600, the way the game keeps every file it
// writes in the player's folders: never through a final link, never a pipe or a device (which
// could hang the game or write somewhere else), and an existing file gets the same mode.
// Returns the descriptor, or -1 with `why` set.
int OpenForAppend(const std::string& path, std::string& why);

}  // namespace platform
