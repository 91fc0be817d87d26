#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

namespace platform {

// What a start draws first, kept on disk for the next one: the description of each picture
// (its size, whether it is opaque, its solid part, whether it is one colour) and the copies
// resampled for the sizes and tints it was drawn at, as plain pixels. A start that finds them
// neither decodes those pictures nor resamples them again. Everything is keyed by the
// picture's identity: its file's size and a digest of its bytes, so an edited or replaced
// picture is never drawn from an old entry.
//
// The folder is a cache: anything missing, unreadable or not what it should be is made again
// (and written again). Files are written on a thread of the cache's own, each whole or not at
// all, and only what one start recorded is kept (Keep).
class PictureCache {
 public:
  // An empty folder turns the cache off: nothing is read or written.
  explicit PictureCache(std::string folder);
  ~PictureCache();  // writes what is still queued
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  bool On() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  // A picture file's identity from its bytes (with the program that describes and copies
  // it); empty for no bytes.
  static std::string Identity(const std::uint8_t* bytes, std::size_t size);
  // The same, read from the file; empty when it cannot be read.
  static std::string IdentityOfFile(const std::string& path);

  struct About {
    int w = 0, h = 0;
    bool opaque = false;
    SDL_Rect solid{0, 0, 0, 0};
    bool uniform = false;
    SDL_Color colour{0, 0, 0, 0};
  };
  // Whether a description of the picture is on file (without reading it).
  static bool HasAbout(const std::string& folder, const std::string& id);
  bool ReadAbout(const std::string& id, About* about);
  void WriteAbout(const std::string& id, const About& about);

  // A resampled copy: ARGB8888 pixels, whether they are all opaque and their solid part.
  struct Copy {
    int w = 0, h = 0;
    bool opaque = false;
    SDL_Rect solid{0, 0, 0, 0};
    std::vector<std::uint32_t> pixels;  // w × h, rows packed
  };
  // `variant` names the size, tint and window of a copy (letters, digits, '-', '_' only).
  bool ReadCopy(const std::string& id, const std::string& variant, Copy* copy);
  // Takes the surface (ARGB8888) and frees it once written.
  void WriteCopy(const std::string& id, const std::string& variant, SDL_Surface* pixels, bool opaque,
                 const SDL_Rect& solid);

  // Every entry used since the cache was made (read or written), by file name.
  const std::set<std::string>& Used() const { return used_; }
  // Removes every entry of the folder but those used (after what is queued is written): what
  // one start needs, not what every start ever drew.
  void Keep();
  // Waits until everything queued is on disk (tests).
  void Flush();

 private:
  struct Job {
    std::string file;
    std::string bytes;
    SDL_Surface* surface = nullptr;  // written after `bytes`, then freed
    bool prune = false;
    std::set<std::string> keep;
  };
  void Queue(Job job);
  void Work();
  void Prune(const std::set<std::string>& keep);
  std::string Path(const std::string& file) const { return folder_ + "/" + file; }

  std::string folder_;
  std::set<std::string> used_;
  std::mutex m_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace platform
