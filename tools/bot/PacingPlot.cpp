/*
 * Draws the samples as two stacked panels, levels above and gold below, over one logarithmic time
 * axis, and encodes the page as PNG bytes in memory. A Panel turns values into page positions, and
 * the drawing helpers go through it, so grid, curves and targets line up. The cairo context
 * carries colour, line width, font and path from call to call, so a colour must be set before the
 * shape or text that uses it. Later drawing covers earlier, which is why each panel's frame comes
 * first.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "bot/Pacing.h"

namespace bot {

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 960;
constexpr double kLeft = 110, kRight = 40, kTop = 70, kGap = 70, kBottom = 70;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.16, 0.12, 0.10};
constexpr Rgb kGrid{0.86, 0.83, 0.78};
constexpr Rgb kPet{0.87, 0.42, 0.10};
constexpr Rgb kLevel{0.18, 0.42, 0.75};
constexpr Rgb kGold{0.78, 0.60, 0.05};
constexpr Rgb kEarn{0.25, 0.60, 0.30};
constexpr Rgb kTarget{0.75, 0.15, 0.25};

void Colour(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Draws in the colour the caller set last. `alignX` is the share of the text's width that lies
// left of `x`: 0 starts there, 0.5 centres, 1 ends there. Cairo places text by its baseline, so
// 0.35 of the size is added to bring the middle of the letters to `y`. The font face and size stay
// set afterwards.
void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX = 0, double alignY = 0.5,
          bool bold = false) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.x_advance * alignX, y + size * 0.35 - (alignY - 0.5) * size);
  cairo_show_text(cr, s.c_str());
}

// One panel: its rectangle on the page and the maps from values to it.
struct Panel {
  double x0, y0, w, h;
  double lo, hi;  // x: log10 of hours
  // The value range from bottom to top; with `logY` these are powers of ten, so 0 to 7 spans 1 to
  // 1e7.
  double ylo, yhi;
  bool logY = false;
  // Needs hours above 0, and does not clamp: a time outside lo..hi lands outside the panel, so
  // callers skip or clip it.
  double X(double hours) const { return x0 + (std::log10(hours) - lo) / (hi - lo) * w; }
  // Values out of range are held at the panel's edge. On a log panel the floor of 1e-300 keeps
  // log10 finite, so zero gold is drawn on the bottom line.
  double Y(double v) const {
    double t = logY ? (std::log10(std::max(v, 1e-300)) - ylo) / (yhi - ylo) : (v - ylo) / (yhi - ylo);
    return y0 + h - std::clamp(t, 0.0, 1.0) * h;
  }
};

// Where time ticks go on a log axis of hours, with how they are said.
std::vector<std::pair<double, std::string>> TimeTicks(double lo, double hi) {
  static const std::pair<double, const char*> all[] = {
      {1.0 / 60, "1 min"}, {5.0 / 60, "5 min"}, {0.25, "15 min"},   {0.75, "45 min"}, {2, "2 h"},
      {6, "6 h"},          {24, "1 day"},       {72, "3 days"},     {240, "10 days"}, {720, "30 days"},
      {2160, "90 days"},   {8760, "1 year"},    {87600, "10 years"}};
  std::vector<std::pair<double, std::string>> out;
  // The 1e-9 of slack keeps a tick that sits exactly on an end of the axis, such as "1 min" at the
  // left, from being lost to rounding.
  for (auto& [h, s] : all)
    if (std::log10(h) >= lo - 1e-9 && std::log10(h) <= hi + 1e-9) out.emplace_back(h, s);
  return out;
}

// Fills the panel with white, so it must run before anything else is drawn inside it.
void Frame(cairo_t* cr, const Panel& p, const std::string& yLabel) {
  Colour(cr, {1, 1, 1});
  cairo_rectangle(cr, p.x0, p.y0, p.w, p.h);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  for (auto& [hours, said] : TimeTicks(p.lo, p.hi)) {
    Colour(cr, kGrid);
    cairo_move_to(cr, p.X(hours), p.y0);
    cairo_line_to(cr, p.X(hours), p.y0 + p.h);
    cairo_stroke(cr);
    Colour(cr, kInk);
    Text(cr, p.X(hours), p.y0 + p.h + 18, said, 15, 0.5);
  }
  Colour(cr, kInk);
  cairo_rectangle(cr, p.x0, p.y0, p.w, p.h);
  cairo_stroke(cr);
  // Moves the origin to the label's place and turns a quarter anticlockwise, so the label reads
  // upwards. The restore undoes both; without it all later drawing would be turned too.
  cairo_save(cr);
  cairo_translate(cr, 28, p.y0 + p.h / 2);
  cairo_rotate(cr, -M_PI / 2);
  Text(cr, 0, 0, yLabel, 17, 0.5);
  cairo_restore(cr);
}

// Builds one path through all samples and strokes it once. With `steps` the line stays at the old
// height until the next sample's time and then jumps, as suits whole levels; otherwise it slopes
// straight from sample to sample.
void Line(cairo_t* cr, const Panel& p, const std::vector<Sample>& samples,
          const std::function<double(const Sample&)>& v, Rgb c, bool steps) {
  Colour(cr, c);
  cairo_set_line_width(cr, 2.5);
  bool first = true;
  double lastY = 0;
  for (const auto& s : samples) {
    // A sample at zero hours has no place on a log axis, as log10(0) is minus infinity.
    if (s.playHours <= 0) continue;
    const double x = p.X(s.playHours), y = p.Y(v(s));
    if (first)
      cairo_move_to(cr, x, y);
    else if (steps) {
      cairo_line_to(cr, x, lastY);
      cairo_line_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
    first = false;
    lastY = y;
  }
  cairo_stroke(cr);
}

void Key(cairo_t* cr, double x, double y, Rgb c, const std::string& s) {
  Colour(cr, c);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 28, y);
  cairo_stroke(cr);
  Colour(cr, kInk);
  Text(cr, x + 36, y, s, 16);
}

// Cairo hands over the PNG in pieces, so each is added to the string behind `closure`. Passing the
// length keeps zero bytes, which PNG data contains.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PlotPng(const std::vector<Sample>& samples, const std::string& title, std::string* png, std::string* why) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  Colour(cr, {0.98, 0.96, 0.92});
  cairo_paint(cr);
  Colour(cr, kInk);
  Text(cr, kLeft, 32, title, 24, 0, 0.5, true);

  double most = 1.0 / 6;  // ten minutes at least
  // Starting from ten minutes keeps the axis wider than nothing even without samples. The 1.05
  // below leaves a little room right of the last one.
  for (const auto& s : samples) most = std::max(most, s.playHours);
  const double lo = std::log10(1.0 / 60), hi = std::log10(most * 1.05);
  // Both panels share what the margins leave: (960 - 70 - 70 - 70) / 2 = 375 pixels each.
  const double panelH = (kHeight - kTop - kGap - kBottom) / 2;
  const double w = kWidth - kLeft - kRight;

  // Levels over play time, with the targets and the band each may fall in.
  Panel levels{kLeft, kTop, w, panelH, lo, hi, 0, 50};
  Frame(cr, levels, "level");
  for (int v = 0; v <= 50; v += 10) {
    Colour(cr, kGrid);
    cairo_move_to(cr, levels.x0, levels.Y(v));
    cairo_line_to(cr, levels.x0 + w, levels.Y(v));
    cairo_stroke(cr);
    Colour(cr, kInk);
    Text(cr, levels.x0 - 10, levels.Y(v), std::to_string(v), 15, 1);
  }
  for (const auto& t : Targets) {
    // Dividing and multiplying by the tolerance gives equal widths either side of the dot on a log
    // axis: the 5 minute target spans 1 min 40 s to 15 min.
    const double a = t.playHours / TargetTolerance, b = t.playHours * TargetTolerance;
    // Leaves out a target whose earliest accepted time is already past the axis. One whose band
    // begins on the axis but whose time does not gets a clipped band without dot or label.
    if (std::log10(a) > hi) continue;
    Colour(cr, kTarget, 0.18);
    const double xa = std::max(levels.X(a), levels.x0), xb = std::min(levels.X(b), levels.x0 + w);
    cairo_rectangle(cr, xa, levels.Y(t.petLevel) - 7, xb - xa, 14);
    cairo_fill(cr);
    if (std::log10(t.playHours) <= hi) {
      Colour(cr, kTarget);
      cairo_arc(cr, levels.X(t.playHours), levels.Y(t.petLevel), 6, 0, 2 * M_PI);
      cairo_fill(cr);
      // Below the band, and to the left of the dot where the right edge is near.
      const std::string said = fmt::format("target: pet {} in {}", t.petLevel, t.said);
      // Measures at the size Text draws with below; the two must stay equal for the choice of side
      // to be right.
      cairo_set_font_size(cr, 14);
      cairo_text_extents_t e;
      cairo_text_extents(cr, said.c_str(), &e);
      const double x = levels.X(t.playHours);
      const bool left = x + 10 + e.x_advance > levels.x0 + w - 4;
      Text(cr, left ? x - 10 : x + 10, levels.Y(t.petLevel) + 20, said, 14, left ? 1 : 0);
    }
  }
  // Drawn before the pet line, so the pet line stays visible where the two cross.
  Line(
      cr, levels, samples, [](const Sample& s) { return s.playerLevel; }, kLevel, true);
  Line(
      cr, levels, samples, [](const Sample& s) { return s.bestPet; }, kPet, true);
  Key(cr, levels.x0 + 20, levels.y0 + 22, kPet, "best pet level");
  Key(cr, levels.x0 + 20, levels.y0 + 46, kLevel, "player level");
  Key(cr, levels.x0 + 220, levels.y0 + 22, kTarget, fmt::format("pacing target (band: within x{})", TargetTolerance));

  // Gold taken in and earned a second, in powers of ten.
  double gmax = 10;
  for (const auto& s : samples) gmax = std::max({gmax, s.earned, s.earning});
  // Rounds up to a whole power of ten: a largest value of 5e6 gives 7, so the panel ends at 1e7.
  const double top = std::ceil(std::log10(gmax));
  Panel gold{kLeft, kTop + panelH + kGap, w, panelH, lo, hi, 0, std::max(1.0, top), true};
  Frame(cr, gold, "gold (powers of ten)");
  // Keeps the grid to nine lines at most: a top of 20 gives a step of 3, with lines at 1, 1e3 and
  // on to 1e18.
  const int step = std::max(1, static_cast<int>(std::ceil(top / 8)));
  for (int e = 0; e <= top; e += step) {
    Colour(cr, kGrid);
    cairo_move_to(cr, gold.x0, gold.Y(std::pow(10.0, e)));
    cairo_line_to(cr, gold.x0 + w, gold.Y(std::pow(10.0, e)));
    cairo_stroke(cr);
    Colour(cr, kInk);
    Text(cr, gold.x0 - 10, gold.Y(std::pow(10.0, e)), e == 0 ? "1" : fmt::format("1e{}", e), 15, 1);
  }
  Line(
      cr, gold, samples, [](const Sample& s) { return s.earned; }, kGold, false);
  Line(
      cr, gold, samples, [](const Sample& s) { return s.earning; }, kEarn, false);
  Key(cr, gold.x0 + 20, gold.y0 + 22, kGold, "gold earned in all");
  Key(cr, gold.x0 + 20, gold.y0 + 46, kEarn, "gold per second");
  Colour(cr, kInk);
  Text(cr, kLeft + w / 2, kHeight - 22, "time played (log scale)", 17, 0.5);

  cairo_destroy(cr);
  // Append only adds, so old content has to go first. After a failed write the string may hold
  // part of a picture.
  png->clear();
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, png);
  cairo_surface_destroy(surface);
  // Cairo returns an error object rather than null when a surface cannot be made, and drawing on
  // it does nothing, so such a failure first shows in this status.
  if (status != CAIRO_STATUS_SUCCESS) {
    *why = cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace bot
