#include "platform/SoundCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

#include <fmt/format.h>

#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A clip's file: this magic, the key, the sample count, a digest of the samples, the samples
// (16-bit, the machine's own byte order: the folder belongs to this machine).
constexpr char kMagic[8] = {'T', 'N', 'D', 'S', 'N', 'D', '0', '1'};
struct Header {
  char magic[8];
  std::uint64_t key;
  std::uint64_t count;
  std::uint64_t digest;
};

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;

std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t h = kFnvBasis) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t Fnv1a(std::string_view s, std::uint64_t h = kFnvBasis) { return Fnv1a(s.data(), s.size(), h); }

#if defined(__linux__)
int FindBuildId(dl_phdr_info* info, std::size_t, void* out) {
  // The first object is the program itself.
  auto* id = static_cast<std::string*>(out);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
    const unsigned char* end = p + ph.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const unsigned char* name = p + sizeof(ElfW(Nhdr));
      const unsigned char* desc = name + ((note->n_namesz + 3) & ~3u);
      if (desc + note->n_descsz > end) break;
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        for (std::uint32_t k = 0; k < note->n_descsz; ++k) *id += fmt::format("{:02x}", desc[k]);
        return 1;
      }
      p = desc + ((note->n_descsz + 3) & ~3u);
    }
  }
  return 1;  // only the program is looked at
}
#endif

// A clip name as a file name: plain names as they are, anything else spelt out in hex.
std::string FileName(const std::string& name) {
  bool plain = !name.empty() && name.size() <= 64;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) plain = false;
  if (plain) return name + ".pcm";
  std::string hex = "x";
  for (unsigned char c : name) hex += fmt::format("{:02x}", c);
  return hex.substr(0, 120) + fmt::format("-{:016x}.pcm", Fnv1a(name));
}

}  // namespace

SoundCache::SoundCache(std::string folder, std::string build) : folder_(std::move(folder)), build_(std::move(build)) {}

std::string SoundCache::UserCacheFolder(std::string_view app) {
  std::string base;
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && x[0] == '/')
    base = x;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.cache";
  else
    return {};
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + std::string(app);
}

std::string SoundCache::ProgramBuild() {
  std::string id;
#if defined(__linux__)
  dl_iterate_phdr(FindBuildId, &id);
  if (!id.empty()) return id;
#endif
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  struct stat st {};
  if (::stat(exe.c_str(), &st) != 0) return {};
  return fmt::format("{}:{}:{}", exe.string(), static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtime));
}

std::uint64_t SoundCache::Key(const SoundRecipe& recipe) const {
  std::uint64_t h = Fnv1a(build_);
  h = Fnv1a(std::string_view("\0", 1), h);
  h = Fnv1a(recipe.name, h);
  h = Fnv1a(fmt::format("\n{:.17g}\n{}", recipe.seconds, SoundSynth::SampleRate), h);
  return h;
}

std::string SoundCache::PathOf(const std::string& name) const {
  return folder_.empty() ? std::string() : folder_ + "/" + FileName(name);
}

bool SoundCache::Load(const std::string& name, std::uint64_t key, std::vector<std::int16_t>* samples) const {
  if (folder_.empty() || build_.empty()) return false;
  // A clip is a few seconds of sound; a cache file larger than this one is not ours.
  constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;
  std::string bytes, why;
  if (ReadBoundedFile(PathOf(name), kMaxBytes, bytes, why) != FileRead::Ok) return false;
  Header h{};
  if (bytes.size() < sizeof h) return false;
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.count > (1u << 28)) return false;
  // Exactly as long as it says: shorter is cut, longer is not ours.
  if (bytes.size() - sizeof h != h.count * sizeof(std::int16_t)) return false;
  std::vector<std::int16_t> out(static_cast<std::size_t>(h.count));
  std::memcpy(out.data(), bytes.data() + sizeof h, out.size() * sizeof(std::int16_t));
  if (Fnv1a(out.data(), out.size() * sizeof(std::int16_t)) != h.digest) return false;
  *samples = std::move(out);
  return true;
}

bool SoundCache::Save(const std::string& name, std::uint64_t key, const std::vector<std::int16_t>& samples) const {
  if (folder_.empty() || build_.empty()) return false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.key = key;
  h.count = samples.size();
  h.digest = Fnv1a(samples.data(), samples.size() * sizeof(std::int16_t));
  std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
  bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
  // A reader finds the old file or the whole new one; a cache needs no sync (it is made again).
  std::string why;
  return WriteFileAtomically(PathOf(name), bytes, &why, 0600, /*sync=*/false);
}

std::vector<std::int16_t> SoundCache::Get(const SoundBank& bank, const std::string& name) {
  const SoundRecipe* recipe = nullptr;
  for (const auto& r : bank.Recipes())
    if (r.name == name) recipe = &r;
  if (!recipe) return {};
  const std::uint64_t key = Key(*recipe);
  std::vector<std::int16_t> samples;
  if (Load(name, key, &samples)) {
    ++loaded_;
    return samples;
  }
  samples = bank.Render(name);
  ++rendered_;
  if (!samples.empty()) Save(name, key, samples);
  return samples;
}

}  // namespace platform
