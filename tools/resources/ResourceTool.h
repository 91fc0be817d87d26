#pragma once
#include <filesystem>
#include <iosfwd>

namespace tools {

// The designer's tool for the game's data tables. Each command writes its problems to err,
// one line each, and returns the process exit status (0 when all went well).

// Every DIR/*.json becomes the enciphered resource OUT/<name without .json>.
int Encipher(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log,
             std::ostream& err);

// An enciphered resource (or every resource of a folder) back to readable JSON, OUT/<name>.json.
int Decipher(const std::filesystem::path& source, const std::filesystem::path& out, std::ostream& log,
             std::ostream& err);

// Checks the eight tables of DIR, read as <name>.json, or as the enciphered <name> when no
// .json file is there.
int Check(const std::filesystem::path& dir, std::ostream& log, std::ostream& err);

}  // namespace tools
