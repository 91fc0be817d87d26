// The stands pets sit on: a round platform seen from slightly above. The front part is the lower
// half of the same picture, drawn again over the pet so its feet sink into the platform.
#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

// Paints the nine stands, their front pieces, and the mask, cursor, glow and badge pictures used
// around them. AddStands walks kStyles and registers two sprites per style, both rendered by
// PaintStand: shadow, side, top surface, the style's own details, then the rims. The style's index
// links the table, the sprite's name and the switch in PaintStand, so those must stay in step. The
// paths and details share one set of platform constants, which is what keeps the layers aligned.
constexpr double kPi = 3.14159265358979323846;
// The front piece starts at y 120, which is 22 below the centre of the top surface, and takes the
// remaining 120 rows of the picture.
constexpr int kWidth = 360, kHeight = 240, kFrontTop = 120;

// Where the platform sits in its picture.
constexpr double kCx = 180, kTopY = 98, kRx = 164, kRy = 50, kBotY = 170, kBotRx = 152, kBotRy = 46;

// The three top colours are the stops of SourceTop, the two side colours those of SourceSide; the
// detail painters reuse them for rings, creases and shading so that a style stays in its own
// palette.
struct StandStyle {
  const char* name;
  Rgb topLight, topBase, topDark;
  Rgb sideLight, sideDark;
  Rgb outline;
};

// Order matters: a row's position becomes the number in the sprite's name and selects its case in
// PaintStand. The cloud, for instance, is row 4 and so becomes stand_4. New rows belong at the
// end, or the later stands change their numbers.
const StandStyle kStyles[] = {
    {"wood", Hex(0xF2C98B), Hex(0xD9A460), Hex(0xB77D3E), Hex(0xA8693A), Hex(0x6E3F1C), Hex(0x4A2810)},
    {"stone", Hex(0xE4E7EC), Hex(0xBFC4CC), Hex(0x959BA6), Hex(0xA3A9B4), Hex(0x6C7280), Hex(0x3E434E)},
    {"cushion", Hex(0xFFD2E6), Hex(0xF59AC2), Hex(0xD9679D), Hex(0xE07BAE), Hex(0xA8457A), Hex(0x6E2450)},
    {"grass", Hex(0xB9F07A), Hex(0x7CCF4A), Hex(0x4FA533), Hex(0xB27A48), Hex(0x7A4D26), Hex(0x2F5A1C)},
    {"cloud", Hex(0xFFFFFF), Hex(0xF1F6FF), Hex(0xCCDCF5), Hex(0xE8F0FF), Hex(0xB3C8EC), Hex(0x6F86B8)},
    {"ice", Hex(0xF2FDFF), Hex(0xB9ECFA), Hex(0x7FCFEA), Hex(0x9EDDF2), Hex(0x4FA7CF), Hex(0x2B6B92)},
    {"candy", Hex(0xFFE9F3), Hex(0xFFB6D5), Hex(0xF07BB0), Hex(0xFFFFFF), Hex(0xFFD6E8), Hex(0xA13A6E)},
    {"metal", Hex(0xF4F6F9), Hex(0xC9D0DA), Hex(0x8E98A8), Hex(0xB4BDC9), Hex(0x66707F), Hex(0x353C48)},
    {"gold", Hex(0xFFF4B8), Hex(0xFFD451), Hex(0xE3A21A), Hex(0xF5B935), Hex(0xB5740C), Hex(0x6E4306)},
};

// The top surface's edge, used alike for filling, clipping and the final outline.
void TopPath(cairo_t* cr) { Ellipse(cr, kCx, kTopY, kRx, kRy); }

// The visible side band: from the top rim's front half down to the bottom rim's front half.
void SidePath(cairo_t* cr) {
  // The walk goes from (16, 98) down to (28, 170), along the bottom rim to (332, 170), up to (344,
  // 98) and back along the top rim.
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - kRx, kTopY);
  cairo_line_to(cr, kCx - kBotRx, kBotY);
  // The ellipse is a unit circle drawn under a scale. Path points are fixed when they are added,
  // so restoring the matrix keeps the shape while a later stroke gets an even pen; stroking under
  // the scale would stretch the line.
  cairo_save(cr);
  cairo_translate(cr, kCx, kBotY);
  cairo_scale(cr, kBotRx, kBotRy);
  // Going from pi down to 0 passes through half pi, which is the lower, front side as y points
  // down. The top rim is then followed the other way, from 0 up to pi, also through the front.
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_line_to(cr, kCx + kRx, kTopY);
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY);
  cairo_scale(cr, kRx, kRy);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// Dark at both ends with a light stretch between 35 and 60 percent makes the flat band look round.
// The stretch runs from about x 131 to 213, so it lies slightly left of the centre at 180.
void SourceSide(cairo_t* cr, const StandStyle& s) {
  cairo_pattern_t* p = cairo_pattern_create_linear(kCx - kRx, 0, kCx + kRx, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, s.sideDark.r, s.sideDark.g, s.sideDark.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, s.sideLight.r, s.sideLight.g, s.sideLight.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.6, s.sideLight.r, s.sideLight.g, s.sideLight.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, s.sideDark.r, s.sideDark.g, s.sideDark.b, 1);
  cairo_set_source(cr, p);
  // The context holds its own reference to the source, so the pattern can be released at once.
  cairo_pattern_destroy(p);
}

void SourceTop(cairo_t* cr, const StandStyle& s) {
  // A round gradient squashed to the platform's ellipse; the light falls from the top left.
  cairo_pattern_t* p = cairo_pattern_create_radial(-40, -60, 10, 0, 0, kRx * 1.05);
  cairo_pattern_add_color_stop_rgb(p, 0, s.topLight.r, s.topLight.g, s.topLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, s.topBase.r, s.topBase.g, s.topBase.b);
  cairo_pattern_add_color_stop_rgb(p, 1, s.topDark.r, s.topDark.g, s.topDark.b);
  cairo_matrix_t toPattern;  // user space -> pattern space
  // Cairo applies the later translation first: a point is moved relative to the platform's centre
  // and then stretched in height by 164 / 50 = 3.28. The front of the rim, (180, 148), becomes (0,
  // 164), just within the gradient's radius of 172.2, so the colours follow the ellipse.
  cairo_matrix_init_scale(&toPattern, 1, kRx / kRy);
  cairo_matrix_translate(&toPattern, -kCx, -kTopY);
  cairo_pattern_set_matrix(p, &toPattern);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// A point on the top rim's front half, t from 0 (left) to 1 (right).
Point FrontRim(double t, double dy = 0) {
  // Equal steps of t are equal steps of angle, not of width. With no dy, t 0 gives (16, 98), 0.25
  // gives x 64, 0.5 gives the lowest point (180, 148) and 1 gives (344, 98).
  const double a = kPi - t * kPi;
  return {kCx + std::cos(a) * kRx, kTopY + std::sin(a) * kRy + dy};
}

void WoodDetails(cairo_t* cr, const StandStyle& s) {
  cairo_save(cr);
  SidePath(cr);
  // Clipping also clears the current path, so the grain lines below start fresh. A clip can only
  // be narrowed, never widened, except by the restore that ends this block.
  cairo_clip(cr);
  Rand rng(11);
  for (int i = 0; i < 14; ++i) {
    const double x = kCx - kRx + 12 + i * 24 + rng.Uniform(-4, 4);
    cairo_move_to(cr, x, kTopY + 20);
    // The grain runs on to y 230, past the bottom rim's lowest point at 216, and the clip trims it
    // to the curved edge.
    cairo_curve_to(cr, x + rng.Uniform(-6, 6), kTopY + 60, x + rng.Uniform(-6, 6), kBotY + 10, x, kBotY + 60);
    Stroke(cr, WithAlpha(s.outline, 0.35), 3);
  }
  cairo_restore(cr);
  // Tree rings on the cut face.
  cairo_save(cr);
  for (int i = 1; i <= 4; ++i) {
    // Rings at 20, 40, 60 and 80 percent of the top's radii, moved a little off centre; the
    // largest is still well inside the rim.
    const double k = i / 5.0;
    Ellipse(cr, kCx + 6, kTopY + 2, kRx * k, kRy * k);
    Stroke(cr, WithAlpha(s.topDark, 0.55), 3);
  }
  Ellipse(cr, kCx + 6, kTopY + 2, 10, 4);
  SetColor(cr, WithAlpha(s.topDark, 0.7));
  cairo_fill(cr);
  cairo_move_to(cr, kCx + 70, kTopY - 18);
  cairo_line_to(cr, kCx + 110, kTopY - 24);
  Stroke(cr, WithAlpha(s.outline, 0.45), 3);
  cairo_restore(cr);
}

void StoneDetails(cairo_t* cr, const StandStyle& s) {
  cairo_save(cr);
  SidePath(cr);
  cairo_clip(cr);
  for (int row = 0; row < 3; ++row) {
    const double y = kTopY + 8 + row * 34;
    for (int i = -1; i < 9; ++i) {
      // Bricks repeat every 44 across and 34 down, and 38 by 28 of that is drawn, which leaves 6
      // of joint both ways. The middle row moves over by half a brick, 22. Counting from -1 puts a
      // brick beyond the left edge, so the shift opens no hole there.
      const double x = kCx - kRx + i * 44 + (row % 2) * 22;
      RoundedRect(cr, x + 3, y + 3, 38, 28, 10);
      Stroke(cr, WithAlpha(s.outline, 0.4), 3);
      RoundedRect(cr, x + 7, y + 6, 20, 6, 3);
      SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.25));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  cairo_save(cr);
  TopPath(cr);
  // The blotch centres fall inside the ellipse, but a blotch can be up to 26 wide on either side,
  // and the moss lies close to the edge. The clip keeps both from spilling onto the bricks.
  cairo_clip(cr);
  Rand rng(5);
  for (int i = 0; i < 7; ++i) {
    const double x = kCx + rng.Uniform(-120, 120), y = kTopY + rng.Uniform(-30, 30);
    Ellipse(cr, x, y, rng.Uniform(14, 26), rng.Uniform(6, 10));
    SetColor(cr, WithAlpha(s.topDark, 0.3));
    cairo_fill(cr);
  }
  // A little moss.
  Ellipse(cr, kCx - 110, kTopY + 26, 30, 12);
  SetColor(cr, WithAlpha(Hex(0x7CC24E), 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
}

void CushionDetails(cairo_t* cr, const StandStyle& s) {
  // Tufted buttons with creases.
  const Point buttons[] = {
      {kCx, kTopY}, {kCx - 80, kTopY - 10}, {kCx + 80, kTopY - 10}, {kCx - 60, kTopY + 22}, {kCx + 60, kTopY + 22}};
  for (const Point& b : buttons) {
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2 + kPi / 4;
      // Creases run along the diagonals from (8, 4) to (26, 11) in scale, flattened like the
      // surface itself. The four are collected in one path and stroked together; the button drawn
      // next covers their inner ends.
      cairo_move_to(cr, b.x + std::cos(a) * 8, b.y + std::sin(a) * 4);
      cairo_line_to(cr, b.x + std::cos(a) * 26, b.y + std::sin(a) * 11);
    }
    Stroke(cr, WithAlpha(s.topDark, 0.6), 3);
    Ellipse(cr, b.x, b.y, 8, 5);
    SetColor(cr, s.sideDark);
    cairo_fill(cr);
  }
  // Golden piping and tassels.
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY + 2);
  cairo_scale(cr, kRx, kRy);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  // The matrix goes back before the stroke, or the width of 5 would be scaled by 164 across and 50
  // down.
  cairo_restore(cr);
  Stroke(cr, Hex(0xFFD65C), 5);
  for (int side = -1; side <= 1; side += 2) {
    // The anchor at 150 from the centre and 22 below it lies almost on the rim, which is at about
    // 20 there, so the cord seems to hang from the edge.
    const double x = kCx + side * (kRx - 14), y = kTopY + 22;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * 4, y + 30);
    Stroke(cr, Hex(0xE0A526), 4);
    cairo_new_path(cr);
    // The skirt widens from 8 at the top to 18 at the bottom, and the knob painted last hides the
    // joint with the cord.
    cairo_move_to(cr, x + side * 4 - 9, y + 58);
    cairo_line_to(cr, x + side * 4 - 4, y + 28);
    cairo_line_to(cr, x + side * 4 + 4, y + 28);
    cairo_line_to(cr, x + side * 4 + 9, y + 58);
    cairo_close_path(cr);
    SourceVertical(cr, y + 28, y + 58, Hex(0xFFE07A), Hex(0xD6921A));
    FillStroke(cr, Hex(0x8A5A0A), 3);
    Circle(cr, x + side * 4, y + 28, 6);
    SetColor(cr, Hex(0xFFD65C));
    FillStroke(cr, Hex(0x8A5A0A), 3);
  }
}

// The order carries the effect: pebbles on the side, turf over them, the top surface again over
// the turf, and then blades and flowers. One generator feeds pebbles and blades in turn, so adding
// a draw early on shifts everything random after it.
void GrassDetails(cairo_t* cr, const StandStyle& s) {
  Rand rng(3);
  // Pebbles in the soil.
  cairo_save(cr);
  SidePath(cr);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    const double x = kCx + rng.Uniform(-150, 150), y = rng.Uniform(kTopY + 60, kBotY + 36);
    Ellipse(cr, x, y, rng.Uniform(5, 9), rng.Uniform(3, 6));
    SetColor(cr, WithAlpha(Hex(0x5C3A1C), 0.55));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Turf hanging over the rim.
  cairo_new_path(cr);
  const int n = 26;
  cairo_move_to(cr, FrontRim(0).x - 2, FrontRim(0).y - 4);
  for (int i = 0; i <= n; ++i) {
    const Point p = FrontRim(static_cast<double>(i) / n);
    const Point q = FrontRim((i + 0.5) / n);
    const double drop = (i % 3 == 0) ? 22 : 12;
    cairo_line_to(cr, p.x, p.y + 2);
    // A tuft covers half a step of the rim, and the next line leads to the following one. The
    // control points are 22 or 12 below the rim, but a curve of this kind covers about three
    // quarters of the way to them, so tufts hang some 17 or 9.5 deep. Every third one is long.
    cairo_curve_to(cr, p.x, p.y + drop, q.x, q.y + drop, q.x + 3, q.y + 2);
  }
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY);
  cairo_scale(cr, kRx, kRy);
  // Running backwards from 0 to pi goes over the far side of the rim, from right to left, and
  // closes the turf into one area that includes the top.
  cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  SourceVertical(cr, kTopY, kTopY + kRy + 24, s.topBase, s.topDark);
  FillStroke(cr, s.outline, 4);
  // The turf's fill has just covered the surface PaintStand painted, so the surface is laid down
  // again before anything grows on it.
  TopPath(cr);
  SourceTop(cr, s);
  cairo_fill(cr);
  // Blades and flowers on top.
  for (int i = 0; i < 40; ++i) {
    // A random angle and a share of the radius, at most 0.92, keep the blades' roots inside the
    // rim. Subtracting the height makes them grow upwards on screen.
    const double a = rng.Uniform(0, 2 * kPi), k = rng.Uniform(0.2, 0.92);
    const double x = kCx + std::cos(a) * kRx * k, y = kTopY + std::sin(a) * kRy * k;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.Uniform(-4, 4), y - rng.Uniform(8, 14));
    Stroke(cr, WithAlpha(s.topDark, 0.8), 3);
  }
  const Rgb petals[] = {Hex(0xFFFFFF), Hex(0xFFE066), Hex(0xFF9EC4)};
  const Point flowers[] = {{kCx - 120, kTopY + 8},
                           {kCx + 118, kTopY + 14},
                           {kCx - 70, kTopY - 30},
                           {kCx + 90, kTopY - 28},
                           {kCx - 20, kTopY + 36}};
  for (int i = 0; i < 5; ++i) {
    const Point f = flowers[i];
    for (int j = 0; j < 5; ++j) {
      const double a = j * 2 * kPi / 5;
      Ellipse(cr, f.x + std::cos(a) * 6, f.y + std::sin(a) * 4, 5, 4);
      // Five flowers share three petal colours in turn, so the fourth and fifth repeat the first
      // two.
      SetColor(cr, petals[i % 3]);
      cairo_fill(cr);
    }
    Circle(cr, f.x, f.y, 3.5);
    SetColor(cr, Hex(0xF2A413));
    cairo_fill(cr);
  }
}

// Two rows of eight overlapping balls follow the curve of the front rim. An x of -140 gives t of
// about 0.07 and a height near 116, while -12 near the middle gives about 145; the second row lies
// 26 lower.
void CloudSide(cairo_t* cr, const StandStyle& s) {
  // Puffs in place of a straight side.
  const double xs[] = {-140, -100, -56, -12, 34, 80, 122, 150};
  for (int row = 0; row < 2; ++row)
    for (double x : xs) {
      const double t = (x + kRx) / (2 * kRx);
      const double y = kTopY + std::sin(t * kPi) * kRy * 0.75 + 10 + row * 26;
      // Balls shrink towards the ends and in the lower row: 34 at the very centre would become
      // 26.5 at x 150, and 20.5 in the second row.
      const double r = 34 - row * 6 - std::fabs(x) * 0.05;
      Circle(cr, kCx + x * (1 - row * 0.08), y, r);
      SourceBall(cr, kCx + x, y, r, Hex(0xFFFFFF), s.sideLight, s.sideDark);
      FillStroke(cr, s.outline, 4);
    }
}

void CloudDetails(cairo_t* cr, const StandStyle&) {
  Gloss(cr, kCx - 40, kTopY - 22, 80, 14, 0.8);
  Sparkle(cr, kCx + 120, kTopY - 30, 12, Hex(0xFFF3A0));
  Sparkle(cr, kCx - 130, kTopY - 20, 8, Hex(0xFFF3A0));
}

void IceDetails(cairo_t* cr, const StandStyle& s) {
  cairo_save(cr);
  SidePath(cr);
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    const double x = kCx - kRx + 20 + i * 42;
    cairo_move_to(cr, x, kTopY + 10);
    cairo_line_to(cr, x + 16, kBotY + 50);
    Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.45), 6);
  }
  cairo_restore(cr);
  // Icicles under the front rim.
  for (int i = 0; i < 9; ++i) {
    // Nine icicles from 0.1 to 0.9 of the bottom rim, starting 4 above it so that their bases
    // overlap the side.
    const double t = 0.1 + i * 0.1;
    const double a = kPi - t * kPi;
    const double x = kCx + std::cos(a) * kBotRx, y = kBotY + std::sin(a) * kBotRy - 4;
    // Long and short alternate, with a long one in the middle. That one starts at y 212 and ends
    // at 234, so there are just 6 pixels left before the picture's lower edge.
    const double len = (i % 2 == 0) ? 22 : 14;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, y);
    cairo_line_to(cr, x, y + len);
    cairo_line_to(cr, x + 8, y);
    cairo_close_path(cr);
    SourceVertical(cr, y, y + len, s.sideLight, Hex(0xFFFFFF));
    FillStroke(cr, s.outline, 3);
  }
  // Shine on the top.
  cairo_save(cr);
  TopPath(cr);
  cairo_clip(cr);
  cairo_move_to(cr, kCx - 110, kTopY + 30);
  cairo_line_to(cr, kCx - 40, kTopY - 40);
  Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.7), 14);
  cairo_move_to(cr, kCx - 70, kTopY + 40);
  cairo_line_to(cr, kCx - 10, kTopY - 30);
  Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.5), 6);
  cairo_restore(cr);
  Sparkle(cr, kCx + 110, kTopY - 20, 10, Hex(0xFFFFFF));
}

void CandyDetails(cairo_t* cr, const StandStyle& s) {
  cairo_save(cr);
  SidePath(cr);
  cairo_clip(cr);
  // Stripes are 14 wide every 30 and lean 50 to the right on the way down. Starting four steps
  // left of the platform fills the lower left corner despite the lean, and the clip removes the
  // surplus.
  for (int i = -4; i < 16; ++i) {
    const double x = kCx - kRx + i * 30;
    cairo_new_path(cr);
    cairo_move_to(cr, x, kTopY);
    cairo_line_to(cr, x + 14, kTopY);
    cairo_line_to(cr, x + 64, kBotY + 60);
    cairo_line_to(cr, x + 50, kBotY + 60);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF25C8E));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Icing dripping over the rim.
  cairo_new_path(cr);
  cairo_move_to(cr, FrontRim(0).x, FrontRim(0).y);
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    const Point p = FrontRim((i + 0.5) / n);
    const Point q = FrontRim((i + 1.0) / n);
    const double drop = (i % 2 == 0) ? 30 : 18;
    // Two curves meet at the drip's tip, and the tip is a real point of the path, so a drip is
    // exactly 30 or 18 deep. The controls next to it share its height, which rounds the tip. The
    // last q is the rim's right end.
    cairo_curve_to(cr, p.x - 14, p.y, p.x - 10, p.y + drop, p.x, p.y + drop);
    cairo_curve_to(cr, p.x + 10, p.y + drop, p.x + 14, q.y, q.x, q.y);
  }
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY);
  cairo_scale(cr, kRx, kRy);
  cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  // The gradient ends at 98 + 50 + 30 = 178, the depth of the middle drip, so a longer drip needs
  // a longer gradient.
  SourceVertical(cr, kTopY, kTopY + kRy + 30, s.topBase, s.topDark);
  FillStroke(cr, s.outline, 4);
  // As with the turf, the icing covers the top, so the surface is painted again before the
  // sprinkles.
  TopPath(cr);
  SourceTop(cr, s);
  cairo_fill(cr);
  // Sprinkles.
  Rand rng(9);
  const Rgb colors[] = {Hex(0xFFFFFF), Hex(0x5BC0FF), Hex(0xFFE14D), Hex(0x7BE08A), Hex(0xB07BFF)};
  for (int i = 0; i < 30; ++i) {
    const double a = rng.Uniform(0, 2 * kPi), k = rng.Uniform(0.1, 0.85);
    const double x = kCx + std::cos(a) * kRx * k, y = kTopY + std::sin(a) * kRy * k;
    // Half a turn is enough because a sprinkle looks the same from both ends. Its half length is 5
    // across but 2.5 down, matching the slanted view.
    const double d = rng.Uniform(0, kPi);
    cairo_move_to(cr, x - std::cos(d) * 5, y - std::sin(d) * 2.5);
    cairo_line_to(cr, x + std::cos(d) * 5, y + std::sin(d) * 2.5);
    Stroke(cr, colors[i % 5], 4);
  }
}

void MetalDetails(cairo_t* cr, const StandStyle& s) {
  for (int i = 1; i <= 3; ++i) {
    Ellipse(cr, kCx, kTopY, kRx * (0.3 + i * 0.2), kRy * (0.3 + i * 0.2));
    Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.35), 2);
  }
  // A band with rivets.
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY + 30);
  cairo_scale(cr, kRx - 2, kRy);
  cairo_arc(cr, 0, 0, 1, 0.05, kPi - 0.05);
  // Stopping 0.05 radians short at both ends keeps the engraved line off the side's corners.
  cairo_restore(cr);
  Stroke(cr, WithAlpha(s.outline, 0.5), 3);
  for (int i = 0; i < 9; ++i) {
    // Nine rivets from 0.08 to 0.92 of the half turn, spaced evenly, with the fifth at 0.5, the
    // exact middle.
    const double a = kPi - (0.08 + i * 0.105) * kPi;
    const double x = kCx + std::cos(a) * (kRx - 6), y = kTopY + 46 + std::sin(a) * kRy;
    Circle(cr, x, y, 6);
    SourceBall(cr, x, y, 6, Hex(0xFFFFFF), Hex(0xC9D0DA), Hex(0x6C7584));
    FillStroke(cr, s.outline, 2);
  }
  // A shine streak down the side.
  cairo_save(cr);
  SidePath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, kCx - 90, kTopY, 26, 120);
  SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

void GoldDetails(cairo_t* cr, const StandStyle& s) {
  // Gems set into the side.
  const Rgb gems[] = {Hex(0xE8384F), Hex(0x3F8CFF), Hex(0x36C46A), Hex(0xB05BFF), Hex(0xE8384F)};
  for (int i = 0; i < 5; ++i) {
    // Shares of 0.14, 0.32, 0.5, 0.68 and 0.86 are symmetric about the middle. The centre gem lies
    // at y 181 and spans 168 to 194, clear of the top rim at 148 and the bottom rim at 216.
    const double t = 0.14 + i * 0.18;
    const double a = kPi - t * kPi;
    const double x = kCx + std::cos(a) * (kRx - 10), y = kTopY + 38 + std::sin(a) * kRy * 0.9;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 13);
    cairo_line_to(cr, x + 11, y);
    cairo_line_to(cr, x, y + 13);
    cairo_line_to(cr, x - 11, y);
    cairo_close_path(cr);
    SourceVertical(cr, y - 13, y + 13, Lighter(gems[i], 0.5), gems[i]);
    FillStroke(cr, s.outline, 3);
    Sparkle(cr, x - 3, y - 4, 4, Hex(0xFFFFFF));
  }
  cairo_save(cr);
  cairo_translate(cr, kCx, kTopY + 8);
  cairo_scale(cr, kRx, kRy);
  cairo_arc(cr, 0, 0, 1, 0.02, kPi - 0.02);
  cairo_restore(cr);
  Stroke(cr, WithAlpha(Hex(0xFFF6C8), 0.9), 3);
  Ellipse(cr, kCx, kTopY, kRx * 0.8, kRy * 0.8);
  Stroke(cr, WithAlpha(s.topDark, 0.5), 3);
  Sparkle(cr, kCx - 100, kTopY - 18, 12, Hex(0xFFFFFF));
  Sparkle(cr, kCx + 128, kTopY + 30, 9, Hex(0xFFFFFF));
  Sparkle(cr, kCx + 60, kTopY - 30, 7, Hex(0xFFFFFF));
}

void PaintStand(cairo_t* cr, int style) {
  // The style has to be a valid row of kStyles; the default case below does not help, as the row
  // is read first.
  const StandStyle& s = kStyles[style];
  SoftShadow(cr, kCx, kBotY + 30, kRx + 8, 30, 0.3);
  // The cloud has no flat band, so puffs take its place. They come before the top, which covers
  // their upper parts.
  if (style == 4) {
    CloudSide(cr, s);
  } else {
    SidePath(cr);
    SourceSide(cr, s);
    FillStroke(cr, s.outline, 5);
  }
  TopPath(cr);
  SourceTop(cr, s);
  cairo_fill(cr);
  switch (style) {
    case 0: WoodDetails(cr, s); break;
    case 1: StoneDetails(cr, s); break;
    case 2: CushionDetails(cr, s); break;
    case 3: GrassDetails(cr, s); break;
    case 4: CloudDetails(cr, s); break;
    case 5: IceDetails(cr, s); break;
    case 6: CandyDetails(cr, s); break;
    case 7: MetalDetails(cr, s); break;
    case 8: GoldDetails(cr, s); break;
    default: break;
  }
  // A bright inner rim and the outline of the top.
  Ellipse(cr, kCx, kTopY + 2, kRx - 8, kRy - 6);
  Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.45), 4);
  TopPath(cr);
  Stroke(cr, s.outline, 5);
}

void PaintMask(cairo_t* cr) {
  // Wide faint strokes under narrow bright ones read as a glow.
  const double widths[] = {40, 30, 22, 15, 9, 5};
  const double alphas[] = {0.16, 0.22, 0.3, 0.42, 0.65, 1.0};
  for (int i = 0; i < 6; ++i) {
    // Stroking uses up the path, so the ellipse is built anew for each layer. Opacities add up
    // inwards: 15 to 20 pixels from the line there is just 0.16, from 11 to 15 it is 1 - 0.84 *
    // 0.78, about 0.34. The widest layer reaches 160 + 20 = 180 sideways, exactly the picture's
    // edge.
    Ellipse(cr, kCx, kTopY + 8, kRx - 4, kRy + 14);
    cairo_set_source_rgba(cr, 1.0, 0.97, 0.72, alphas[i]);
    cairo_set_line_width(cr, widths[i]);
    cairo_stroke(cr);
  }
  Ellipse(cr, kCx, kTopY + 8, kRx - 4, kRy + 14);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The highlight of play without dragging: a bold ring, dark outside and bright inside, that
// reads on every stand and meadow colour, with four ticks so it is never taken for the glow of
// a merge target.
void PaintCursor(cairo_t* cr) {
  // The ring shares its centre with the mask but is larger, 166 by 70. The dark stroke of 16 under
  // the bright one of 9 leaves a rim of 3.5 on both sides.
  const double cy = kTopY + 8, rx = kRx + 2, ry = kRy + 20;
  Ellipse(cr, kCx, cy, rx, ry);
  Stroke(cr, Hex(0x10233F), 16);
  Ellipse(cr, kCx, cy, rx, ry);
  Stroke(cr, Hex(0x36D1FF), 9);
  Ellipse(cr, kCx, cy, rx - 6, ry - 5);
  Stroke(cr, Hex(0xFFFFFF, 0.9), 2.5);
  // Each row holds a start and an end point, outside and inside the ring, so a tick crosses it.
  // The left one begins at x 2, which leaves next to no room for a larger ring.
  const double ticks[4][4] = {{kCx - rx - 12, cy, kCx - rx + 14, cy},
                              {kCx + rx + 12, cy, kCx + rx - 14, cy},
                              {kCx, cy - ry - 10, kCx, cy - ry + 12},
                              {kCx, cy + ry + 10, kCx, cy + ry - 12}};
  for (const auto& t : ticks) {
    cairo_move_to(cr, t[0], t[1]);
    cairo_line_to(cr, t[2], t[3]);
    Stroke(cr, Hex(0x10233F), 14);
    cairo_move_to(cr, t[0], t[1]);
    cairo_line_to(cr, t[2], t[3]);
    Stroke(cr, Hex(0x36D1FF), 7);
  }
}

// Behind a lifted pet: a warm round glow fading to nothing.
void PaintGlow(cairo_t* cr) {
  // Opacity falls to 0 at radius 126 and the filled circle has 127, so the glow ends without a
  // visible edge. Inside the inner radius of 10 the first colour simply continues.
  cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 10, 128, 128, 126);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.70, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 0.90, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.30, 0);
  cairo_set_source(cr, p);
  Circle(cr, 128, 128, 127);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// What a drop on a stand would do, on a white disc with a dark rim: a single arrow (move), two
// opposed arrows (swap), two hearts becoming one with a plus (merge). Told apart by shape, not
// only by colour.
void BadgeDisc(cairo_t* cr, const Rgb& fill) {
  // With its outline the disc reaches 59.5 from the centre of the 128-pixel picture.
  Circle(cr, 64, 64, 56);
  SetColor(cr, fill);
  FillStroke(cr, Hex(0x10233F), 7);
}

void Arrow(cairo_t* cr, double x0, double y, double x1, const Rgb& c) {
  // The sign turns the head to face the direction of travel: from 34 to 94 the barbs start at 80,
  // from 92 to 36 at 50. Equal ends count as pointing left.
  const double dir = x1 > x0 ? 1 : -1;
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_move_to(cr, x1 - dir * 14, y - 13);
  cairo_line_to(cr, x1, y);
  cairo_line_to(cr, x1 - dir * 14, y + 13);
  // Shaft and head are one path under one stroke, so they share colour and width.
  Stroke(cr, c, 9);
}

void PaintBadgeMove(cairo_t* cr) {
  BadgeDisc(cr, Hex(0xFFFFFF));
  Arrow(cr, 34, 64, 94, Hex(0x1B6FD1));
}

void PaintBadgeSwap(cairo_t* cr) {
  BadgeDisc(cr, Hex(0xFFF4D6));
  Arrow(cr, 36, 48, 92, Hex(0xD26A00));
  Arrow(cr, 92, 80, 36, Hex(0xD26A00));
}

void PaintBadgeMerge(cairo_t* cr) {
  BadgeDisc(cr, Hex(0xFFE3EE));
  // A plus, bold, over the whole disc.
  cairo_move_to(cr, 64, 30);
  cairo_line_to(cr, 64, 98);
  cairo_move_to(cr, 30, 64);
  cairo_line_to(cr, 98, 64);
  Stroke(cr, Hex(0xC2185B), 16);
}

}  // namespace

void AddStands(std::vector<Sprite>& out) {
  // The count comes from the table, so a new row gets its sprites without a change here; its
  // details still need a case in PaintStand.
  const int styles = static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]));
  for (int i = 0; i < styles; ++i) {
    const std::string name = "stand_" + std::to_string(i);
    // The index is captured by value because the callback runs after the loop.
    out.push_back({name, kWidth, kHeight, [i](cairo_t* cr) { PaintStand(cr, i); }});
    out.push_back({name + "_front", kWidth, kHeight - kFrontTop, [i](cairo_t* cr) {
                     // Cut from the whole stand so the two line up to the pixel.
                     cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
                     cairo_t* wc = cairo_create(whole);
                     // The stand is painted a second time here, so both renders have to come out
                     // alike. Anything random in the details therefore needs a constant seed, as
                     // the generators there have.
                     PaintStand(wc, i);
                     cairo_destroy(wc);
                     // Shifting the source up by kFrontTop puts row 120 of the whole picture on
                     // row 0 of this one; the rows above fall outside the canvas.
                     cairo_set_source_surface(cr, whole, 0, -kFrontTop);
                     cairo_paint(cr);
                     // This gives up just this function's reference; the context keeps the surface
                     // alive for as long as it is its source.
                     cairo_surface_destroy(whole);
                   }});
  }
  // Mask and cursor use the stand's full canvas because they are drawn with its constants, so they
  // fit when laid at the same position.
  out.push_back({"stand_mask", kWidth, kHeight, PaintMask});
  out.push_back({"stand_cursor", kWidth, kHeight, PaintCursor});
  out.push_back({"pet_glow", 256, 256, PaintGlow});
  out.push_back({"cursor_move", 128, 128, PaintBadgeMove});
  out.push_back({"cursor_swap", 128, 128, PaintBadgeSwap});
  out.push_back({"cursor_merge", 128, 128, PaintBadgeMerge});
}

}  // namespace tools::art
