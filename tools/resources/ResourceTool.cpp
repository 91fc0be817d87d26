/*
 * Converts a folder of JSON tables to enciphered resources and back, and checks that a folder
 * holds a complete, valid set. Encipher and Decipher share one pattern: list the files in sorted
 * order, convert them one by one, report a failure and carry on, and return 1 if anything failed.
 * Check instead goes by the table names in ConfigTableSet, accepts either form of each table, and
 * gathers its problems before printing them. Results go to log and failures to err.
 */
#include "ResourceTool.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "state/ConfigCheck.h"
#include "state/ConfigJson.h"
#include "state/ConfigTableSet.h"
#include "state/FileModel.h"
#include "state/OrvEncryption.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late failure such as a full disk shows in the stream
  // state tested next.
  out.close();
  return static_cast<bool>(out);
}

bool MakeFolder(const fs::path& out, std::ostream& err) {
  std::error_code ec;
  // The return value is no use here, as it is false for a folder that already exists; the error
  // code and the folder test decide instead.
  fs::create_directories(out, ec);
  if (ec || !fs::is_directory(out)) {
    err << out.string() << ": cannot create the output folder" << (ec ? ": " + ec.message() : "") << "\n";
    return false;
  }
  return true;
}

std::vector<fs::path> SortedFiles(const fs::path& dir, bool (*keep)(const fs::path&)) {
  std::vector<fs::path> files;
  std::error_code ec;
  // If the folder cannot be opened, the error code makes this the end iterator and the result is
  // an empty list.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && keep(entry.path())) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the log and the order of work the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

bool IsJson(const fs::path& p) { return p.extension() == ".json"; }
// Enciphered resources carry no extension; hidden files (the build's stamp) are not tables.
bool IsResource(const fs::path& p) {
  const auto name = p.filename().string();
  // The standard library treats a name like ".stamp" as having no extension, so the leading dot
  // needs its own test.
  return !name.empty() && name[0] != '.' && !p.has_extension();
}

}  // namespace

int Encipher(const fs::path& dir, const fs::path& out, std::ostream& log, std::ostream& err) {
  if (!MakeFolder(out, err)) return 1;
  // A missing folder is handled like one without tables: both give an empty list and end in the
  // warning.
  const auto files = fs::is_directory(dir) ? SortedFiles(dir, IsJson) : std::vector<fs::path>{};
  if (files.empty()) {
    // The build runs this on every configure, also in a tree that has no tables yet; the game
    // itself refuses to start without them, and --check names each one that is missing.
    log << "warning: no tables (*.json) in " << dir.string() << ": nothing enciphered\n";
    return 0;
  }
  int failures = 0;
  for (const auto& file : files) {
    auto bytes = ReadFile(file);
    if (!bytes) {
      err << file.string() << ": cannot be read\n";
      ++failures;
      continue;
    }
    // Refuse text that is not JSON at all: a typo should stop the build, not ship.
    std::string error;
    // The decoded text serves this check only; the bytes enciphered below are those read from the
    // file.
    if (!state::ParseJsonDocument(state::FileModel::DecodeText(*bytes), error)) {
      err << file.string() << ": " << error << "\n";
      ++failures;
      continue;
    }
    // The stem drops the extension, so items.json becomes items, and Decipher appends .json to get
    // the first name back.
    const auto target = out / file.stem();
    if (!WriteFile(target, state::OrvEncryption::SimpleEncryptBytes(*bytes))) {
      err << target.string() << ": cannot be written\n";
      ++failures;
      continue;
    }
    log << file.filename().string() << " -> " << target.string() << "\n";
  }
  return failures == 0 ? 0 : 1;
}

int Decipher(const fs::path& source, const fs::path& out, std::ostream& log, std::ostream& err) {
  std::vector<fs::path> files;
  if (fs::is_directory(source)) {
    files = SortedFiles(source, IsResource);
  } else if (fs::is_regular_file(source)) {
    files.push_back(source);
  } else {
    err << source.string() << ": no such file or folder\n";
    return 1;
  }
  if (!MakeFolder(out, err)) return 1;
  int failures = 0;
  for (const auto& file : files) {
    auto bytes = ReadFile(file);
    if (!bytes) {
      err << file.string() << ": cannot be read\n";
      ++failures;
      continue;
    }
    // Deciphering must come first, since DecodeText works on the plain bytes. What is written is
    // the decoded text, not the deciphered bytes themselves.
    const std::string text = state::FileModel::DecodeText(state::OrvEncryption::SimpleDecryptBytes(*bytes));
    const auto target = out / (file.filename().string() + ".json");
    if (!WriteFile(target, std::vector<std::uint8_t>(text.begin(), text.end()))) {
      err << target.string() << ": cannot be written\n";
      ++failures;
      continue;
    }
    log << file.filename().string() << " -> " << target.string() << "\n";
  }
  return failures == 0 ? 0 : 1;
}

int Check(const fs::path& dir, std::ostream& log, std::ostream& err) {
  if (!fs::is_directory(dir)) {
    err << dir.string() << ": no such folder\n";
    return 1;
  }
  state::ConfigTableSet tables;
  std::vector<std::string> problems;
  std::map<std::string, std::string> labels;  // table name -> the file it was read from
  // A return inside this lambda ends the work on one table only, and its problem is already
  // recorded by then.
  tables.ForEach([&](const char* name, auto& table) {
    using Table = typename std::decay_t<decltype(table)>::value_type;
    const auto plain = dir / (std::string(name) + ".json");
    const auto enciphered = dir / name;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string label;
    // The plain file wins when both forms exist, so an enciphered copy beside it is not looked at.
    if (fs::is_regular_file(plain)) {
      label = plain.filename().string();
      bytes = ReadFile(plain);
    } else if (fs::is_regular_file(enciphered)) {
      label = enciphered.filename().string();
      bytes = ReadFile(enciphered);
      if (bytes) bytes = state::OrvEncryption::SimpleDecryptBytes(*bytes);
    } else {
      problems.push_back(plain.filename().string() + ": missing");
      return;
    }
    // Recorded before the read is tested, so the content check can name the right file even for a
    // table that fails to load.
    labels[name] = label;
    if (!bytes) {
      problems.push_back(label + ": cannot be read");
      return;
    }
    auto parsed = state::ParseConfigJson<Table>(state::FileModel::DecodeText(*bytes));
    if (!parsed.value) {
      problems.push_back(label + ": does not parse: " + parsed.error);
      return;
    }
    table = std::move(parsed.value);
  });
  // This runs even after load failures, so one run reports both kinds of problem. Tables that
  // failed to load are passed on as they were constructed.
  auto content = state::ConfigCheck::Check(tables, [&](const std::string& name) {
    auto it = labels.find(name);
    // A table found in neither form has no label and gets its .json name, matching the "missing"
    // message above.
    return it == labels.end() ? name + ".json" : it->second;
  });
  problems.insert(problems.end(), content.begin(), content.end());
  for (const auto& p : problems) err << p << "\n";
  if (!problems.empty()) return 1;
  log << "ok: all " << state::ConfigTableSet::Names.size() << " tables in " << dir.string() << " pass\n";
  return 0;
}

}  // namespace tools
