// The meadow behind the stands. It repeats sideways: every wave has a period that divides the
// width, and every flower or tuft crossing an edge is drawn again on the other side.
#include <cmath>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = 1024;

// The periods 512 and 256 fit into 1024 two and four times, so the height at x = 0 equals that at
// x = 1024. The two amplitudes add up to at most 26 pixels either way.
double Wave(double x, int band) {
  const double phase = band * 1.3;
  return 18 * std::sin(2 * kPi * x / 512 + phase) + 8 * std::sin(2 * kPi * x / 256 + 2 * phase);
}

// Three blades: for i = 0 the sideways terms vanish and the blade stands straight, 22 units high,
// while the outer two lean away and reach 16.
void Tuft(cairo_t* cr, double x, double y, double s, const Rgb& c) {
  cairo_new_path(cr);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x + i * 6 * s, y);
    cairo_curve_to(cr, x + i * 7 * s, y - 8 * s, x + i * 12 * s, y - 14 * s, x + i * 14 * s, y - (i == 0 ? 22 : 16) * s);
  }
  SetColor(cr, c);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The centre is filled last so that it covers the inner ends of the petals.
void Flower(cairo_t* cr, double x, double y, double s, const Rgb& petal) {
  for (int j = 0; j < 5; ++j) {
    const double a = j * 2 * kPi / 5 + 0.3;
    Circle(cr, x + std::cos(a) * 7 * s, y + std::sin(a) * 7 * s, 6 * s);
    SetColor(cr, petal);
    cairo_fill(cr);
  }
  Circle(cr, x, y, 4.5 * s);
  SetColor(cr, Hex(0xFFC234));
  cairo_fill(cr);
}

// Starting at minus a quarter turn points the first leaf upwards, since y grows downwards.
void Clover(cairo_t* cr, double x, double y, double s, const Rgb& c) {
  for (int j = 0; j < 3; ++j) {
    const double a = j * 2 * kPi / 3 - kPi / 2;
    Circle(cr, x + std::cos(a) * 6 * s, y + std::sin(a) * 6 * s, 6.5 * s);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

void PaintBoard(cairo_t* cr) {
  SourceVertical(cr, 0, kSize, Hex(0xC8EE9A), Hex(0x8FD06A));
  cairo_paint(cr);
  // Soft mown bands.
  const int bands = 8;
  // Each band is 128 pixels high and every second one is lightened, leaving the plain gradient
  // between them.
  for (int band = 0; band < bands; band += 2) {
    const double y0 = band * kSize / static_cast<double>(bands);
    const double y1 = (band + 1) * kSize / static_cast<double>(bands);
    cairo_new_path(cr);
    for (int x = 0; x <= kSize; x += 8) cairo_line_to(cr, x, y0 + Wave(x, band));
    // The lower edge is traced from right to left so the outline closes into one strip without
    // crossing itself.
    for (int x = kSize; x >= 0; x -= 8) cairo_line_to(cr, x, y1 + Wave(x, band + 1));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
  }
  // Light, rounded patches of fresher grass.
  Rand rng(2024);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Uniform(0, kSize), y = rng.Uniform(0, kSize);
    const double rx = rng.Uniform(60, 140), ry = rx * rng.Uniform(0.45, 0.7);
    // A patch at x = 1000 with a radius of 100 spills past 1024; its copy at x = -24 paints the
    // missing part on the left edge.
    for (double dx : {-1.0 * kSize, 0.0, 1.0 * kSize}) {
      cairo_save(cr);
      cairo_translate(cr, x + dx, y);
      cairo_scale(cr, rx, ry);
      cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.92, 1, 0.75, 0.35);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.92, 1, 0.75, 0);
      cairo_set_source(cr, p);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
    }
  }
  const Rgb petals[] = {Hex(0xFFFFFF), Hex(0xFFE37A), Hex(0xFFB3D0), Hex(0xC9B8FF)};
  for (int i = 0; i < 90; ++i) {
    const double x = rng.Uniform(0, kSize), y = rng.Uniform(0, kSize), s = rng.Uniform(0.8, 1.4);
    const int kind = rng.Int(0, 9);
    // Drawn for tufts and clovers too, so each plant uses the same number of draws whatever its
    // kind.
    const Rgb petal = petals[rng.Int(0, 3)];
    for (double dx : {-1.0 * kSize, 0.0, 1.0 * kSize}) {
      // No plant reaches 40 pixels from its centre even at scale 1.4, so a skipped copy could not
      // have shown. At x = 1010 the copy at -14 is kept and the one at 2034 is skipped.
      if (x + dx < -40 || x + dx > kSize + 40) continue;
      if (kind < 5) {
        Tuft(cr, x + dx, y, s, Hex(0x5FAF3E, 0.7));
      } else if (kind < 8) {
        Flower(cr, x + dx, y, s * 0.8, WithAlpha(petal, 0.9));
      } else {
        Clover(cr, x + dx, y, s, Hex(0x6DBB47, 0.75));
      }
    }
  }
}

}  // namespace

void AddBoard(std::vector<Sprite>& out) { out.push_back({"board", kSize, kSize, PaintBoard}); }

}  // namespace tools::art
