// Interface pictures: money, buttons and their icons, panels, bars and small marks.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

// Angles are radians, as cairo takes them. Without a flip y grows downward, so angles turn
// clockwise on screen and an arc from kPi to 2 * kPi runs over the top, from the left end to the
// right.
constexpr double kPi = 3.14159265358979323846;

// ---- Money and marks -------------------------------------------------------------------------

void PaintDiamondAt(cairo_t* cr, double cx, double cy, double size) {
  Place p(cr, cx, cy, size);
  SoftShadow(cr, 0, 44, 34, 7, 0.25);
  const Rgb outline = Hex(0x1B4F8A);
  // Crown facets then the pavilion.
  const Point top[] = {{-46, -14}, {-26, -38}, {26, -38}, {46, -14}};
  cairo_new_path(cr);
  cairo_move_to(cr, top[0].x, top[0].y);
  // The first pass repeats the point just moved to, which adds no length. The last pass ends at
  // (46, -14), and the tip at (0, 44) with the close makes the two long sides.
  for (const Point& q : top) cairo_line_to(cr, q.x, q.y);
  cairo_line_to(cr, 0, 44);
  cairo_close_path(cr);
  SourceVertical(cr, -38, 44, Hex(0x9FF0FF), Hex(0x2D8CF0));
  FillStroke(cr, outline, 5);
  // The facet edges are gathered into one path and stroked once. The colour is translucent, so
  // separate strokes would darken the points where edges meet, such as (0, -38) and (-16, -14).
  cairo_new_path(cr);
  cairo_move_to(cr, -46, -14);
  cairo_line_to(cr, 46, -14);
  cairo_move_to(cr, -26, -38);
  cairo_line_to(cr, -16, -14);
  cairo_line_to(cr, 0, 44);
  cairo_line_to(cr, 16, -14);
  cairo_line_to(cr, 26, -38);
  cairo_move_to(cr, 0, -38);
  cairo_line_to(cr, -16, -14);
  cairo_move_to(cr, 0, -38);
  cairo_line_to(cr, 16, -14);
  Stroke(cr, WithAlpha(outline, 0.55), 3);
  // Two white facets on the left, the upper at 0.6 and the lower at 0.25, put the light at the
  // upper left. Their corners sit a unit or more inside the facet edges drawn above.
  cairo_new_path(cr);
  cairo_move_to(cr, -26, -36);
  cairo_line_to(cr, -16, -15);
  cairo_line_to(cr, -43, -15);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -16, -12);
  cairo_line_to(cr, 0, 40);
  cairo_line_to(cr, -40, -12);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
  Sparkle(cr, 30, -34, 10, Hex(0xFFFFFF));
}

void PaintStarAt(cairo_t* cr, double cx, double cy, double size) {
  Place p(cr, cx, cy, size);
  SoftShadow(cr, 0, 44, 34, 7, 0.22);
  StarPath(cr, 0, 4, 48, 22, 5, 0, 0.35);
  SourceVertical(cr, -44, 48, Hex(0xFFF3A0), Hex(0xFFB21A));
  FillStroke(cr, Hex(0x8A5208), 5);
  // A second, smaller star about the same centre (0, 4), with radii 30 and 13 against 48 and 22,
  // gives a paler middle. Move both stars together or the pale one slides off centre.
  StarPath(cr, 0, 4, 30, 13, 5, 0, 0.35);
  cairo_set_source_rgba(cr, 1, 1, 0.85, 0.45);
  cairo_fill(cr);
  Gloss(cr, -12, -16, 14, 7, 0.7);
}

// Paints from back to front: shackle, body, keyhole. The body starts at y -2 while the shackle's
// legs run down to y 4, so the body hides their ends. Drawing it first would leave the leg ends
// lying on top.
void PaintLockAt(cairo_t* cr, double cx, double cy, double size) {
  Place p(cr, cx, cy, size);
  const Rgb outline = Hex(0x4A3A1A);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -12, 24, kPi, 2 * kPi);
  cairo_line_to(cr, 24, 4);
  // An outlined line is made from two strokes of one path, a wide dark one and a narrower light
  // one on top. Here the widths are 19 and 10, so 4.5 units of dark show on each side. The close
  // button, tick, plus and share icon use the same trick, and the light stroke must come second.
  Stroke(cr, outline, 19);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -12, 24, kPi, 2 * kPi);
  cairo_line_to(cr, 24, 4);
  cairo_move_to(cr, -24, -12);
  cairo_line_to(cr, -24, 4);
  Stroke(cr, Hex(0xC9D0DA), 10);
  cairo_new_path(cr);
  // From 1.1 to 1.45 times kPi is the upper left part of the arch, so the shine falls on the same
  // side as on the other marks.
  cairo_arc(cr, 0, -12, 24, kPi * 1.1, kPi * 1.45);
  Stroke(cr, Hex(0xFFFFFF, 0.8), 3);
  RoundedRect(cr, -38, -2, 76, 56, 12);
  SourceVertical(cr, -2, 54, Hex(0xFFE27A), Hex(0xE39E16));
  FillStroke(cr, outline, 5);
  Circle(cr, 0, 20, 8);
  SetColor(cr, outline);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -4, 22);
  cairo_line_to(cr, -6, 38);
  cairo_line_to(cr, 6, 38);
  cairo_line_to(cr, 4, 22);
  cairo_close_path(cr);
  cairo_fill(cr);
  Gloss(cr, -14, 8, 16, 5, 0.6);
}

// Takes no position or size: the numbers are pixels of the 64 by 64 sprite that AddUi registers.
// Radius 26 plus half of the 4 wide ring reaches 28 from x 32, so the disc spans 4 to 60.
void PaintBadge(cairo_t* cr) {
  SoftShadow(cr, 32, 36, 28, 26, 0.3);
  Circle(cr, 32, 31, 26);
  SourceBall(cr, 32, 31, 26, Hex(0xFF8A8A), Hex(0xF03A3A), Hex(0xB01624));
  FillStroke(cr, Hex(0xFFFFFF), 4);
  CenteredText(cr, "!", 32, 32, 34, Hex(0xFFFFFF));
}

void PaintHand(cairo_t* cr) {
  // A cartoon hand pointing up and to the left; the fingertip is near the top-left corner.
  cairo_save(cr);
  // Cairo applies the last call to the points first, so the hand is rotated, then scaled, then
  // moved to (90, 92). The finger's top, about (-3, -70) in the numbers below, lands near (68,
  // 39), which is why the tap marks further down are centred on (66, 34).
  cairo_translate(cr, 90, 92);
  cairo_scale(cr, 0.82, 0.82);
  cairo_rotate(cr, -0.35);
  const Rgb skin = Hex(0xFFE2C6), shade = Hex(0xF2B98F), outline = Hex(0x5A3420);
  // Cuff.
  RoundedRect(cr, -30, 44, 62, 30, 10);
  SourceVertical(cr, 44, 74, Hex(0x7FC8FF), Hex(0x3B8BE0));
  FillStroke(cr, outline, 5);
  // Palm with curled fingers.
  cairo_new_path(cr);
  cairo_move_to(cr, -26, 48);
  cairo_curve_to(cr, -34, 26, -34, 0, -22, -6);
  cairo_line_to(cr, -14, -6);
  cairo_line_to(cr, -14, -58);
  // The rounded fingertip. Both control points are at y -74 and the ends at -58, so the curve
  // itself peaks three quarters of the way up, at -70.
  cairo_curve_to(cr, -14, -74, 8, -74, 8, -58);
  cairo_line_to(cr, 8, -10);
  cairo_curve_to(cr, 16, -16, 26, -12, 26, -4);
  cairo_curve_to(cr, 36, -8, 42, 0, 40, 8);
  cairo_curve_to(cr, 48, 8, 50, 20, 44, 26);
  cairo_curve_to(cr, 42, 40, 36, 48, 28, 48);
  cairo_close_path(cr);
  SourceVertical(cr, -70, 48, skin, shade);
  FillStroke(cr, outline, 5);
  // The creases between the curled fingers. No cairo_new_path starts them, so the path must be
  // empty here, or whatever was left in it would be stroked as well.
  cairo_move_to(cr, 8, -8);
  cairo_curve_to(cr, 10, 2, 10, 6, 8, 10);
  cairo_move_to(cr, 26, -4);
  cairo_curve_to(cr, 28, 4, 28, 8, 26, 12);
  cairo_move_to(cr, 40, 8);
  cairo_curve_to(cr, 42, 14, 42, 18, 40, 22);
  Stroke(cr, WithAlpha(outline, 0.6), 3.5);
  // Thumb across the palm.
  cairo_new_path(cr);
  cairo_move_to(cr, -24, 16);
  cairo_curve_to(cr, -10, 10, 8, 14, 12, 24);
  Stroke(cr, WithAlpha(outline, 0.7), 4);
  Gloss(cr, -4, -50, 5, 10, 0.6);
  cairo_restore(cr);
  // Tap marks by the fingertip.
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi * 0.85 + i * kPi * 0.35;
    cairo_move_to(cr, 66 + std::cos(a) * 17, 34 + std::sin(a) * 17);
    cairo_line_to(cr, 66 + std::cos(a) * 28, 34 + std::sin(a) * 28);
  }
  Stroke(cr, Hex(0x5A3420), 9);
  // The rays are built again because the dark stroke used up the path. Any change to the angles or
  // radii has to be made in both loops, or the white cores leave their dark borders.
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi * 0.85 + i * kPi * 0.35;
    cairo_move_to(cr, 66 + std::cos(a) * 17, 34 + std::sin(a) * 17);
    cairo_line_to(cr, 66 + std::cos(a) * 28, 34 + std::sin(a) * 28);
  }
  Stroke(cr, Hex(0xFFFFFF), 5);
}

// A price-tag shape in a 200 by 90 sprite: rounded corners on the right and a point on the left at
// (6, 43), halfway between the top edge at 10 and the bottom edge at 76. The hole is a white disc
// painted on top, not an opening.
void PaintFull(cairo_t* cr) {
  SoftShadow(cr, 100, 80, 90, 10, 0.25);
  cairo_new_path(cr);
  cairo_move_to(cr, 34, 10);
  cairo_line_to(cr, 180, 10);
  // Each arc starts where the line before it ended: centre (180, 24) with radius 14 begins at
  // (180, 10) and ends at (194, 24). Cairo joins any gap with a straight line, so a mismatch would
  // show as a notch.
  cairo_arc(cr, 180, 24, 14, -kPi / 2, 0);
  cairo_line_to(cr, 194, 62);
  cairo_arc(cr, 180, 62, 14, 0, kPi / 2);
  cairo_line_to(cr, 34, 76);
  cairo_line_to(cr, 6, 43);
  cairo_close_path(cr);
  SourceVertical(cr, 10, 76, Hex(0xFF6B6B), Hex(0xD42A3A));
  FillStroke(cr, Hex(0x6E1020), 5);
  Circle(cr, 30, 43, 7);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, Hex(0x6E1020), 3);
  CenteredText(cr, "FULL", 114, 44, 38, Hex(0xFFFFFF), Hex(0x6E1020), 5);
  Gloss(cr, 110, 20, 64, 6, 0.4);
}

// The high-contrast versions: black with a white ring and white marks, readable on any ground.
void PaintBadgeContrast(cairo_t* cr) {
  SoftShadow(cr, 32, 36, 29, 27, 0.3);
  Circle(cr, 32, 31, 27);
  SourceBall(cr, 32, 31, 27, Hex(0x3A3A3A), Hex(0x000000), Hex(0x000000));
  FillStroke(cr, Hex(0xFFFFFF), 5);
  CenteredText(cr, "!", 32, 32, 38, Hex(0xFFFFFF));
}

// Repeats the outline of PaintFull point for point, so the two pictures can stand in for each
// other without a shift. Change the shape in both. There is no shadow, gloss or text outline here,
// and the word is 40 high instead of 38.
void PaintFullContrast(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 34, 10);
  cairo_line_to(cr, 180, 10);
  cairo_arc(cr, 180, 24, 14, -kPi / 2, 0);
  cairo_line_to(cr, 194, 62);
  cairo_arc(cr, 180, 62, 14, 0, kPi / 2);
  cairo_line_to(cr, 34, 76);
  cairo_line_to(cr, 6, 43);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x000000));
  FillStroke(cr, Hex(0xFFFFFF), 5);
  Circle(cr, 30, 43, 7);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  CenteredText(cr, "FULL", 114, 44, 40, Hex(0xFFFFFF));
}

void PaintRing(cairo_t* cr) {
  SoftShadow(cr, 128, 134, 122, 118, 0.2);
  Circle(cr, 128, 128, 112);
  // The dark circle is stroked 34 wide and the light one 26 wide on the same radius, which leaves
  // a 4 unit dark rim inside and outside the light band.
  cairo_set_line_width(cr, 34);
  SetColor(cr, Hex(0x3A2A4A));
  cairo_stroke(cr);
  Circle(cr, 128, 128, 112);
  cairo_set_line_width(cr, 26);
  // The gradient runs from 16 to 240, the top and bottom of the 112 radius circle about y 128.
  // cairo_set_source takes its own reference, so the destroy below only gives up the one held
  // here.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 16, 0, 240);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.9, 0.97);
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  cairo_arc(cr, 128, 128, 118, kPi * 1.1, kPi * 1.45);
  Stroke(cr, Hex(0xFFFFFF, 0.9), 5);
}

// The w and h here repeat the size given for "panel" in AddUi and must change with it. Layers go
// from the outside in, each rectangle smaller than the one under it.
void PaintPanel(cairo_t* cr) {
  const double w = 920, h = 1200;
  // Shadow: a few widening translucent layers.
  for (int i = 0; i < 6; ++i) {
    // Each layer is 2 units wider on both sides and 1 unit lower than the last: the first spans x
    // 20 to 900, the sixth 10 to 910. All six overlap in the middle, where six times 0.07 builds
    // up to about 0.35, and fewer overlap towards the rim, so the edge fades.
    RoundedRect(cr, 20 - i * 2, 34 - i, w - 40 + i * 4, h - 46 + i * 2, 64 + i * 2);
    cairo_set_source_rgba(cr, 0.15, 0.1, 0.2, 0.07);
    cairo_fill(cr);
  }
  // A brown slab whose bottom is at 1172, under a face that ends at 1162. The strip left showing,
  // less half of the face's outline, gives the panel its thickness.
  RoundedRect(cr, 16, 12, w - 32, h - 40, 64);
  SetColor(cr, Hex(0xC98A4B));
  cairo_fill(cr);
  RoundedRect(cr, 16, 10, w - 32, h - 48, 64);
  SourceVertical(cr, 10, h - 38, Hex(0xFFE8B5), Hex(0xF6C97E));
  FillStroke(cr, Hex(0x7A4A20), 8);
  RoundedRect(cr, 40, 34, w - 80, h - 100, 44);
  SourceVertical(cr, 34, h - 66, Hex(0xFFFDF5), Hex(0xFFF3DA));
  FillStroke(cr, Hex(0xE7C48A), 5);
  // Stitching inside the border.
  RoundedRect(cr, 56, 50, w - 112, h - 132, 34);
  const double dash[] = {14, 12};
  // Dashes of 14 with gaps of 12. The dash pattern belongs to the context and not to the path, so
  // it is switched off again after the stroke; otherwise later outlines on this context would be
  // broken too.
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, Hex(0xF0D6A6), 3);
  cairo_set_dash(cr, nullptr, 0, 0);
  Gloss(cr, w / 2, 26, w / 2 - 80, 10, 0.6);
}

// The corner radius is half the height, 38 for a height of 76, so the ends are half circles. AddUi
// passes colours with alpha 0.8 and 0.85, so the shadow and the background show through the body.
void PaintPill(cairo_t* cr, const Rgb& light, const Rgb& dark) {
  const double w = 360, h = 96;
  SoftShadow(cr, w / 2, h - 12, w / 2 - 10, 14, 0.25);
  RoundedRect(cr, 6, 8, w - 12, h - 20, (h - 20) / 2);
  SourceVertical(cr, 8, h - 12, light, dark);
  FillStroke(cr, Hex(0xFFFFFF, 0.9), 5);
  RoundedRect(cr, 20, 14, w - 40, 20, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
}

// The empty track and the filled bar use the same outer rectangle in sprites of the same size, so
// one lies exactly over the other. The shading differs: the bar has a shine near its top, while
// the track is darker above with a faint light line below, which makes it look hollow.
void PaintSlider(cairo_t* cr, bool fill) {
  const double w = 600, h = 48;
  RoundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
  if (fill) {
    SourceVertical(cr, 3, h - 3, Hex(0x9BF06A), Hex(0x3FB83A));
    FillStroke(cr, Hex(0x24701F), 4);
    RoundedRect(cr, 16, 8, w - 32, 12, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
  } else {
    SourceVertical(cr, 3, h - 3, Hex(0x5A4A6A), Hex(0x806E92));
    FillStroke(cr, Hex(0x2E2340), 4);
    RoundedRect(cr, 12, h - 16, w - 24, 6, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
    cairo_fill(cr);
  }
}

void PaintConfetti(cairo_t* cr) {
  // The seed is a constant and the generator belongs to this call, so the scatter doesn't depend
  // on what was painted before.
  Rand rng(77);
  const Rgb colors[] = {Hex(0xFF5A6E), Hex(0xFFD23F), Hex(0x4FC3F7), Hex(0x7BE08A), Hex(0xB07BFF), Hex(0xFF9F43)};
  for (int i = 0; i < 34; ++i) {
    // The declarations run from left to right, so each piece takes three draws in the order x, y,
    // angle. Adding or swapping a draw rearranges the later pieces too. Centres stay 20 units from
    // the edges, more than the longest piece reaches from its centre, so nothing is cut off.
    const double x = rng.Uniform(20, 236), y = rng.Uniform(20, 236), a = rng.Uniform(0, kPi);
    const Rgb c = colors[i % 6];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    // Colour goes by i % 6 and shape by i % 4, so the pairs repeat after 12 pieces. Even numbers
    // give the first, third and fifth colours to bars and stars; odd ones give the rest to dots
    // and streamers.
    switch (i % 4) {
      case 0: RoundedRect(cr, -9, -4, 18, 8, 2); break;
      case 1: Circle(cr, 0, 0, 5); break;
      case 2: StarPath(cr, 0, 0, 8, 3.5, 5, 0, 0.2); break;
      default:
        // The streamer is an open curve, so it is stroked and must not reach the shared fill below
        // the switch. Leaving by continue also skips the shared cairo_restore, which is why this
        // case calls its own. Without it the saved states would pile up and the next piece would
        // start moved and rotated.
        cairo_new_path(cr);
        cairo_move_to(cr, -10, 0);
        cairo_curve_to(cr, -5, -8, 0, 8, 5, 0);
        cairo_curve_to(cr, 8, -5, 10, -2, 12, 0);
        SetColor(cr, c);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
        continue;
    }
    SourceVertical(cr, -8, 8, Lighter(c, 0.3), Darker(c, 0.1));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// ---- Buttons ---------------------------------------------------------------------------------

struct Tone {
  Rgb light, base, dark, outline;
};

const Tone kOrange{Hex(0xFFD36B), Hex(0xFFA62B), Hex(0xD9771A), Hex(0x7A3D08)};
const Tone kGreen{Hex(0xA6F27A), Hex(0x5CCB3C), Hex(0x3A9A26), Hex(0x1F5A14)};
const Tone kBlue{Hex(0x8FD8FF), Hex(0x3C9CF0), Hex(0x2470C8), Hex(0x163E7A)};
const Tone kGrey{Hex(0xE6E9EE), Hex(0xB9BFC8), Hex(0x8C939E), Hex(0x444A55)};
const Tone kPurple{Hex(0xD7B4FF), Hex(0xA874F0), Hex(0x7A4CC8), Hex(0x3E2470)};
const Tone kPink{Hex(0xFFB8D6), Hex(0xFF7AB0), Hex(0xD94D8A), Hex(0x6E1E44)};
const Tone kTeal{Hex(0x9BF0E4), Hex(0x3CCBB8), Hex(0x22998A), Hex(0x12524A)};
const Tone kRed{Hex(0xFF9A9A), Hex(0xF04848), Hex(0xC02030), Hex(0x5E0E18)};

// A chunky rounded button: a darker base gives it depth, a gloss band gives it shine.
void ButtonBase(cairo_t* cr, double x, double y, double w, double h, double r, const Tone& t) {
  SoftShadow(cr, x + w / 2, y + h - 2, w / 2, 10, 0.3);
  // The slab ends at y + h and the face at y + h - 12, so 12 units of the dark shade stay visible
  // below. For the square button, y 10 and h 180, the slab runs from 18 to 190 and the face from
  // 10 to 178. The slab has to be painted first.
  RoundedRect(cr, x, y + 8, w, h - 8, r);
  SetColor(cr, t.dark);
  FillStroke(cr, t.outline, 5);
  RoundedRect(cr, x, y, w, h - 12, r);
  SourceVertical(cr, y, y + h - 12, t.light, t.base);
  FillStroke(cr, t.outline, 5);
  // The shine covers 36 percent of the face's height, about 60 of 168 units on a square button,
  // and is inset by 12 on each side. A button must therefore be well over 24 wide.
  RoundedRect(cr, x + 12, y + 7, w - 24, (h - 12) * 0.36, r * 0.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

void IconShop(cairo_t* cr) {
  const Rgb ol = Hex(0x5A2E10);
  RoundedRect(cr, -36, -6, 72, 50, 6);
  SourceVertical(cr, -6, 44, Hex(0xFFF3DA), Hex(0xF2D4A0));
  FillStroke(cr, ol, 5);
  RoundedRect(cr, -10, 8, 22, 36, 4);
  SourceVertical(cr, 8, 44, Hex(0xB57A45), Hex(0x8A5428));
  FillStroke(cr, ol, 4);
  RoundedRect(cr, -30, 6, 16, 16, 3);
  SetColor(cr, Hex(0x9FE0FF));
  FillStroke(cr, ol, 3.5);
  RoundedRect(cr, 18, 6, 14, 16, 3);
  SetColor(cr, Hex(0x9FE0FF));
  FillStroke(cr, ol, 3.5);
  // Striped, scalloped awning.
  for (int i = 0; i < 5; ++i) {
    // Five stripes of 17.6 fill 88 units, from -44 to 44. Each narrows a little at its top left,
    // and the half circle from 0 to kPi hangs below y -12 because y grows downward. Red falls on
    // the even stripes, so both ends are red.
    const double x0 = -44 + i * 17.6;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 4, -40);
    cairo_line_to(cr, x0 + 21.6 - 4 + 0.01, -40);
    cairo_line_to(cr, x0 + 17.6, -12);
    cairo_arc(cr, x0 + 8.8, -12, 8.8, 0, kPi);
    cairo_close_path(cr);
    SetColor(cr, i % 2 == 0 ? Hex(0xF04848) : Hex(0xFFFFFF));
    FillStroke(cr, ol, 4);
  }
  // The bar comes last because it covers y -48 to -36 and so hides the stripes' uneven tops at y
  // -40.
  RoundedRect(cr, -40, -48, 80, 12, 5);
  SetColor(cr, Hex(0xF04848));
  FillStroke(cr, ol, 4);
}

void IconTrophy(cairo_t* cr) {
  const Rgb ol = Hex(0x7A4A06);
  // The two handles are full rings centred 30 units to either side. The cup is painted afterwards
  // and hides their inner parts, leaving the outer loops.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, side * 30, -22, 14, 0, 2 * kPi);
    Stroke(cr, ol, 12);
    cairo_new_path(cr);
    cairo_arc(cr, side * 30, -22, 14, 0, 2 * kPi);
    Stroke(cr, Hex(0xFFD451), 5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -34, -44);
  cairo_line_to(cr, 34, -44);
  cairo_curve_to(cr, 34, -6, 20, 10, 0, 12);
  cairo_curve_to(cr, -20, 10, -34, -6, -34, -44);
  cairo_close_path(cr);
  SourceVertical(cr, -44, 12, Hex(0xFFF1A0), Hex(0xE9A41E));
  FillStroke(cr, ol, 5);
  RoundedRect(cr, -8, 10, 16, 18, 3);
  SetColor(cr, Hex(0xE9A41E));
  FillStroke(cr, ol, 4);
  RoundedRect(cr, -28, 26, 56, 18, 5);
  SourceVertical(cr, 26, 44, Hex(0xB57A45), Hex(0x7A4A20));
  FillStroke(cr, ol, 4.5);
  StarPath(cr, 0, -22, 14, 6, 5, 0, 0.3);
  SetColor(cr, Hex(0xFFFFFF, 0.85));
  cairo_fill(cr);
  Gloss(cr, -16, -36, 8, 5, 0.7);
}

// Leaves a closed gear outline centred on the origin as the current path, without painting it.
// Each tooth takes four points, two on radius r and two on r - depth. The first cairo_line_to
// after cairo_new_path acts as a move, so the loop needs no special first point.
void GearPath(cairo_t* cr, double r, double depth, int teeth) {
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * kPi / (teeth * 4);
    const double rr = (i % 4 < 2) ? r : r - depth;
    // Moves the two points of each flat 0.05 closer together, which shortens tips and gaps and
    // slopes the sides. With 8 teeth the points are 0.196 radians apart, so a tip runs from 0.05
    // to 0.146. From 16 teeth up the step is under 0.1 and the pairs would swap places.
    const double aa = a + ((i % 4 == 1 || i % 4 == 3) ? -0.05 : 0.05);
    cairo_line_to(cr, std::cos(aa) * rr, std::sin(aa) * rr);
  }
  cairo_close_path(cr);
}

void IconGear(cairo_t* cr) {
  GearPath(cr, 44, 12, 8);
  // Starts a separate subpath for the axle hole. Without it cairo would draw a line from the
  // gear's outline to the start of the circle.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 14, 2 * kPi, 0);
  SourceVertical(cr, -44, 44, Hex(0xF2F5F9), Hex(0xA4ADBB));
  // With the even-odd rule the area inside both outlines counts as outside, so the 14 unit hole
  // stays open and the button shows through. The rule stays set on the context, so it goes back to
  // winding before other shapes are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillStroke(cr, Hex(0x353C48), 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Circle(cr, 0, 0, 24);
  Stroke(cr, Hex(0x8E98A8, 0.8), 3);
  Gloss(cr, -12, -24, 12, 6, 0.6);
}

// The shape scales with s but the outline stays 5 wide. The point is 30 * s above (cx, cy) and the
// foot 28 * s below: for IconUpgrade, at y -14 with s 1.05, that is -45.5 to 15.4.
void UpArrow(cairo_t* cr, double cx, double cy, double s, const Rgb& light, const Rgb& dark, const Rgb& ol) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 30 * s);
  cairo_line_to(cr, cx + 28 * s, cy);
  cairo_line_to(cr, cx + 12 * s, cy);
  cairo_line_to(cr, cx + 12 * s, cy + 28 * s);
  cairo_line_to(cr, cx - 12 * s, cy + 28 * s);
  cairo_line_to(cr, cx - 12 * s, cy);
  cairo_line_to(cr, cx - 28 * s, cy);
  cairo_close_path(cr);
  SourceVertical(cr, cy - 30 * s, cy + 28 * s, light, dark);
  FillStroke(cr, ol, 5);
}

void IconUpgrade(cairo_t* cr) {
  PaintCardboardBox(cr, -6, 12, 96);
  UpArrow(cr, 26, -14, 1.05, Hex(0xA6F27A), Hex(0x3A9A26), Hex(0x1F5A14));
}

void IconDoubleMoney(cairo_t* cr) {
  PaintCoin(cr, -10, -4, 38);
  cairo_save(cr);
  // The label is drawn about its own centre so that the plate, its gradient and the text tilt
  // together. The save and restore keep the tilt from reaching anything else on the context.
  cairo_translate(cr, 22, 26);
  cairo_rotate(cr, -0.15);
  RoundedRect(cr, -26, -18, 52, 36, 14);
  SourceVertical(cr, -18, 18, Hex(0xFF7A7A), Hex(0xD42A3A));
  FillStroke(cr, Hex(0xFFFFFF), 4);
  CenteredText(cr, "x2", 0, 0, 28, Hex(0xFFFFFF), Hex(0x6E1020), 4);
  cairo_restore(cr);
}

void IconAlbum(cairo_t* cr) {
  const Rgb ol = Hex(0x3E2470);
  // The white rectangle has the same size as the cover but lies 6 units further right and down.
  // Only its right and bottom edges stay visible, and they read as pages.
  RoundedRect(cr, -34, -40, 72, 86, 8);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 5);
  RoundedRect(cr, -40, -46, 72, 86, 8);
  SourceVertical(cr, -46, 40, Hex(0xFF9FC8), Hex(0xE0508E));
  FillStroke(cr, ol, 5);
  cairo_rectangle(cr, -40, -44, 12, 82);
  SetColor(cr, Hex(0xC43A78));
  cairo_fill(cr);
  // A paw print on the cover.
  Ellipse(cr, 6, 4, 13, 11);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // Four toes at angles of -0.825, -0.275, 0.275 and 0.825 radians from straight up. A fill clears
  // the path but keeps the source, so they stay white without setting the colour again.
  for (int i = 0; i < 4; ++i) {
    const double a = -kPi / 2 + (i - 1.5) * 0.55;
    Ellipse(cr, 6 + std::cos(a) * 22, 2 + std::sin(a) * 20, 5.5, 6.5);
    cairo_fill(cr);
  }
}

void IconShare(cairo_t* cr) {
  const Rgb ol = Hex(0x163E7A);
  // A tray with an arrow curving out of it.
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -4);
  cairo_line_to(cr, -40, 40);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, 40, 14);
  // The dark and white strokes need the same four points, so edit both lists together. The right
  // wall stops at y 14 while the left one reaches -4, which leaves the arrow room to come out.
  Stroke(cr, ol, 18);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -4);
  cairo_line_to(cr, -40, 40);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, 40, 14);
  Stroke(cr, Hex(0xFFFFFF), 9);
  cairo_new_path(cr);
  cairo_move_to(cr, -18, 22);
  cairo_curve_to(cr, -18, -12, 2, -24, 18, -24);
  cairo_line_to(cr, 18, -42);
  cairo_line_to(cr, 48, -16);
  cairo_line_to(cr, 18, 10);
  cairo_line_to(cr, 18, -6);
  cairo_curve_to(cr, 4, -6, -10, 2, -18, 22);
  cairo_close_path(cr);
  SourceVertical(cr, -42, 22, Hex(0xFFE27A), Hex(0xFFA62B));
  FillStroke(cr, ol, 5);
}

// Flips UpArrow upside down instead of having its own outline. The flip turns the gradient over
// too, so the dark green is passed as light and the light green as dark; on screen the arrow is
// still lighter at the top.
void DownArrow(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, -1);
  UpArrow(cr, 0, 0, s, Hex(0x3A9A26), Hex(0xA6F27A), Hex(0x1F5A14));
  cairo_restore(cr);
}

void IconSpawn(cairo_t* cr) {
  PaintCardboardBox(cr, 0, 18, 92);
  // The arrow is painted over the box. With s 0.75 and centre -30 its foot is at -51 and its point
  // at -7.5.
  DownArrow(cr, 0, -30, 0.75);
}

void IconSpeed(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 10, -48);
  cairo_line_to(cr, -30, 6);
  cairo_line_to(cr, -4, 6);
  cairo_line_to(cr, -14, 48);
  cairo_line_to(cr, 32, -10);
  cairo_line_to(cr, 6, -10);
  cairo_close_path(cr);
  SourceVertical(cr, -48, 48, Hex(0xFFF6A8), Hex(0xFFB21A));
  FillStroke(cr, Hex(0x7A3D08), 5);
  // The streaks all start at x -46 and end at -32, -35 and -38, each 3 units shorter than the one
  // above. They share one path and one stroke.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -46, -16 + i * 16);
    cairo_line_to(cr, -32 - i * 3, -16 + i * 16);
  }
  Stroke(cr, Hex(0xFFFFFF), 5);
}

void IconMoney(cairo_t* cr) {
  // A money bag with a coin.
  const Rgb ol = Hex(0x5A3A10);
  cairo_new_path(cr);
  cairo_move_to(cr, -12, -30);
  cairo_curve_to(cr, -44, -10, -48, 40, -10, 44);
  cairo_line_to(cr, 18, 44);
  cairo_curve_to(cr, 52, 40, 46, -10, 14, -30);
  cairo_close_path(cr);
  SourceVertical(cr, -30, 44, Hex(0xF0D29A), Hex(0xC9954E));
  FillStroke(cr, ol, 5);
  // The gathered neck goes over the bag's top edge, then the red tie covers the seam at y -30
  // where the two meet. The coin is last so that it lies in front of the bag.
  cairo_new_path(cr);
  cairo_move_to(cr, -14, -30);
  cairo_line_to(cr, -22, -46);
  cairo_curve_to(cr, -8, -40, 8, -40, 22, -46);
  cairo_line_to(cr, 16, -30);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xE7BE78));
  FillStroke(cr, ol, 4.5);
  cairo_move_to(cr, -16, -30);
  cairo_line_to(cr, 18, -30);
  Stroke(cr, Hex(0xD42A3A), 6);
  CenteredText(cr, "$", 2, 12, 40, Hex(0xFFD451), ol, 5);
  PaintCoin(cr, 34, 30, 16);
}

void IconOpenAll(cairo_t* cr) {
  // An open box with light and sparkles bursting out.
  cairo_save(cr);
  // Five light wedges fan out from the origin, 0.38 radians apart and 0.24 wide, so gaps remain
  // between them. They come before the box, whose top edge is at y 0 and covers the point where
  // they meet.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + (i - 2) * 0.38;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - 0.12) * 56, std::sin(a - 0.12) * 56);
    cairo_line_to(cr, std::cos(a + 0.12) * 56, std::sin(a + 0.12) * 56);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.95, 0.55, 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  const Rgb ol = Hex(0x6B3F18);
  RoundedRect(cr, -34, 0, 68, 44, 6);
  SourceVertical(cr, 0, 44, Hex(0xE9B978), Hex(0xC98A4B));
  FillStroke(cr, ol, 5);
  // One set of numbers makes both flaps: multiplying x by side mirrors it for the left. The y
  // values need no change.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 34, 0);
    cairo_line_to(cr, side * 50, -16);
    cairo_line_to(cr, side * 22, -16);
    cairo_line_to(cr, side * 4, 0);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF6D29C));
    FillStroke(cr, ol, 4.5);
  }
  Sparkle(cr, -20, -38, 10, Hex(0xFFFFFF));
  Sparkle(cr, 18, -46, 8, Hex(0xFFFFFF));
  Sparkle(cr, 2, -26, 6, Hex(0xFFFFFF));
}

void IconMerge(cairo_t* cr) {
  // Two hearts flowing into one.
  auto heart = [&](double cx, double cy, double s, const Rgb& a, const Rgb& b) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + 18 * s);
    cairo_curve_to(cr, cx - 30 * s, cy - 2 * s, cx - 18 * s, cy - 26 * s, cx, cy - 12 * s);
    cairo_curve_to(cr, cx + 18 * s, cy - 26 * s, cx + 30 * s, cy - 2 * s, cx, cy + 18 * s);
    cairo_close_path(cr);
    SourceVertical(cr, cy - 22 * s, cy + 18 * s, a, b);
    FillStroke(cr, Hex(0x6E1E44), 4.5);
  };
  heart(-26, -22, 0.75, Hex(0xFFB8D6), Hex(0xFF7AB0));
  heart(26, -22, 0.75, Hex(0xFFB8D6), Hex(0xFF7AB0));
  cairo_new_path(cr);
  cairo_move_to(cr, -22, -2);
  cairo_curve_to(cr, -18, 8, -8, 10, -4, 14);
  cairo_move_to(cr, 22, -2);
  cairo_curve_to(cr, 18, 8, 8, 10, 4, 14);
  Stroke(cr, Hex(0xFFFFFF), 5);
  // The big heart is last. Its notch comes out at 26 - 12 * 1.05, about 13.4, so it meets the two
  // white lines that end at y 14.
  heart(0, 26, 1.05, Hex(0xFF9A9A), Hex(0xF04848));
  Sparkle(cr, 30, 22, 8, Hex(0xFFFFFF));
}

// A disc behind the boost icons.
void IconDisc(cairo_t* cr, const Tone& t) {
  Circle(cr, 0, 0, 48);
  SourceBall(cr, 0, 0, 48, t.light, t.base, t.dark);
  FillStroke(cr, t.outline, 4);
  Circle(cr, 0, 0, 41);
  Stroke(cr, Hex(0xFFFFFF, 0.45), 3);
}

// Paints `icon` (placed like the button icons) without its colour and faded, as on a button that
// cannot be used yet. The grey is worked out per pixel so transparent parts stay transparent.
void PaintGreyedIcon(cairo_t* cr, int w, int h, void (*icon)(cairo_t*)) {
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* lc = cairo_create(layer);
  {
    Place p(lc, 100, 92, 128);
    icon(lc);
  }
  cairo_destroy(lc);
  // Cairo may still hold drawing that has not reached memory, so the surface is flushed before its
  // pixels are read. After they are written, cairo_surface_mark_dirty tells cairo that they
  // changed behind its back.
  cairo_surface_flush(layer);
  unsigned char* data = cairo_image_surface_get_data(layer);
  const int stride = cairo_image_surface_get_stride(layer);
  for (int y = 0; y < h; ++y) {
    // Rows are found by the stride, which may be larger than w * 4. Each ARGB32 pixel is a 32-bit
    // word in the machine's own byte order, so taking it apart with shifts works for either order.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t px = row[x];
      const std::uint32_t a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      // The weights 77, 150 and 29 add up to 256, so the shift by 8 keeps white at 255, and opaque
      // red, 255 * 77 / 256, becomes 76. The result can't exceed the largest of the three
      // channels, and so not alpha either, which premultiplied pixels require.
      const std::uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;  // premultiplied stays premultiplied
      row[x] = (a << 24) | (l << 16) | (l << 8) | l;
    }
  }
  cairo_surface_mark_dirty(layer);
  // The layer is placed at the origin of cr, so it follows whatever transform cr has. The context
  // holds its own reference to the surface, so it can be released right after painting.
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint_with_alpha(cr, 0.7);
  cairo_surface_destroy(layer);
}

// Builds the description of a 200 by 200 button and paints nothing yet. The lambda copies the
// tone, the function pointer and the flag, so it can run after this call has returned. A locked
// button ignores its tone and uses kGrey, with the faded icon and then the padlock on top at the
// lower right.
Sprite SquareButton(const std::string& name, const Tone& tone, void (*icon)(cairo_t*), bool locked = false) {
  return {name, 200, 200, [tone, icon, locked](cairo_t* cr) {
            ButtonBase(cr, 10, 10, 180, 180, 40, locked ? kGrey : tone);
            if (locked) {
              PaintGreyedIcon(cr, 200, 200, icon);
              PaintLockAt(cr, 142, 134, 76);
            } else {
              Place p(cr, 100, 92, 128);
              icon(cr);
            }
          }};
}

// A plain button base with 10 units free at the sides and 8 above and below. It has no icon or
// text of its own.
Sprite WideButton(const std::string& name, const Tone& tone) {
  return {name, 400, 140, [tone](cairo_t* cr) { ButtonBase(cr, 10, 8, 380, 124, 44, tone); }};
}

Sprite IconSprite(const std::string& name, const Tone& tone, void (*icon)(cairo_t*)) {
  return {name, 160, 160, [tone, icon](cairo_t* cr) {
            SoftShadow(cr, 80, 146, 62, 10, 0.3);
            Place p(cr, 80, 78, 144);
            IconDisc(cr, tone);
            // Shrinks the icon only, since the disc is already painted. An icon reaching 50 units
            // from the centre then reaches 36, inside the disc's pale ring at 41; even the 56 unit
            // rays of IconOpenAll come to about 40.
            cairo_scale(cr, 0.72, 0.72);
            icon(cr);
          }};
}

void PaintCloseButton(cairo_t* cr) {
  SoftShadow(cr, 60, 108, 46, 8, 0.3);
  Circle(cr, 60, 60, 50);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The red ball has radius 44 and sits 2 units above the centre of the white disc of radius 50.
  // The white border is therefore 4 units at the top and 8 at the bottom, before the outline takes
  // its share.
  Circle(cr, 60, 58, 44);
  SourceBall(cr, 60, 58, 44, kRed.light, kRed.base, kRed.dark);
  FillStroke(cr, kRed.outline, 5);
  cairo_move_to(cr, 42, 40);
  cairo_line_to(cr, 78, 76);
  cairo_move_to(cr, 78, 40);
  cairo_line_to(cr, 42, 76);
  Stroke(cr, kRed.outline, 18);
  cairo_move_to(cr, 42, 40);
  cairo_line_to(cr, 78, 76);
  cairo_move_to(cr, 78, 40);
  cairo_line_to(cr, 42, 76);
  Stroke(cr, Hex(0xFFFFFF), 10);
  Gloss(cr, 48, 30, 18, 8, 0.5);
}


void IconGift(cairo_t* cr) {
  const Rgb ol = Hex(0x6E1020);
  RoundedRect(cr, -42, -8, 84, 56, 8);
  SourceVertical(cr, -8, 48, Hex(0xFF8A8A), Hex(0xD4283B));
  FillStroke(cr, ol, 6);
  // The lid overhangs the box by 8 units on each side and reaches 4 units below its top edge,
  // hiding the join. The ribbon runs over both, from -26 to 48, so it has to follow them.
  RoundedRect(cr, -50, -26, 100, 22, 6);
  SourceVertical(cr, -26, -4, Hex(0xFF9A9A), Hex(0xE0404F));
  FillStroke(cr, ol, 6);
  cairo_rectangle(cr, -9, -26, 18, 74);
  SourceVertical(cr, -26, 48, Hex(0xFFF1A0), Hex(0xF0A81C));
  FillStroke(cr, Hex(0x8A5208), 4);
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, side * 20, -38, 18, 12);
    SourceVertical(cr, -50, -26, Hex(0xFFF1A0), Hex(0xF0A81C));
    FillStroke(cr, Hex(0x8A5208), 4);
  }
  Gloss(cr, -22, 6, 12, 6, 0.5);
}

void IconPlay(cairo_t* cr) {
  Circle(cr, 0, 0, 50);
  SourceVertical(cr, -50, 50, Hex(0xFFFFFF), Hex(0xDDE6F5));
  FillStroke(cr, Hex(0x163E7A), 6);
  cairo_new_path(cr);
  // The corners' x values, -14, 28 and -14, average to 0, so the triangle's centre of mass is on
  // the disc's centre. Centring its bounding box instead would make it look pushed to the left.
  cairo_move_to(cr, -14, -26);
  cairo_line_to(cr, 28, 0);
  cairo_line_to(cr, -14, 26);
  cairo_close_path(cr);
  SourceVertical(cr, -26, 26, Hex(0xFF8A8A), Hex(0xD4283B));
  FillStroke(cr, Hex(0x6E1020), 5);
}

// A slot-machine window: a deep frame with a light well, where a reel shows its pet.
void PaintSlotWindow(cairo_t* cr) {
  const double w = 340;
  SoftShadow(cr, w / 2, w - 14, w / 2 - 20, 14, 0.3);
  RoundedRect(cr, 8, 8, w - 16, w - 22, 44);
  SourceVertical(cr, 8, w - 14, Hex(0xB07CF0), Hex(0x5A2EA8));
  FillStroke(cr, Hex(0x2E1462), 6);
  RoundedRect(cr, 30, 30, w - 60, w - 66, 30);
  SourceVertical(cr, 30, w - 36, Hex(0xFFFFFF), Hex(0xE6DDF8));
  FillStroke(cr, Hex(0x3E2470), 4);
  // Rivets on the frame and a shine along its top.
  for (double x : {20.0, w - 20}) {
    for (double y : {20.0, w - 34}) {
      Circle(cr, x, y, 6);
      SourceBall(cr, x, y, 6, Hex(0xFFF3A0), Hex(0xFFC53A), Hex(0x8A5208));
      cairo_fill(cr);
    }
  }
  Gloss(cr, w / 2, 22, w / 2 - 60, 6, 0.5);
}

// A toaster with two slices popping up: the bread maker's button.
void IconToaster(cairo_t* cr) {
  const Rgb ol = Hex(0x4A2A12);
  // The slices reach down to y -4 and the body starts at -14, so painting the body second makes
  // them seem to stand inside it. The dark slot is then drawn on the body, just below its top
  // edge.
  for (double x : {-22.0, 4.0}) {
    RoundedRect(cr, x, -44, 24, 40, 8);
    SourceVertical(cr, -44, -4, Hex(0xF7D08A), Hex(0xC98A3E));
    FillStroke(cr, ol, 4);
  }
  RoundedRect(cr, -46, -14, 92, 58, 18);
  SourceVertical(cr, -14, 44, Hex(0xF4F7FB), Hex(0xAEB8C6));
  FillStroke(cr, ol, 5);
  RoundedRect(cr, -30, -10, 60, 8, 4);
  SetColor(cr, Hex(0x3A2A20));
  cairo_fill(cr);
  Circle(cr, 30, 22, 7);
  SourceBall(cr, 30, 22, 7, Hex(0xFF9A9A), Hex(0xF04848), Hex(0x8A1020));
  FillStroke(cr, ol, 3);
  Gloss(cr, -20, 4, 14, 5, 0.6);
}

// The picture of the game's own "house advert": a pet and a box on a sunny card.
void PaintHouseAdvert(cairo_t* cr) {
  const double w = 640, h = 400;
  RoundedRect(cr, 0, 0, w, h, 36);
  SourceVertical(cr, 0, h, Hex(0x8FD8FF), Hex(0xFFE8B5));
  cairo_fill(cr);
  // Twelve rays, 30 degrees apart, start at the sun's centre. They go into one stroke because the
  // white is translucent: stroked one by one they would build up to a bright spot where they
  // cross. The sun is painted next and covers that point.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, 120, 110);
    cairo_line_to(cr, 120 + std::cos(a) * 240, 110 + std::sin(a) * 240);
  }
  Stroke(cr, Hex(0xFFFFFF, 0.35), 18);
  Circle(cr, 120, 110, 56);
  SourceBall(cr, 120, 110, 56, Hex(0xFFF6C0), Hex(0xFFD34A), Hex(0xE0A020));
  cairo_fill(cr);
  // A wide ellipse makes the hill. Its centre is at y 360 and its radius 70, so the crest is at
  // 290, and it is wider than the card, so its ends lie outside the picture.
  Ellipse(cr, w / 2, h - 40, w / 2 + 20, 70);
  SourceVertical(cr, h - 110, h, Hex(0x7ED35A), Hex(0x3E9A2A));
  cairo_fill(cr);
  PaintCardboardBox(cr, 470, 250, 150);
  Sparkle(cr, 560, 120, 18, Hex(0xFFFFFF));
  Sparkle(cr, 400, 90, 12, Hex(0xFFFFFF));
}

void PaintGlow(cairo_t* cr) {
  // Fades from nearly opaque at radius 10, through half at about 95, to nothing at 200, the edge
  // of the 400 by 400 sprite. Beyond the last stop cairo keeps its colour, here fully clear, so
  // the corners stay empty and no square border shows.
  cairo_pattern_t* g = cairo_pattern_create_radial(200, 200, 10, 200, 200, 200);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.6, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.85, 0.3, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 12; ++i) {
    // Each ray is a thin triangle, 0.12 radians wide at radius 60 and ending in a point at 190, so
    // it stays inside the glow.
    double a = i * 3.14159265 / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, 200 + 60 * std::cos(a - 0.06), 200 + 60 * std::sin(a - 0.06));
    cairo_line_to(cr, 200 + 190 * std::cos(a), 200 + 190 * std::sin(a));
    cairo_line_to(cr, 200 + 60 * std::cos(a + 0.06), 200 + 60 * std::sin(a + 0.06));
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFF1A0, 0.35));
    cairo_fill(cr);
  }
}

void PaintRowPanel(cairo_t* cr) {
  // The shadow is the panel's own rectangle moved down by 8 units, so only a strip below the panel
  // remains visible.
  RoundedRect(cr, 8, 12, 884, 320, 40);
  SetColor(cr, Hex(0x3A2A78, 0.25));
  cairo_fill(cr);
  RoundedRect(cr, 8, 4, 884, 320, 40);
  SourceVertical(cr, 4, 324, Hex(0xB9A8FF), Hex(0x8C74E8));
  FillStroke(cr, Hex(0x4B3A9A), 8);
  RoundedRect(cr, 30, 22, 840, 120, 30);
  SetColor(cr, Hex(0xFFFFFF, 0.12));
  cairo_fill(cr);
}

void PaintQuestion(cairo_t* cr) {
  SoftShadow(cr, 128, 232, 80, 12, 0.25);
  Ellipse(cr, 128, 136, 88, 92);
  // The ball's light is centred at (110, 110), up and left of the body's centre (128, 136). The
  // shape itself comes only from the ellipse.
  SourceBall(cr, 110, 110, 96, Hex(0xE6E9EE), Hex(0xB9BFC8), Hex(0x8C939E));
  FillStroke(cr, Hex(0x444A55), 8);
  CenteredText(cr, "?", 128, 140, 120, Hex(0xFFFFFF), Hex(0x444A55), 8);
}

// The whole ball is coloured from base through Lighter and Darker, so a new wool needs only one
// colour in AddUi. The four strands are one arc repeated with its centre moved 14 right and 8 up
// each time.
void PaintWool(cairo_t* cr, const Rgb& base) {
  SoftShadow(cr, 48, 88, 34, 6, 0.25);
  Circle(cr, 48, 48, 38);
  SourceBall(cr, 38, 36, 40, Lighter(base, 0.45), base, Darker(base, 0.35));
  FillStroke(cr, Darker(base, 0.55), 4);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 48 - 30 + i * 14, 48 + 30 - i * 8, 34, -1.9, -0.4);
    Stroke(cr, Darker(base, 0.3), 3);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 80, 66);
  cairo_curve_to(cr, 92, 76, 84, 88, 94, 92);
  Stroke(cr, Darker(base, 0.3), 3);
}

// The other toys a stand can hold: a striped ball, a little bell and a short flight of steps.
void PaintToyBall(cairo_t* cr, const Rgb& base) {
  SoftShadow(cr, 50, 88, 32, 6, 0.25);
  Circle(cr, 50, 50, 36);
  SourceBall(cr, 40, 38, 38, Lighter(base, 0.5), base, Darker(base, 0.3));
  FillStroke(cr, Darker(base, 0.55), 4);
  // The circle is built again because painting it used up the path. As a clip it trims the white
  // band, which runs from x 10 to 90 while the ball covers 14 to 86.
  cairo_new_path(cr);
  cairo_arc(cr, 50, 50, 36, 0, 2 * 3.14159265358979);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 56);
  cairo_curve_to(cr, 30, 40, 70, 40, 90, 56);
  Stroke(cr, Hex(0xFFFFFF, 0.9), 9);
  // This removes every clip on the context, not just the one set above, so a caller must not rely
  // on a clip of its own across this call.
  cairo_reset_clip(cr);
  Gloss(cr, 38, 32, 10, 7, 0.6);
}

void PaintToyBell(cairo_t* cr) {
  SoftShadow(cr, 50, 90, 30, 5, 0.25);
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 78);
  cairo_curve_to(cr, 26, 70, 24, 26, 50, 22);
  cairo_curve_to(cr, 76, 26, 74, 70, 82, 78);
  cairo_close_path(cr);
  SourceVertical(cr, 22, 78, Hex(0xFFE680), Hex(0xE0A020));
  FillStroke(cr, Hex(0x7A4A08), 4);
  // The clapper is painted after the body and overlaps its lower rim at y 78. The small knob does
  // the same at the top.
  Circle(cr, 50, 84, 8);
  SetColor(cr, Hex(0xC07A10));
  FillStroke(cr, Hex(0x7A4A08), 3);
  Circle(cr, 50, 16, 6);
  SetColor(cr, Hex(0xE0A020));
  FillStroke(cr, Hex(0x7A4A08), 3);
  Gloss(cr, 38, 40, 6, 12, 0.5);
}

void PaintToySteps(cairo_t* cr, bool risingRight) {
  SoftShadow(cr, 50, 90, 40, 5, 0.25);
  cairo_save(cr);
  // Mirrors the drawing by turning x into 100 - x, so one set of steps serves both directions. The
  // shadow is painted before the flip and is centred on 50, so it is the same either way.
  if (!risingRight) {
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  for (int i = 0; i < 3; ++i) {
    // The steps begin at x 12, 38 and 64 and are 28 wide, so neighbours overlap by 2 and no gap
    // shows. Their tops are at 62, 40 and 18 and all end at 88, which makes the heights 26, 48 and
    // 70.
    const double x = 12 + i * 26, top = 62 - i * 22;
    RoundedRect(cr, x, top, 28, 88 - top, 4);
    SourceVertical(cr, top, 88, Hex(0xE2B07A), Hex(0xA9703C));
    FillStroke(cr, Hex(0x5A3420), 3.5);
  }
  cairo_restore(cr);
}

// ---- The tutorial's pictures: what each lesson asks the player to do ----

// A pale disc the lesson's picture stands on.
void TutorialBackdrop(cairo_t* cr) {
  Circle(cr, 128, 128, 118);
  SourceVertical(cr, 10, 246, Hex(0xFFF7E6), Hex(0xFFE3B8));
  FillStroke(cr, Hex(0xE9B873), 5);
}

// The pointing hand with its fingertip at (x, y).
void HandAt(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  // Moves the picture so that its point (34, 22) lands on (x, y) at any scale. For (140, 130) at
  // 0.7 the shift is (116.2, 114.6). The tap marks are part of PaintHand, so they move and shrink
  // with it.
  cairo_translate(cr, x - 34 * scale, y - 22 * scale);
  cairo_scale(cr, scale, scale);
  PaintHand(cr);
  cairo_restore(cr);
}

void PaintTutorialTapBox(cairo_t* cr) {  // a box has arrived: tap it
  TutorialBackdrop(cr);
  SoftShadow(cr, 120, 190, 70, 14, 0.3);
  PaintCardboardBox(cr, 120, 126, 140);
  HandAt(cr, 140, 130, 0.7);
}

void PaintTutorialOpenBox(cairo_t* cr) {  // another box: tap it open, a pet comes out
  TutorialBackdrop(cr);
  SoftShadow(cr, 128, 200, 74, 12, 0.3);
  // Painted from back to front: box, pet, sparkles, hand. The hand must stay last, since it has to
  // lie over what it points at.
  PaintCardboardBox(cr, 128, 160, 120);
  PaintPetAt(cr, 1, 128, 92, 118);
  // Only the first element spells out its type. The list takes its type from it and the others are
  // converted, so that one must keep std::array<double, 3> if the elements are reordered.
  for (auto [x, y, r] : {std::array<double, 3>{56, 70, 12}, {200, 62, 10}, {212, 128, 8}, {44, 132, 9}})
    Sparkle(cr, x, y, r, Hex(0xFFD54A));
  HandAt(cr, 150, 160, 0.6);
}

void PaintTutorialMerge(cairo_t* cr) {  // two pets of one level: drag one onto the other
  TutorialBackdrop(cr);
  SoftShadow(cr, 70, 196, 44, 9, 0.3);
  SoftShadow(cr, 186, 196, 44, 9, 0.3);
  // Both pets are drawn with the same number and size, so they look alike, and they stand at equal
  // distances from the centre line at x 128.
  PaintPetAt(cr, 1, 70, 156, 104);
  PaintPetAt(cr, 1, 186, 156, 104);
  // The drag, curving over from the left pet to the right one.
  for (auto [colour, width] : {std::pair<std::uint32_t, double>{0xFFFFFF, 14}, {0x3C9CF0, 7}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 78, 82);
    cairo_curve_to(cr, 104, 36, 152, 36, 172, 74);
    Stroke(cr, Hex(colour), width);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 160, 72);
  cairo_line_to(cr, 178, 86);
  cairo_line_to(cr, 182, 62);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x3C9CF0));
  FillStroke(cr, Hex(0xFFFFFF), 3);
  HandAt(cr, 74, 150, 0.75);
}

void PaintTutorialSpawner(cairo_t* cr) {  // tap the box button: boxes drop faster
  TutorialBackdrop(cr);
  cairo_save(cr);
  cairo_translate(cr, 38, 30);
  cairo_scale(cr, 0.9, 0.9);
  // Builds the real spawn button and uses only its painter, so the lesson always shows the button
  // as the game has it. At 0.9 the 200 unit button is 180 wide and spans x 38 to 218, centred on
  // the backdrop.
  SquareButton("", kBlue, IconSpawn).paint(cr);
  cairo_restore(cr);
  HandAt(cr, 150, 140, 0.7);
}

// ---- Rewards --------------------------------------------------------------------------------

// A page of a calendar with a ribbon, for the daily reward.
void IconCalendar(cairo_t* cr) {
  const Rgb ol = Hex(0x5E0E18);
  RoundedRect(cr, -42, -34, 84, 80, 10);
  SourceVertical(cr, -34, 46, Hex(0xFFFFFF), Hex(0xE8E2D6));
  FillStroke(cr, ol, 5);
  // The red header has the page's own x, width and corner radius, so their upper corners match.
  // The two rings follow and stick out 10 units above it.
  RoundedRect(cr, -42, -34, 84, 24, 10);
  SourceVertical(cr, -34, -10, kRed.light, kRed.base);
  FillStroke(cr, ol, 5);
  for (double x : {-22.0, 22.0}) {
    RoundedRect(cr, x - 5, -44, 10, 20, 4);
    SetColor(cr, Hex(0xF4F4F4));
    FillStroke(cr, ol, 3.5);
  }
  CenteredText(cr, "1", 0, 16, 46, Hex(0xD4283B), Hex(0xFFFFFF), 0);
  Sparkle(cr, 30, 30, 9, Hex(0xFFD23F));
}

// A stopwatch.
void IconClock(cairo_t* cr) {
  const Rgb ol = Hex(0x163E7A);
  RoundedRect(cr, -8, -50, 16, 12, 3);
  SetColor(cr, Hex(0xFFD36B));
  FillStroke(cr, ol, 4);
  Circle(cr, 0, 6, 42);
  SourceVertical(cr, -36, 48, Hex(0xFFFFFF), Hex(0xDDE6F5));
  FillStroke(cr, ol, 6);
  // The twelve marks run from radius 33 to 38. The rim is 6 wide on radius 42, so its inner edge
  // is at 39 and the marks stop just short of it.
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    cairo_move_to(cr, 33 * std::cos(a), 6 + 33 * std::sin(a));
    cairo_line_to(cr, 38 * std::cos(a), 6 + 38 * std::sin(a));
  }
  Stroke(cr, ol, 3);
  cairo_move_to(cr, 0, 6);
  cairo_line_to(cr, 0, -22);
  cairo_move_to(cr, 0, 6);
  cairo_line_to(cr, 18, 14);
  Stroke(cr, Hex(0xD4283B), 6);
  Circle(cr, 0, 6, 5);
  SetColor(cr, ol);
  cairo_fill(cr);
}

// A round red balloon with a shine, a knot and a curly string.
void PaintBalloon(cairo_t* cr) {
  const Rgb ol = Hex(0x6E1020);
  // The string is painted first. It starts at y 236, behind the knot that covers 228 to 242, so
  // its upper end never shows.
  cairo_new_path(cr);
  cairo_move_to(cr, 128, 236);
  cairo_curve_to(cr, 108, 262, 150, 278, 124, 316);
  Stroke(cr, Hex(0x7A5A40), 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 128, 18);
  // The body is symmetric about x 128: the x values of matching points on the two sides add up to
  // 256, such as 236 and 20 or 200 and 56. To reshape it, change both sides.
  cairo_curve_to(cr, 218, 18, 236, 120, 200, 176);
  cairo_curve_to(cr, 178, 210, 150, 226, 128, 230);
  cairo_curve_to(cr, 106, 226, 78, 210, 56, 176);
  cairo_curve_to(cr, 20, 120, 38, 18, 128, 18);
  cairo_close_path(cr);
  SourceBall(cr, 98, 80, 150, Hex(0xFF9A9A), Hex(0xF04848), Hex(0xA81828));
  FillStroke(cr, ol, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, 116, 228);
  cairo_line_to(cr, 140, 228);
  cairo_line_to(cr, 134, 242);
  cairo_line_to(cr, 122, 242);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xC02030));
  FillStroke(cr, ol, 4);
  Gloss(cr, 92, 70, 26, 40, 0.6);
  CenteredText(cr, "?", 134, 134, 92, Hex(0xFFF1A0), ol, 6);
  Sparkle(cr, 196, 46, 12, Hex(0xFFFFFF));
}

// A green tick in a white disc: a day already claimed.
void PaintCheck(cairo_t* cr) {
  SoftShadow(cr, 64, 116, 44, 7, 0.3);
  Circle(cr, 64, 62, 54);
  SourceBall(cr, 64, 62, 54, kGreen.light, kGreen.base, kGreen.dark);
  FillStroke(cr, kGreen.outline, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 64);
  cairo_line_to(cr, 56, 84);
  cairo_line_to(cr, 94, 40);
  Stroke(cr, kGreen.outline, 20);
  // The tick is traced again for the white stroke, 11 on top of 20, which leaves 4.5 units of dark
  // green around it.
  cairo_move_to(cr, 36, 64);
  cairo_line_to(cr, 56, 84);
  cairo_line_to(cr, 94, 40);
  Stroke(cr, Hex(0xFFFFFF), 11);
}

// The card of one day in the daily-reward list, and the golden frame of the day that is due.
void PaintDayCard(cairo_t* cr) {
  RoundedRect(cr, 6, 12, 188, 322, 28);
  SetColor(cr, Hex(0x6B4A2A, 0.25));
  cairo_fill(cr);
  RoundedRect(cr, 6, 6, 188, 322, 28);
  SourceVertical(cr, 6, 328, Hex(0xFFF6E6), Hex(0xF2DDB8));
  FillStroke(cr, Hex(0xB98A52), 5);
  RoundedRect(cr, 18, 16, 164, 52, 20);
  SetColor(cr, Hex(0xE8C48A, 0.6));
  cairo_fill(cr);
}

void PaintDayCurrent(cairo_t* cr) {
  // One unit inside the card's rectangle on every side, in a sprite of the same size, so the two
  // line up. The glow is translucent, 0.75 in the middle and 0.15 outside, so what lies beneath
  // stays visible.
  RoundedRect(cr, 7, 7, 186, 320, 28);
  cairo_pattern_t* g = cairo_pattern_create_radial(100, 150, 10, 100, 150, 170);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.55, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.25, 0.15);
  cairo_set_source(cr, g);
  // Keeps the path after filling so that the gold stroke can follow the same outline. That stroke
  // ends the path, so the rectangle is built again for the pale line in the middle of the frame.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Stroke(cr, Hex(0xF0A81C), 10);
  RoundedRect(cr, 7, 7, 186, 320, 28);
  Stroke(cr, Hex(0xFFF1A0), 4);
  Sparkle(cr, 28, 30, 12, Hex(0xFFFFFF));
  Sparkle(cr, 174, 300, 10, Hex(0xFFFFFF));
}

}  // namespace

// Everything is a fraction of r, so the coin keeps its look at any size. It lies outside the
// unnamed namespace and is called by icons above this point, so its declaration has to come from a
// header.
void PaintCoin(cairo_t* cr, double cx, double cy, double r) {
  const Rgb ol = Hex(0x8A5208);
  Circle(cr, cx, cy + r * 0.1, r);
  SetColor(cr, Hex(0xD98A12));
  // Line widths follow r but have a lower limit, so small coins keep a visible edge. The large
  // coin, r 52, gets 4.68, while the one on the money bag, r 16, would get 1.44 and is raised to
  // 2.
  FillStroke(cr, ol, std::max(2.0, r * 0.09));
  Circle(cr, cx, cy, r);
  SourceBall(cr, cx, cy, r, Hex(0xFFF6C0), Hex(0xFFD23F), Hex(0xE59A14));
  FillStroke(cr, ol, std::max(2.0, r * 0.09));
  Circle(cr, cx, cy, r * 0.74);
  SetColor(cr, Hex(0xF0A81C, 0.9));
  cairo_set_line_width(cr, std::max(1.5, r * 0.07));
  cairo_stroke(cr);
  StarPath(cr, cx, cy + r * 0.04, r * 0.46, r * 0.2, 5, 0, 0.3);
  SourceVertical(cr, cy - r * 0.46, cy + r * 0.46, Hex(0xFFF1A0), Hex(0xF0A81C));
  FillStroke(cr, WithAlpha(ol, 0.8), std::max(1.5, r * 0.05));
  Gloss(cr, cx - r * 0.3, cy - r * 0.52, r * 0.32, r * 0.16, 0.7);
}

// PaintLockAt has internal linkage and can't be reached from other source files; this function
// passes the call on for them.
void PaintLock(cairo_t* cr, double cx, double cy, double size) { PaintLockAt(cr, cx, cy, size); }

// A round green "+" beside an amount on the heads-up display.
void PaintAddButton(cairo_t* cr) {
  SoftShadow(cr, 48, 88, 36, 6, 0.3);
  Circle(cr, 48, 48, 42);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  Circle(cr, 48, 46, 36);
  SourceBall(cr, 48, 46, 36, kGreen.light, kGreen.base, kGreen.dark);
  FillStroke(cr, kGreen.outline, 4);
  // The plus is centred on (48, 46), the centre of the green ball, not on the white disc's 48. If
  // the ball moves, all four end points in both strokes move with it.
  cairo_move_to(cr, 48, 26);
  cairo_line_to(cr, 48, 66);
  cairo_move_to(cr, 28, 46);
  cairo_line_to(cr, 68, 46);
  Stroke(cr, kGreen.outline, 16);
  cairo_move_to(cr, 48, 26);
  cairo_line_to(cr, 48, 66);
  cairo_move_to(cr, 28, 46);
  cairo_line_to(cr, 68, 46);
  Stroke(cr, Hex(0xFFFFFF), 9);
  Gloss(cr, 38, 24, 14, 6, 0.5);
}

// The spawner's switch: a track with its knob at the right and a falling box when boxes drop,
// grey with the knob at the left and a pause sign when they are held back. The two differ in
// colour, knob side and sign, so the state reads without colour.
void PaintToggle(cairo_t* cr, bool on) {
  const Tone& t = on ? kGreen : kGrey;
  SoftShadow(cr, 100, 100, 84, 8, 0.3);
  RoundedRect(cr, 10, 14, 180, 80, 40);
  SetColor(cr, t.dark);
  FillStroke(cr, t.outline, 5);
  RoundedRect(cr, 10, 10, 180, 76, 38);
  SourceVertical(cr, 10, 86, t.light, t.base);
  FillStroke(cr, t.outline, 5);
  // The knob goes to one side and the second sign to the other, so they never overlap: 150 and 62
  // when on, 50 and 138 when off. Everything below is placed relative to these two values. The
  // height 48 is the middle of the face, 10 plus half of 76.
  const double knob = on ? 150 : 50, mark = on ? 62 : 138;
  Circle(cr, knob, 48, 32);
  SourceBall(cr, knob, 48, 32, Hex(0xFFFFFF), Hex(0xF4F4F4), Hex(0xC8CCD2));
  FillStroke(cr, t.outline, 4);
  if (on) {
    // A box with an arrow dropping into it, on the knob.
    RoundedRect(cr, knob - 14, 48, 28, 20, 3);
    SourceVertical(cr, 48, 68, Hex(0xE8B77A), Hex(0xB8803E));
    FillStroke(cr, Hex(0x5A3A14), 3);
    cairo_move_to(cr, knob, 22);
    cairo_line_to(cr, knob, 42);
    cairo_move_to(cr, knob - 8, 34);
    cairo_line_to(cr, knob, 43);
    cairo_line_to(cr, knob + 8, 34);
    Stroke(cr, kGreen.outline, 5);
    // A tick on the free side of the track.
    cairo_move_to(cr, mark - 16, 48);
    cairo_line_to(cr, mark - 4, 60);
    cairo_line_to(cr, mark + 16, 34);
    Stroke(cr, kGreen.outline, 13);
    cairo_move_to(cr, mark - 16, 48);
    cairo_line_to(cr, mark - 4, 60);
    cairo_line_to(cr, mark + 16, 34);
    Stroke(cr, Hex(0xFFFFFF), 7);
  } else {
    // A pause sign on the knob and on the free side.
    for (double x : {knob - 8, knob + 8}) {
      cairo_move_to(cr, x, 34);
      cairo_line_to(cr, x, 62);
    }
    Stroke(cr, kGrey.outline, 8);
    // The larger pause sign on the track has a dark stroke of 15 under a white one of 8. The one
    // on the knob is a single dark stroke, since the knob is already pale.
    for (double x : {mark - 9, mark + 9}) {
      cairo_move_to(cr, x, 32);
      cairo_line_to(cr, x, 64);
    }
    Stroke(cr, kGrey.outline, 15);
    for (double x : {mark - 9, mark + 9}) {
      cairo_move_to(cr, x, 32);
      cairo_line_to(cr, x, 64);
    }
    Stroke(cr, Hex(0xFFFFFF), 8);
  }
  Gloss(cr, 70, 22, 44, 7, 0.35);
}

// Appends this group's sprites to out and leaves what is already there. Each entry has a name, a
// width, a height and a painter. The painters aren't told the size and draw with fixed
// coordinates, so a size changed here needs the same change in the painter. Names are not checked
// for duplicates.
void AddUi(std::vector<Sprite>& out) {
  out.push_back({"coin", 128, 128, [](cairo_t* cr) {
                   SoftShadow(cr, 64, 118, 44, 7, 0.25);
                   PaintCoin(cr, 64, 60, 52);
                 }});
  out.push_back({"diamond", 128, 128, [](cairo_t* cr) { PaintDiamondAt(cr, 64, 62, 112); }});
  out.push_back({"badge", 64, 64, PaintBadge});
  out.push_back({"hand", 160, 160, PaintHand});
  out.push_back({"lock", 128, 128, [](cairo_t* cr) { PaintLockAt(cr, 64, 60, 112); }});
  out.push_back({"full", 200, 90, PaintFull});
  out.push_back({"badge_contrast", 64, 64, PaintBadgeContrast});
  out.push_back({"full_contrast", 200, 90, PaintFullContrast});
  out.push_back({"ring", 256, 256, PaintRing});
  out.push_back({"panel", 920, 1200, PaintPanel});
  out.push_back({"panel_money", 360, 96, [](cairo_t* cr) { PaintPill(cr, Hex(0x6B4A2A, 0.8), Hex(0x3E2614, 0.85)); }});
  out.push_back({"panel_level", 360, 96, [](cairo_t* cr) { PaintPill(cr, Hex(0x6A4FB8, 0.8), Hex(0x3A2A78, 0.85)); }});
  // One opaque white pixel, with no shading of its own.
  out.push_back({"shade", 1, 1, [](cairo_t* cr) {
                   cairo_set_source_rgb(cr, 1, 1, 1);
                   cairo_paint(cr);
                 }});
  out.push_back({"btn_close", 120, 120, PaintCloseButton});
  out.push_back(SquareButton("btn_shop", kOrange, IconShop));
  // The tone is passed but has no effect on a locked button, which is painted in kGrey. The same
  // goes for "btn_gift_grey" below.
  out.push_back(SquareButton("btn_shop_locked", kOrange, IconShop, true));
  out.push_back(SquareButton("btn_achievement", kPurple, IconTrophy));
  out.push_back(SquareButton("btn_options", kBlue, IconGear));
  out.push_back(SquareButton("btn_upgrade", kGreen, IconUpgrade));
  out.push_back(SquareButton("btn_doublemoney", kOrange, IconDoubleMoney));
  out.push_back(SquareButton("btn_album", kPink, IconAlbum));
  out.push_back(SquareButton("btn_share", kTeal, IconShare));
  out.push_back(SquareButton("btn_spawn", kBlue, IconSpawn));
  out.push_back(WideButton("btn_green", kGreen));
  out.push_back(WideButton("btn_grey", kGrey));
  out.push_back(WideButton("btn_blue", kBlue));
  out.push_back(IconSprite("icon_speed", kBlue, IconSpeed));
  out.push_back(IconSprite("icon_money", kGreen, IconMoney));
  out.push_back(IconSprite("icon_openall", kPurple, IconOpenAll));
  out.push_back(IconSprite("icon_merge", kPink, IconMerge));
  out.push_back({"slider_back", 600, 48, [](cairo_t* cr) { PaintSlider(cr, false); }});
  out.push_back({"slider_fill", 600, 48, [](cairo_t* cr) { PaintSlider(cr, true); }});
  out.push_back({"star", 128, 128, [](cairo_t* cr) { PaintStarAt(cr, 64, 62, 112); }});
  out.push_back({"confetti", 256, 256, PaintConfetti});
  out.push_back(SquareButton("btn_gift", kPink, IconGift));
  out.push_back(SquareButton("btn_gift_grey", kPink, IconGift, true));
  out.push_back(SquareButton("btn_video", kBlue, IconPlay));
  out.push_back({"glow", 400, 400, PaintGlow});
  out.push_back({"panel_row", 900, 340, PaintRowPanel});
  out.push_back({"question", 256, 256, PaintQuestion});
  out.push_back({"wool_green", 100, 100, [](cairo_t* cr) { PaintWool(cr, Hex(0x5CC46A)); }});
  out.push_back({"wool_purple", 100, 100, [](cairo_t* cr) { PaintWool(cr, Hex(0xA77BE8)); }});
  out.push_back({"btn_add", 96, 96, PaintAddButton});
  // Both states have the same size and track position, so switching pictures moves only the knob
  // and the signs.
  out.push_back({"toggle_on", 200, 110, [](cairo_t* cr) { PaintToggle(cr, true); }});
  out.push_back({"toggle_off", 200, 110, [](cairo_t* cr) { PaintToggle(cr, false); }});
  out.push_back({"ball_blue", 100, 100, [](cairo_t* cr) { PaintToyBall(cr, Hex(0x4AA8F0)); }});
  out.push_back({"ball_yellow", 100, 100, [](cairo_t* cr) { PaintToyBall(cr, Hex(0xF5C84A)); }});
  out.push_back({"bell", 100, 100, PaintToyBell});
  out.push_back({"stair_left", 100, 100, [](cairo_t* cr) { PaintToySteps(cr, false); }});
  out.push_back({"stair_right", 100, 100, [](cairo_t* cr) { PaintToySteps(cr, true); }});
  out.push_back({"tutorial_2", 256, 256, PaintTutorialTapBox});
  out.push_back({"tutorial_3", 256, 256, PaintTutorialOpenBox});
  out.push_back({"tutorial_4", 256, 256, PaintTutorialMerge});
  out.push_back({"tutorial_5", 256, 256, PaintTutorialSpawner});
  out.push_back(SquareButton("btn_daily", kRed, IconCalendar));
  out.push_back(IconSprite("icon_time", kBlue, IconClock));
  // IconPlay draws around the origin, so on its own it needs Place to bring it to the middle of
  // the sprite. In "btn_video" SquareButton does that.
  out.push_back({"icon_play", 128, 128, [](cairo_t* cr) {
                   Place p(cr, 64, 64, 120);
                   IconPlay(cr);
                 }});
  out.push_back({"balloon", 256, 320, PaintBalloon});
  out.push_back({"check", 128, 128, PaintCheck});
  out.push_back({"panel_day", 200, 340, PaintDayCard});
  out.push_back({"panel_day_current", 200, 340, PaintDayCurrent});
  out.push_back({"slot_window", 340, 340, PaintSlotWindow});
  out.push_back(SquareButton("btn_breadmaker", kOrange, IconToaster));
  out.push_back({"house_advert", 640, 400, PaintHouseAdvert});
}

}  // namespace tools::art
