// The four boxes a pet arrives in, drawn in a 220-pixel square, front and top seen from above.
#include <cmath>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Side of the square in which the coordinates below are laid out. PaintCardboardBox divides by it
// to draw the box at another size.
constexpr int kSize = 220;

// The painters fill this by position, so the order of the fields matters: a light and a dark end
// for each gradient, then the outline.
struct BoxColors {
  Rgb frontLight, frontDark, topLight, topDark, outline;
};

// A box with a flat top face: front x 36..184, y 96..200; top face narrowing towards the back.
void CrateShape(cairo_t* cr, const BoxColors& c) {
  // The front goes down first and the top face is laid over it: the front starts at y 94, and the
  // top ends at y 96, so no gap shows between them.
  RoundedRect(cr, 34, 94, 152, 108, 14);
  SourceVertical(cr, 94, 202, c.frontLight, c.frontDark);
  FillStroke(cr, c.outline, 6);
  cairo_new_path(cr);
  // The front edge runs from x 40 to 180 and the back edge from 62 to 158, both centred on x 110,
  // which makes the top seem to recede.
  cairo_move_to(cr, 40, 96);
  cairo_line_to(cr, 62, 52);
  cairo_line_to(cr, 158, 52);
  cairo_line_to(cr, 180, 96);
  cairo_close_path(cr);
  SourceVertical(cr, 52, 96, c.topLight, c.topDark);
  FillStroke(cr, c.outline, 6);
}

void PaintCardboard(cairo_t* cr) {
  // The shadow comes first so that the box covers its upper part.
  SoftShadow(cr, 110, 204, 92, 14, 0.3);
  const BoxColors c{Hex(0xE9B978), Hex(0xC98A4B), Hex(0xF6D29C), Hex(0xDDA765), Hex(0x6B3F18)};
  CrateShape(cr, c);
  // Flaps meeting in the middle of the top.
  cairo_move_to(cr, 110, 54);
  cairo_line_to(cr, 110, 94);
  Stroke(cr, WithAlpha(c.outline, 0.6), 3);
  // Tape over the seam and down the front.
  cairo_new_path(cr);
  // The tape follows the same perspective as the top: 26 wide at the back, 30 at the front edge,
  // then straight down the front to y 140.
  cairo_move_to(cr, 97, 52);
  cairo_line_to(cr, 123, 52);
  cairo_line_to(cr, 125, 96);
  cairo_line_to(cr, 125, 140);
  cairo_line_to(cr, 95, 140);
  cairo_line_to(cr, 95, 96);
  cairo_close_path(cr);
  // Slightly see-through, so the seam drawn before it still shows under the tape.
  SourceVertical(cr, 52, 140, Hex(0xD8E8F0, 0.9), Hex(0xB6CCD8, 0.9));
  FillStroke(cr, WithAlpha(Hex(0x6C8797), 0.9), 3);
  // A torn tape end.
  cairo_new_path(cr);
  cairo_move_to(cr, 95, 140);
  // A zigzag across the tape's lower edge: x goes from 95 to 125 in steps of 5 while y alternates
  // between 140 and 145, so both ends meet the corners of the tape.
  for (int i = 0; i <= 6; ++i) cairo_line_to(cr, 95 + i * 5, 140 + ((i % 2) ? 5 : 0));
  SetColor(cr, Hex(0xB6CCD8));
  cairo_stroke(cr);
  // A "this way up" mark and a fragile glass, simplified to two little arrows.
  for (int i = 0; i < 2; ++i) {
    // The arrows stand at x 56 and 72. y grows downwards, so the tip is at 182 - 18 = 164 and the
    // head's two strokes start 6 below it.
    const double x = 56 + i * 16, y = 182;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 18);
    cairo_move_to(cr, x - 5, y - 12);
    cairo_line_to(cr, x, y - 18);
    cairo_line_to(cr, x + 5, y - 12);
    Stroke(cr, WithAlpha(c.outline, 0.6), 3);
  }
  Gloss(cr, 70, 110, 24, 7, 0.45);
}

void PaintMystery(cairo_t* cr) {
  SoftShadow(cr, 110, 204, 92, 14, 0.3);
  const BoxColors c{Hex(0x6EC3FF), Hex(0x2F7FE0), Hex(0xA8DCFF), Hex(0x5AAEF5), Hex(0x173F7A)};
  CrateShape(cr, c);
  // A lid band.
  RoundedRect(cr, 28, 88, 164, 26, 10);
  // The band spans x 28 to 192, a little wider than the front, and covers the line where the top
  // and the front meet.
  SourceVertical(cr, 88, 114, Hex(0x8FD2FF), Hex(0x3E8EE8));
  FillStroke(cr, c.outline, 5);
  CenteredText(cr, "?", 110, 160, 64, Hex(0xFFFFFF), c.outline, 7);
  for (const Point& p : {Point{56, 136}, Point{166, 178}, Point{90, 70}, Point{140, 74}}) {
    StarPath(cr, p.x, p.y, 8, 3.5, 5, 0, 0.3);
    SetColor(cr, Hex(0xFFF6A8));
    cairo_fill(cr);
  }
  Gloss(cr, 66, 126, 20, 6, 0.5);
}

// A gift: body, lid, ribbon and bow. The golden one adds rays and sparkles.
void PaintGiftWith(cairo_t* cr, const BoxColors& c, const Rgb& ribbon, const Rgb& ribbonDark, bool golden) {
  if (golden) {
    cairo_save(cr);
    // Twelve rays, one every 30 degrees, each 0.24 radians or about 14 degrees wide, so the gaps
    // are slightly wider than the rays. They are drawn before the box and stay behind it. The
    // radius of 108 keeps them between x 2 and 218, inside the square.
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      cairo_new_path(cr);
      cairo_move_to(cr, 110, 118);
      cairo_arc(cr, 110, 118, 108, a - 0.12, a + 0.12);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 0.9, 0.45, 0.35);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  SoftShadow(cr, 110, 204, 92, 14, 0.3);
  RoundedRect(cr, 40, 104, 140, 98, 12);
  SourceVertical(cr, 104, 202, c.frontLight, c.frontDark);
  FillStroke(cr, c.outline, 6);
  // Ribbon down the front.
  cairo_rectangle(cr, 96, 106, 28, 94);
  SourceVertical(cr, 106, 200, ribbon, ribbonDark);
  cairo_fill(cr);
  // Only the two long sides are stroked; outlining the whole rectangle would also draw lines
  // across the ribbon at its ends.
  cairo_move_to(cr, 96, 106);
  cairo_line_to(cr, 96, 199);
  cairo_move_to(cr, 124, 106);
  cairo_line_to(cr, 124, 199);
  Stroke(cr, WithAlpha(c.outline, 0.7), 3);
  // Lid.
  RoundedRect(cr, 30, 82, 160, 32, 10);
  // The lid reaches 10 beyond the body on each side and down to y 114, hiding the upper ends of
  // the body and of the front ribbon. It therefore has to be painted after both, and its own piece
  // of ribbon follows.
  SourceVertical(cr, 82, 114, c.topLight, c.topDark);
  FillStroke(cr, c.outline, 6);
  cairo_rectangle(cr, 95, 85, 30, 26);
  SourceVertical(cr, 85, 111, ribbon, ribbonDark);
  cairo_fill(cr);
  // Bow loops and tails.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 80);
    cairo_curve_to(cr, 110 + side * 20, 36, 110 + side * 62, 40, 110 + side * 50, 72);
    cairo_curve_to(cr, 110 + side * 44, 86, 110 + side * 20, 86, 110, 80);
    cairo_close_path(cr);
    SourceVertical(cr, 40, 86, Lighter(ribbon, 0.3), ribbonDark);
    FillStroke(cr, c.outline, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 110 + side * 16, 56);
    cairo_curve_to(cr, 110 + side * 28, 52, 110 + side * 40, 56, 110 + side * 42, 66);
    Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.5), 3);
  }
  // The knot comes after both loops, as it covers the point at (110, 80) where they start and end.
  Ellipse(cr, 110, 78, 14, 11);
  SourceVertical(cr, 67, 89, Lighter(ribbon, 0.2), ribbonDark);
  FillStroke(cr, c.outline, 5);
  Gloss(cr, 64, 92, 22, 5, 0.6);
  Gloss(cr, 66, 124, 18, 6, 0.4);
  // The sparkles go on last, over the finished box, while the rays were laid under it.
  if (golden) {
    Sparkle(cr, 28, 54, 14, Hex(0xFFFFFF));
    Sparkle(cr, 190, 40, 10, Hex(0xFFFBD0));
    Sparkle(cr, 196, 150, 12, Hex(0xFFFFFF));
    Sparkle(cr, 150, 176, 7, Hex(0xFFFFFF));
    Sparkle(cr, 24, 156, 8, Hex(0xFFFBD0));
  }
}

void PaintGift(cairo_t* cr) {
  PaintGiftWith(cr, {Hex(0xFF6B6B), Hex(0xD4283B), Hex(0xFF8A8A), Hex(0xE0404F), Hex(0x6E1020)}, Hex(0xFFE066),
                Hex(0xF0A81C), false);
}

void PaintGoldenGift(cairo_t* cr) {
  // The same drawing as the plain gift, with gold for the box, red for the ribbon, and the rays
  // and sparkles switched on.
  PaintGiftWith(cr, {Hex(0xFFE27A), Hex(0xE39E16), Hex(0xFFF0A8), Hex(0xF2B630), Hex(0x7A4A06)}, Hex(0xFF5A6E),
                Hex(0xC8203A), true);
}

}  // namespace

void PaintCardboardBox(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  // Moves to the corner first and scales afterwards, so the offset stays in the caller's units.
  // With size 110 the scale is 0.5, and the middle of the drawing, (110, 110), lands on (cx, cy).
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / kSize, size / kSize);
  PaintCardboard(cr);
  cairo_restore(cr);
}

void AddBoxes(std::vector<Sprite>& out) {
  // Name and size have to agree with the game's sprite list, or ContractProblems reports the
  // sprite.
  out.push_back({"box_normal", kSize, kSize, PaintCardboard});
  out.push_back({"box_lowreward", kSize, kSize, PaintMystery});
  out.push_back({"box_gift", kSize, kSize, PaintGift});
  out.push_back({"box_goldengift", kSize, kSize, PaintGoldenGift});
}

}  // namespace tools::art
