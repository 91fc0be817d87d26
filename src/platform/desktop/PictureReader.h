#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace platform {

// Reads PNG files into ARGB8888 surfaces, safely from any thread (libpng's own reader, no
// state shared between calls), and writes them.
SDL_Surface* ReadPng(const std::string& path, std::string* error = nullptr);
// The same from a PNG file's bytes in memory.
SDL_Surface* ReadPng(const std::uint8_t* bytes, std::size_t size, std::string* error = nullptr);
// A picture file read once for the picture cache in `cacheFolder`: its identity from its bytes
// (empty when the file cannot be read), and the picture decoded only when the cache does not
// describe it already (its copies are then read from the cache instead).
SDL_Surface* ReadPngForCache(const std::string& path, const std::string& cacheFolder, std::string* id);
// Writes a surface of any 32-bit format as an RGBA PNG file; false, with why, when it cannot.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

// The pictures a start is about to draw, read on worker threads while the window and the
// sound device open, so that the first frame finds them decoded. Which ones: those the last
// start drew in its first frames, remembered in a list file.
//
//   PicturePrefetch::Start(artDir, PicturePrefetch::ReadList(listFile));
//   ... SpriteLibrary takes them as it draws ...
//   PicturePrefetch::WriteList(listFile, library.FirstPictures());
//   PicturePrefetch::Finish();  // frees what nothing took
class PicturePrefetch {
 public:
  // Starts reading `<artDir>/<name>.png` for each name (plain relative names only) on
  // `threads` workers. A running prefetch is finished first. With the folder of a
  // PictureCache, each picture's identity is found too, and a picture the cache describes
  // is not decoded: its copies come from the cache.
  static void Start(const std::string& artDir, const std::vector<std::string>& names, int threads = 2,
                    const std::string& cacheFolder = {});
  // The picture at `path` if it was asked for (waiting until it is read), handed over to the
  // caller; null when it was not, or could not be read.
  static SDL_Surface* Take(const std::string& path);
  // The same with the picture's identity (empty without the cache); `surface` is null when
  // the picture was not decoded. False when the path was not asked for.
  static bool Take(const std::string& path, SDL_Surface** surface, std::string* id);
  // Waits for the workers and frees what was read but not taken.
  static void Finish();
  // How many pictures were asked for and taken since Start.
  static int Taken();

  // The names in a list file (one a line, at most a few hundred; anything that is not a
  // plain relative name is skipped); empty when there is none.
  static std::vector<std::string> ReadList(const std::string& file);
  // Writes the list (replacing the old one); false when the folder cannot take it.
  static bool WriteList(const std::string& file, const std::vector<std::string>& names);
};

}  // namespace platform
