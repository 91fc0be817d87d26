/*
 * Decodes and writes PNG files through libpng's simplified API, and reads a list of pictures ahead
 * on worker threads. Start fills one shared queue and launches the workers; each takes a path,
 * decodes it outside the lock and leaves the result in done. Take hands a result over, reads the
 * picture itself if no worker has begun it, or waits for the worker that has. Finish stops the
 * workers and frees the leftovers. Start and Finish use the worker list without the lock, so they
 * must not run at the same time as each other.
 */
#include "platform/desktop/PictureReader.h"

#include <png.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/SpriteLibrary.h"

namespace platform {

namespace {

// The picture behind a begun read (from a file or from memory) into an ARGB8888 surface.
SDL_Surface* FinishPng(png_image& image, bool begun, std::string* error) {
  auto fail = [&](const std::string& why) -> SDL_Surface* {
    if (error) *error = why;
    png_image_free(&image);
    return nullptr;
  };
  if (!begun) return fail(image.message);
  // Checked before the surface is made, so a header with a huge size costs no memory.
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384)
    return fail("picture size out of range");
  // SDL's ARGB8888 is one 32-bit word per pixel: in memory B, G, R, A on a little-endian
  // machine, A, R, G, B on a big-endian one.
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return fail(SDL_GetError());
  // libpng counts the stride in colour components, which are single bytes in this format, so SDL's
  // pitch fits as it is. A successful read releases libpng's own state; failures release it
  // through fail.
  if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
    SDL_FreeSurface(s);
    return fail(image.message);
  }
  return s;
}

}  // namespace

SDL_Surface* ReadPng(const std::string& path, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return FinishPng(image, png_image_begin_read_from_file(&image, path.c_str()) != 0, error);
}

SDL_Surface* ReadPng(const std::uint8_t* bytes, std::size_t size, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!bytes || size == 0) {
    if (error) *error = "no picture";
    return nullptr;
  }
  return FinishPng(image, png_image_begin_read_from_memory(&image, bytes, size) != 0, error);
}

bool WritePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
  };
  if (!surface || surface->w < 1 || surface->h < 1) return fail("no picture");
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return fail(SDL_GetError());
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(argb->w);
  image.height = static_cast<png_uint_32>(argb->h);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, argb->pixels, argb->pitch, nullptr) != 0;
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  const std::string why = ok ? std::string() : image.message;
  png_image_free(&image);
  // argb is the caller's own surface when no conversion was needed, and then must not be freed.
  if (argb != surface) SDL_FreeSurface(argb);
  return ok || fail(why);
}

// A null result needs the id to be understood: with an empty id the file could not be read or held
// no bytes; with a filled one the cache has a description, or the decoding failed.
SDL_Surface* ReadPngForCache(const std::string& path, const std::string& cacheFolder, std::string* id) {
  id->clear();
  std::string bytes, why;
  if (ReadBoundedFile(path, 64u << 20, bytes, why) != FileRead::Ok) return nullptr;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  *id = PictureCache::Identity(data, bytes.size());
  return PictureCache::HasAbout(cacheFolder, *id) ? nullptr : ReadPng(data, bytes.size());
}

namespace {

struct Read {
  SDL_Surface* surface = nullptr;  // null: not decoded (or could not be)
  std::string id;                  // the picture's identity, when the cache is on
};

struct Prefetch {
  std::mutex m;
  std::condition_variable cv;
  std::deque<std::string> queue;  // paths still to read
  std::map<std::string, Read> done;
  std::map<std::string, bool> asked;  // every path of this prefetch
  std::vector<std::thread> workers;
  std::string cacheFolder;
  bool stop = false;
  int taken = 0;
};

Prefetch& State() {
  static Prefetch p;
  return p;
}

Read ReadOne(const std::string& path, const std::string& cacheFolder) {
  Read r;
  r.surface = cacheFolder.empty() ? ReadPng(path) : ReadPngForCache(path, cacheFolder, &r.id);
  return r;
}

// A worker ends when the queue is empty, which works because Start fills the queue before it
// launches any. A failed read is stored as well, since a Take may be waiting for that path.
void Work() {
  Prefetch& p = State();
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(p.m);
    folder = p.cacheFolder;
  }
  for (;;) {
    std::string path;
    {
      std::lock_guard<std::mutex> lock(p.m);
      if (p.stop || p.queue.empty()) return;
      path = p.queue.front();
      p.queue.pop_front();
    }
    Read r = ReadOne(path, folder);
    {
      std::lock_guard<std::mutex> lock(p.m);
      p.done[path] = std::move(r);
    }
    p.cv.notify_all();
  }
}

}  // namespace

void PicturePrefetch::Start(const std::string& artDir, const std::vector<std::string>& names, int threads,
                            const std::string& cacheFolder) {
  // Joins the old workers and clears the old paths, so their results cannot mix with the new ones.
  Finish();
  if (artDir.empty() || names.empty()) return;
  Prefetch& p = State();
  {
    std::lock_guard<std::mutex> lock(p.m);
    p.stop = false;
    p.taken = 0;
    p.cacheFolder = cacheFolder;
    for (const auto& name : names) {
      if (!SpriteLibrary::IsSafeName(name)) continue;
      std::string path = artDir + "/" + name + ".png";
      // A name listed twice is queued once, as emplace reports false for the second.
      if (p.asked.emplace(path, true).second) p.queue.push_back(path);
    }
  }
  for (int i = 0; i < std::max(1, threads); ++i) p.workers.emplace_back(Work);
}

bool PicturePrefetch::Take(const std::string& path, SDL_Surface** surface, std::string* id) {
  Prefetch& p = State();
  std::unique_lock<std::mutex> lock(p.m);
  *surface = nullptr;
  if (!p.asked.count(path)) return false;
  // Not begun yet: read here rather than wait behind the queue.
  auto queued = std::find(p.queue.begin(), p.queue.end(), path);
  Read r;
  if (queued != p.queue.end()) {
    // Taken out of both containers before unlocking: no worker can then read it too, and a second
    // Take of the path returns false instead of waiting for a result that never reaches done.
    p.queue.erase(queued);
    p.asked.erase(path);
    const std::string folder = p.cacheFolder;
    lock.unlock();
    r = ReadOne(path, folder);
    lock.lock();
  } else {
    p.cv.wait(lock, [&] { return p.done.count(path) > 0; });
    r = std::move(p.done[path]);
    p.done.erase(path);
    p.asked.erase(path);
  }
  // A picture the cache describes has an identity but no surface, and still counts.
  if (r.surface || !r.id.empty()) ++p.taken;
  *surface = r.surface;
  if (id) *id = std::move(r.id);
  return true;
}

SDL_Surface* PicturePrefetch::Take(const std::string& path) {
  SDL_Surface* s = nullptr;
  Take(path, &s, nullptr);
  return s;
}

void PicturePrefetch::Finish() {
  Prefetch& p = State();
  {
    std::lock_guard<std::mutex> lock(p.m);
    p.stop = true;
  }
  // Joined without the lock, because a worker needs it to store the picture it is reading. stop is
  // checked between pictures, so a decode under way is finished first.
  for (auto& t : p.workers) t.join();
  p.workers.clear();
  std::lock_guard<std::mutex> lock(p.m);
  for (auto& [path, r] : p.done)
    if (r.surface) SDL_FreeSurface(r.surface);
  p.done.clear();
  p.queue.clear();
  p.asked.clear();
  // taken is left as it is, so Taken still answers until the next Start.
  p.cacheFolder.clear();
}

int PicturePrefetch::Taken() {
  Prefetch& p = State();
  std::lock_guard<std::mutex> lock(p.m);
  return p.taken;
}

std::vector<std::string> PicturePrefetch::ReadList(const std::string& file) {
  std::vector<std::string> names;
  std::string text, why;
  if (ReadBoundedFile(file, 256 * 1024, text, why) != FileRead::Ok) return names;
  std::istringstream in(text);
  std::string line;
  // Lines that are too long or unsafe are skipped whole and do not count towards the 512.
  while (names.size() < 512 && std::getline(in, line))
    if (line.size() < 256 && SpriteLibrary::IsSafeName(line)) names.push_back(line);
  return names;
}

bool PicturePrefetch::WriteList(const std::string& file, const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error is ignored because the write below shows whether the folder can be used.
  fs::create_directories(fs::path(file).parent_path(), ec);
  std::string text;
  for (const auto& n : names)
    if (SpriteLibrary::IsSafeName(n)) text += n + '\n';
  std::string why;
  return WriteFileAtomically(file, text, &why, 0600, /*sync=*/false);
}

}  // namespace platform
