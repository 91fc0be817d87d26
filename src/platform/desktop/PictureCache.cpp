/*
 * Stores picture descriptions as one line of text and resampled copies as a raw header with packed
 * pixels, and checks both on the way back in. Reads happen at once on the caller's thread; writes
 * and pruning become jobs that a single writer thread takes in order. m_ guards the queue and its
 * flags, while used_ has no lock, so calls that read, write or keep entries must not overlap.
 * used_ gathers the entries read or queued, and Keep hands a copy of it to the writer, which
 * deletes the other entries.
 */
#include "platform/desktop/PictureCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "platform/AppInfo.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr char kAboutMagic[] = "tindlers-picture 1";
// What the entries were made by: a new release, or a change to how pictures are described or
// resampled (raise kMadeBy with it), makes them afresh rather than draw what an older program
// made.
constexpr int kMadeBy = 1;
constexpr char kCopyMagic[8] = {'T', 'P', 'C', 'O', 'P', 'Y', '0', '1'};
constexpr int kMaxSide = 8192;
constexpr std::size_t kMaxPictureFile = 64u << 20;

// Written and read as raw memory in the machine's own byte order: 8 bytes of magic and seven
// 32-bit numbers, 36 bytes with no padding. The pixels follow directly, so a 10 by 4 copy makes a
// file of 36 + 160 = 196 bytes.
struct CopyHeader {
  char magic[8];
  std::int32_t w, h, opaque, sx, sy, sw, sh;
};

// The whole of a regular file into `out`, up to `limit` bytes; false for anything else.
bool ReadWhole(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok =
      ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 && static_cast<std::size_t>(st.st_size) <= limit;
  if (ok) {
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
      ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    ok = got == out.size();
  }
  ::close(fd);
  return ok;
}

bool SaneRect(const SDL_Rect& r, int w, int h) {
  return r.w >= 0 && r.h >= 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
}

std::string AboutFile(const std::string& id) { return id + ".about"; }
std::string CopyFile(const std::string& id, const std::string& variant) { return id + "@" + variant + ".px"; }

}  // namespace

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {}

// The writer empties the queue before it ends, so join waits for files still to be written.
// Setting the flag under the lock keeps the writer from missing the wake between its check and its
// sleep.
PictureCache::~PictureCache() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  for (auto& job : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

// Joins the size in hex, a CRC-32, an Adler-32, kMadeBy and the app's version code. A picture of
// 4096 bytes gets an identity that starts with "1000-".
std::string PictureCache::Identity(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes || size == 0) return {};
  const uLong crc = crc32_z(crc32_z(0L, Z_NULL, 0), bytes, size);
  const uLong adler = adler32_z(adler32_z(0L, Z_NULL, 0), bytes, size);
  return fmt::format("{:x}-{:08x}{:08x}-{}v{}", size, crc & 0xffffffffu, adler & 0xffffffffu, kMadeBy,
                     AppInfo::VersionCode());
}

std::string PictureCache::IdentityOfFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWhole(path, kMaxPictureFile, bytes)) return {};
  return Identity(bytes.data(), bytes.size());
}

bool PictureCache::HasAbout(const std::string& folder, const std::string& id) {
  if (folder.empty() || id.empty()) return false;
  struct stat st {};
  return ::stat((folder + "/" + AboutFile(id)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PictureCache::ReadAbout(const std::string& id, About* about) {
  if (!On() || id.empty()) return false;
  std::vector<std::uint8_t> bytes;
  if (!ReadWhole(Path(AboutFile(id)), 256, bytes)) return false;
  std::string text(bytes.begin(), bytes.end());
  if (text.rfind(kAboutMagic, 0) != 0) return false;
  About a;
  int opaque = 0, uniform = 0, r = 0, g = 0, b = 0, al = 0;
  // Reading starts after the 18 characters of the magic, without its terminating zero. Fewer than
  // twelve numbers means a cut or foreign file, and *about stays untouched on this and any other
  // failure.
  if (std::sscanf(text.c_str() + sizeof kAboutMagic - 1, "%d %d %d %d %d %d %d %d %d %d %d %d", &a.w, &a.h, &opaque,
                  &a.solid.x, &a.solid.y, &a.solid.w, &a.solid.h, &uniform, &r, &g, &b, &al) != 12)
    return false;
  auto byte = [](int v) { return v >= 0 && v <= 255; };
  if (a.w < 1 || a.h < 1 || a.w > 65536 || a.h > 65536 || !SaneRect(a.solid, a.w, a.h) || !byte(r) || !byte(g) ||
      !byte(b) || !byte(al) || (opaque != 0 && opaque != 1) || (uniform != 0 && uniform != 1))
    return false;
  a.opaque = opaque == 1;
  a.uniform = uniform == 1;
  a.colour = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(al)};
  *about = a;
  // Only an entry that passed the checks is marked, so Keep removes a broken one unless it is
  // written again.
  used_.insert(AboutFile(id));
  return true;
}

void PictureCache::WriteAbout(const std::string& id, const About& a) {
  if (!On() || id.empty()) return;
  Job job;
  job.file = AboutFile(id);
  job.bytes =
      fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}\n", kAboutMagic, a.w, a.h, a.opaque ? 1 : 0, a.solid.x,
                  a.solid.y, a.solid.w, a.solid.h, a.uniform ? 1 : 0, a.colour.r, a.colour.g, a.colour.b, a.colour.a);
  used_.insert(job.file);
  Queue(std::move(job));
}

bool PictureCache::ReadCopy(const std::string& id, const std::string& variant, Copy* copy) {
  if (!On() || id.empty()) return false;
  const std::string file = CopyFile(id, variant);
  int fd = ::open(Path(file).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  bool ok = false;
  struct stat st {};
  CopyHeader h{};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, &h, sizeof h) == static_cast<ssize_t>(sizeof h) &&
      std::memcmp(h.magic, kCopyMagic, sizeof kCopyMagic) == 0 && h.w >= 1 && h.h >= 1 && h.w <= kMaxSide &&
      h.h <= kMaxSide && (h.opaque == 0 || h.opaque == 1) && SaneRect({h.sx, h.sy, h.sw, h.sh}, h.w, h.h)) {
    const std::size_t count = static_cast<std::size_t>(h.w) * static_cast<std::size_t>(h.h);
    // The exact size is checked before memory is taken, so a damaged header cannot ask for more
    // pixels than the file holds.
    if (static_cast<std::size_t>(st.st_size) == sizeof h + count * 4) {
      copy->pixels.resize(count);
      auto* out = reinterpret_cast<std::uint8_t*>(copy->pixels.data());
      std::size_t got = 0;
      while (got < count * 4) {
        ssize_t n = ::read(fd, out + got, count * 4 - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      ok = got == count * 4;
    }
  }
  ::close(fd);
  if (!ok) return false;
  copy->w = h.w;
  copy->h = h.h;
  copy->opaque = h.opaque == 1;
  copy->solid = {h.sx, h.sy, h.sw, h.sh};
  used_.insert(file);
  return true;
}

void PictureCache::WriteCopy(const std::string& id, const std::string& variant, SDL_Surface* pixels, bool opaque,
                             const SDL_Rect& solid) {
  if (!pixels) return;
  // The surface belongs to this method from the call on, so it is freed here too when it is
  // refused.
  if (!On() || id.empty() || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || pixels->w > kMaxSide ||
      pixels->h > kMaxSide) {
    SDL_FreeSurface(pixels);
    return;
  }
  Job job;
  job.file = CopyFile(id, variant);
  CopyHeader h{};
  std::memcpy(h.magic, kCopyMagic, sizeof kCopyMagic);
  h.w = pixels->w;
  h.h = pixels->h;
  h.opaque = opaque ? 1 : 0;
  h.sx = solid.x, h.sy = solid.y, h.sw = solid.w, h.sh = solid.h;
  job.bytes.assign(reinterpret_cast<const char*>(&h), sizeof h);
  // The pixels are copied on the writer thread, not here, so the caller must not touch the surface
  // after this call.
  job.surface = pixels;
  used_.insert(job.file);
  Queue(std::move(job));
}

void PictureCache::Keep() {
  if (!On()) return;
  Job job;
  job.prune = true;
  // A copy, since used_ may grow while the job waits. Entries queued later are written after the
  // prune and so survive it.
  job.keep = used_;
  Queue(std::move(job));
}

void PictureCache::Flush() {
  std::unique_lock<std::mutex> lock(m_);
  // An empty queue is not enough: the last job may be taken but still being written, which busy_
  // shows.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PictureCache::Queue(Job job) {
  {
    std::lock_guard<std::mutex> lock(m_);
    jobs_.push_back(std::move(job));
    // The thread starts with the first job, so a cache that is only read never has one.
    if (!writer_.joinable()) writer_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void PictureCache::Work() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  bool failureSaid = false;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(m_);
      // Cleared at the top of the loop so that prune jobs, which leave through continue, also
      // reach Flush.
      busy_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and everything is written
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    if (job.prune) {
      Prune(job.keep);
      continue;
    }
    if (job.surface) {
      SDL_Surface* s = job.surface;
      // Rows go out without the padding that pitch may include, as ReadCopy expects: a row 10
      // pixels wide is 40 bytes.
      const std::size_t row = static_cast<std::size_t>(s->w) * 4;
      job.bytes.reserve(job.bytes.size() + row * static_cast<std::size_t>(s->h));
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y)
        job.bytes.append(static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, row);
      SDL_UnlockSurface(s);
      SDL_FreeSurface(s);
    }
    std::string why;
    if (!WriteFileAtomically(Path(job.file), job.bytes, &why, 0600, /*sync=*/false) && !failureSaid) {
      // Only the next start is slower for it.
      Log::Warning("The picture cache {0} cannot be written ({1}); pictures are made afresh", folder_, why);
      failureSaid = true;
    }
  }
}

void PictureCache::Prune(const std::set<std::string>& keep) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    // Files with other endings are left alone, even in the cache's folder.
    const bool ours = name.size() > 3 && (name.ends_with(".about") || name.ends_with(".px"));
    std::error_code e2;
    if (ours && !keep.count(name) && entry.is_regular_file(e2)) std::filesystem::remove(entry.path(), e2);
  }
}

}  // namespace platform
