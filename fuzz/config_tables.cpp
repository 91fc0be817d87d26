// The data tables as the game reads them at start: deciphering, text decoding (byte-order
// marks, UTF-16 and UTF-32), JSON parsing into the row records and every content check. The
// first byte picks the table; the rest is its plain text, enciphered here as the resource
// tool would, while the seven other tables are the shipped ones.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "state/ConfigCheck.h"
#include "state/ConfigTables.h"
#include "state/FileModel.h"
#include "state/OrvEncryption.h"

namespace {

// The shipped tables, read once.
state::ConfigTableSet& Shipped() {
  static state::ConfigTableSet tables;
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  platform::Services::Install<platform::IResources>(
      std::make_shared<platform::FolderResources>(fuzzsupport::ResourceRoot()));
  auto loaded = state::ConfigTables::Load();
  if (!loaded.problems.empty()) {
    std::fprintf(stderr, "the shipped tables under %s do not load: %s\n", fuzzsupport::ResourceRoot().c_str(),
                 loaded.problems.front().c_str());
    std::abort();
  }
  Shipped() = std::move(loaded.tables);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  auto resources = std::make_shared<platform::MemoryResources>();
  const std::string fuzzed = state::ConfigTableSet::Names[data[0] % state::ConfigTableSet::Names.size()];
  resources->Put("Config/" + fuzzed,
                 state::OrvEncryption::SimpleEncryptBytes(std::vector<std::uint8_t>(data + 1, data + size)));
  platform::Services::Install<platform::IResources>(resources);
  // The fuzzed table read as the game reads it, among the shipped others, then every check.
  state::ConfigTableSet tables = Shipped();
  tables.ForEach([&](const char* name, auto& table) {
    if (fuzzed != name) return;
    using Table = typename std::decay_t<decltype(table)>::value_type;
    table = state::FileModel::LoadJsonConfig<Table>("Config/" + fuzzed);
  });
  auto problems = state::ConfigCheck::Check(tables, [](const std::string& n) { return "Config/" + n; });
  (void)problems;
  return 0;
}
