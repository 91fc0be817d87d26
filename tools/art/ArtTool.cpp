/*
 * Turns the painted sprites into files: single PNG pictures, a labelled contact sheet, or an icon
 * theme. The sprite list is gathered from the separate painters, can be narrowed by filters, and
 * can be compared with the list the game expects. Each PNG picture is drawn on a cairo surface of
 * its own, while the scalable icon is drawn straight onto an SVG surface. The writers return false
 * on failure and put the path concerned into the error text.
 */
#include "ArtTool.h"

#include <cairo-svg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Paint.h"
#include "ui/kit/SpriteName.h"

namespace tools::art {

namespace {

// Owns one cairo surface and releases it on every way out of a scope, early returns included.
// Copying is forbidden because two owners would release the same reference twice.
struct Surface {
  cairo_surface_t* s = nullptr;
  explicit Surface(cairo_surface_t* surface) : s(surface) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() {
    if (s) cairo_surface_destroy(s);
  }
};

// The caller owns the returned surface and has to release it, which the callers do by wrapping it
// in Surface. The flush completes pending drawing before the pixels are read or written out.
cairo_surface_t* Paint(const Sprite& sprite) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  sprite.paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

}  // namespace

// The order here is also the order of the cells on the contact sheet.
std::vector<Sprite> AllSprites() {
  std::vector<Sprite> all;
  AddPets(all);
  AddStands(all);
  AddBoxes(all);
  AddBoard(all);
  AddUi(all);
  AddScreens(all);
  return all;
}

std::vector<std::string> ContractProblems(const std::vector<Sprite>& sprites) {
  std::vector<std::string> problems;
  // The comparison runs both ways: this pass finds missing or wrongly sized sprites, and the
  // second finds painted ones that the game does not list. A listed width of 0 means that the size
  // is not checked.
  for (const auto& wanted : ui::GameSprites()) {
    auto it = std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name == wanted.name; });
    if (it == sprites.end()) {
      problems.push_back(wanted.name + ": the game draws it, but nothing paints it");
    } else if (wanted.width > 0 && (it->width != wanted.width || it->height != wanted.height)) {
      problems.push_back(wanted.name + ": painted " + std::to_string(it->width) + "x" + std::to_string(it->height) +
                         ", the game lays it out as " + std::to_string(wanted.width) + "x" + std::to_string(wanted.height));
    }
  }
  for (const auto& s : sprites)
    if (!ui::FindGameSprite(s.name)) problems.push_back(s.name + ": painted, but not in the game's list of sprites");
  return problems;
}

std::vector<Sprite> Select(const std::vector<std::string>& filters) {
  std::vector<Sprite> all = AllSprites();
  if (filters.empty()) return all;
  std::vector<Sprite> kept;
  for (auto& s : all)
    if (std::any_of(filters.begin(), filters.end(), [&](const std::string& f) {
          // "=coin" keeps only the sprite named coin, while "coin" would also keep coin_big. A
          // lone "=" has no name after it and is treated as ordinary text to search for.
          return f.size() > 1 && f[0] == '=' ? s.name == f.substr(1) : s.name.find(f) != std::string::npos;
        }))
      kept.push_back(std::move(s));
  return kept;
}

bool WriteSprites(const std::vector<Sprite>& sprites, const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The return value of create_directories is not used, since it is also false when the folder
  // already exists. The is_directory test catches a path that exists but is not a folder.
  if (ec || !fs::is_directory(folder)) {
    error = folder + ": cannot create the output folder" + (ec ? ": " + ec.message() : "");
    return false;
  }
  // Sprites are independent, so they are painted on a few threads; each has its own surface.
  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::string failure;
  auto work = [&] {
    // The atomic counter hands each index to exactly one thread, and a thread stops when it draws
    // a number past the end. Slow sprites therefore do not hold up the others.
    for (size_t i = next++; i < sprites.size(); i = next++) {
      Surface s(Paint(sprites[i]));
      const std::string path = (fs::path(folder) / (sprites[i].name + ".png")).string();
      if (cairo_surface_write_to_png(s.s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        // Several threads can fail at the same time, so the shared text is guarded. Only the first
        // failure is kept, and the remaining sprites are still written.
        std::lock_guard<std::mutex> lock(failMutex);
        if (failure.empty()) failure = path + ": cannot write the picture";
      }
    }
  };
  // hardware_concurrency may return 0 when the number is unknown; the clamp then gives one thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too: four threads mean three in the
  // pool.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Read without the lock, which is fine only because all threads have been joined.
  if (!failure.empty()) {
    error = failure;
    return false;
  }
  return true;
}

bool WriteSheet(const std::vector<Sprite>& sprites, const std::string& file, int cell, std::string& error) {
  const int label = 22;
  // At most 1800 pixels wide unless a single cell is wider, and at least one column. With 40
  // sprites and a cell of 120 that gives 15 columns and (40 + 14) / 15 = 3 rows. The cell size
  // must be above zero, as it is a divisor.
  const int cols = std::max(1, std::min(static_cast<int>(sprites.size()), 1800 / cell));
  const int rows = static_cast<int>((sprites.size() + cols - 1) / cols);
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, std::max(1, rows) * (cell + label)));
  cairo_t* cr = cairo_create(sheet.s);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const double x = static_cast<double>(i % cols) * cell;
    const double y = static_cast<double>(i / cols) * (cell + label);
    // A checkerboard shows where the picture is transparent.
    cairo_save(cr);
    // The clip cuts off the 15-pixel squares that stick out when the cell is not a multiple of 15.
    // The restore lifts it again before the label is drawn below the cell.
    cairo_rectangle(cr, x, y, cell, cell);
    cairo_clip(cr);
    for (int cy = 0; cy < cell; cy += 15)
      for (int cx = 0; cx < cell; cx += 15) {
        const bool dark = ((cx + cy) / 15) % 2 == 0;
        cairo_set_source_rgb(cr, dark ? 0.80 : 0.88, dark ? 0.82 : 0.9, dark ? 0.86 : 0.93);
        cairo_rectangle(cr, x + cx, y + cy, 15, 15);
        cairo_fill(cr);
      }
    cairo_restore(cr);
    Surface s(Paint(sprites[i]));
    // Leaves 4 pixels free on each side and does not enlarge. In a cell of 120, a 224x112 sprite
    // gets min(1, 0.5, 1) = 0.5 and is shown as 56 high and 112 wide.
    const double scale = std::min(1.0, std::min((cell - 8.0) / sprites[i].width, (cell - 8.0) / sprites[i].height));
    const double w = sprites[i].width * scale, h = sprites[i].height * scale;
    cairo_save(cr);
    cairo_translate(cr, x + (cell - w) / 2, y + (cell - h) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s.s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    if (sprites[i].width == 1 && sprites[i].height == 1) {
      cairo_rectangle(cr, 0, 0, 1, 1);
      cairo_fill(cr);
    } else {
      cairo_paint(cr);
    }
    cairo_restore(cr);
    CenteredText(cr, sprites[i].name, x + cell / 2.0, y + cell + label / 2.0, 13, Hex(0x222222));
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet.s, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = file + ": cannot write the contact sheet";
    return false;
  }
  return true;
}

bool WriteIcons(const std::string& folder, const std::string& name, const std::vector<int>& sizes, std::string& error) {
  namespace fs = std::filesystem;
  auto makeDir = [&](const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
      error = dir.string() + ": cannot create the folder" + (ec ? ": " + ec.message() : "");
      return false;
    }
    return true;
  };
  for (int size : sizes) {
    // The first folder or picture that fails ends the whole call, unlike WriteSprites, so icons
    // written before it stay on disk.
    const fs::path dir = fs::path(folder) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    if (!makeDir(dir)) return false;
    Surface s(Paint({name, size, size, [size](cairo_t* cr) { PaintAppIcon(cr, size); }}));
    const std::string path = (dir / (name + ".png")).string();
    if (cairo_surface_write_to_png(s.s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      error = path + ": cannot write the icon";
      return false;
    }
  }
  const fs::path dir = fs::path(folder) / "scalable" / "apps";
  if (!makeDir(dir)) return false;
  const std::string path = (dir / (name + ".svg")).string();
  Surface svg(cairo_svg_surface_create(path.c_str(), 256, 256));
  cairo_t* cr = cairo_create(svg.s);
  PaintAppIcon(cr, 256);
  cairo_destroy(cr);
  // Finishing completes the SVG output, so the status is read only afterwards; an earlier check
  // could miss a write error.
  cairo_surface_finish(svg.s);
  if (cairo_surface_status(svg.s) != CAIRO_STATUS_SUCCESS) {
    error = path + ": cannot write the icon";
    return false;
  }
  return true;
}

}  // namespace tools::art
