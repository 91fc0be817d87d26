// Pictures of the achievement screen, the options, the photo book and the small notices:
// trophies by tier, the sound and settings buttons, page arrows, photo frames and notice icons.
#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

// Registers the trophies, settings buttons, arrows, photo frame, notice icons and spinner as named
// sprites. AddScreens pushes them in a fixed order, each with a name, a canvas size and a paint
// callback that runs later against a cairo context. The painters work back to front, so the order
// of calls inside one decides what covers what. After Place, symbols are drawn in coordinates
// centred on the origin, and the settings buttons share one body and one icon area through
// IconButton.
constexpr double kPi = 3.14159265358979323846;

// Light and dark are the ends of the bowl's vertical gradient, base colours the handles and the
// stem, and outline edges all three.
struct Metal {
  Rgb light, base, dark, outline;
};

// Bronze, silver, gold and the crystal cup of the last tier.
const Metal kTierMetal[4] = {
    {Hex(0xFFD2A6), Hex(0xD9893F), Hex(0x9A5A22), Hex(0x5A300E)},
    {Hex(0xFFFFFF), Hex(0xC9D2DE), Hex(0x8E9AAB), Hex(0x3E4756)},
    {Hex(0xFFF6B0), Hex(0xFFC928), Hex(0xD98E10), Hex(0x7A4A06)},
    {Hex(0xE6FBFF), Hex(0x7FDCF5), Hex(0x3B98D8), Hex(0x174A7A)},
};

// Draws one branch of five leaves; side is -1 for left or 1 for right. Cairo's y axis points down,
// so the angles from 0.62 to 1.14 pi climb from the foot of the cup: with side 1 the first leaf
// lands near (16, 33) and the last near (40, -21).
void Laurel(cairo_t* cr, double side, const Rgb& leaf, const Rgb& ol) {
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * (0.62 + i * 0.13);
    const double x = side * std::cos(a) * -44, y = std::sin(a) * 40 - 4;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The turn changes sign together with x; flipping just one of them would leave the left
    // branch's leaves leaning the wrong way.
    cairo_rotate(cr, side * (a - kPi / 2));
    Ellipse(cr, 0, 0, 6, 12);
    SourceVertical(cr, -12, 12, Lighter(leaf, 0.3), leaf);
    FillStroke(cr, ol, 2.5);
    cairo_restore(cr);
  }
}

// A cup on a plinth; higher tiers carry laurels, a ribbon star and finally a gem.
void PaintTrophy(cairo_t* cr, int tier) {
  // The tier counts from 1 to 4 and the table from 0. Nothing checks the range here, so a caller
  // has to stay inside it, as the loop in AddScreens does.
  const Metal& m = kTierMetal[tier - 1];
  SoftShadow(cr, 80, 148, 50, 8, 0.28);
  Place p(cr, 80, 80, 140);
  // The laurels come before the handles and the cup, which then overlap them.
  if (tier >= 3) {
    Laurel(cr, -1, Hex(0x5CCB3C), Hex(0x1F5A14));
    Laurel(cr, 1, Hex(0x5CCB3C), Hex(0x1F5A14));
  }
  // Runs for -1 and 1, one handle a side. A ring 11 wide under one 5 wide leaves an outline of 3
  // on both edges. The bowl painted next hides the part of the rings that lies inside it.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, side * 28, -18, 13, 0, 2 * kPi);
    Stroke(cr, m.outline, 11);
    cairo_new_path(cr);
    cairo_arc(cr, side * 28, -18, 13, 0, 2 * kPi);
    Stroke(cr, m.base, 5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -32, -40);
  cairo_line_to(cr, 32, -40);
  cairo_curve_to(cr, 32, -4, 18, 12, 0, 14);
  cairo_curve_to(cr, -18, 12, -32, -4, -32, -40);
  cairo_close_path(cr);
  SourceVertical(cr, -40, 14, m.light, m.dark);
  FillStroke(cr, m.outline, 4.5);
  // The stem spans 12 to 28, overlapping the bowl's bottom at 14 and the plinth's top at 26, so no
  // gap shows at either joint. The plinth follows and covers the stem's end.
  RoundedRect(cr, -7, 12, 14, 16, 3);
  SetColor(cr, m.base);
  FillStroke(cr, m.outline, 3.5);
  RoundedRect(cr, -26, 26, 52, 16, 5);
  SourceVertical(cr, 26, 42, Hex(0xB57A45), Hex(0x6E4220));
  FillStroke(cr, Hex(0x3E2410), 4);
  // The tier number on the plinth, so the tiers never rest on colour alone.
  CenteredText(cr, std::to_string(tier), 0, 34.5, 12, Hex(0xFFFFFF), Hex(0x3E2410), 2.5);
  // The last tier wears the gem in place of the star; the two share the middle of the bowl, so
  // they must stay alternatives.
  if (tier == 4) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -32);
    cairo_line_to(cr, 11, -20);
    cairo_line_to(cr, 0, -6);
    cairo_line_to(cr, -11, -20);
    cairo_close_path(cr);
    SourceVertical(cr, -32, -6, Hex(0xFFB8D6), Hex(0xD94D8A));
    FillStroke(cr, Hex(0x6E1E44), 3);
    Sparkle(cr, 24, -44, 7, Hex(0xFFFFFF));
  } else {
    StarPath(cr, 0, -20, 12, 5, 5, 0, 0.3);
    SetColor(cr, Hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
  }
  Gloss(cr, -15, -32, 7, 4, 0.7);
}

// ---- Buttons --------------------------------------------------------------------------------

struct Tone {
  // ButtonBody fades the face from light at the top to base and keeps dark for the lip beneath,
  // while PaintArrowButton shades its ball with light, base and dark together.
  Rgb light, base, dark, outline;
};
const Tone kBlue{Hex(0x8FD8FF), Hex(0x3C9CF0), Hex(0x2470C8), Hex(0x163E7A)};
const Tone kPurple{Hex(0xD7B4FF), Hex(0xA874F0), Hex(0x7A4CC8), Hex(0x3E2470)};
const Tone kTeal{Hex(0x9BF0E4), Hex(0x3CCBB8), Hex(0x22998A), Hex(0x12524A)};
const Tone kOrange{Hex(0xFFD36B), Hex(0xFFA62B), Hex(0xD9771A), Hex(0x7A3D08)};
// Stands in for a button's own tone when IconButton is told the setting is off.
const Tone kGrey{Hex(0xE6E9EE), Hex(0xB9BFC8), Hex(0x8C939E), Hex(0x444A55)};

// The same chunky rounded body as the main screen's buttons.
void ButtonBody(cairo_t* cr, double x, double y, double w, double h, double r, const Tone& t) {
  // Two stacked slabs give the depth. For the 180 by 180 button at (10, 10) the dark slab runs
  // from y 18 to 190 and the face from 10 to 178, which leaves a lip of 12 at the bottom. The face
  // has to come second to cover the slab's top.
  SoftShadow(cr, x + w / 2, y + h - 2, w / 2, 10, 0.3);
  RoundedRect(cr, x, y + 8, w, h - 8, r);
  SetColor(cr, t.dark);
  FillStroke(cr, t.outline, 5);
  RoundedRect(cr, x, y, w, h - 12, r);
  SourceVertical(cr, y, y + h - 12, t.light, t.base);
  FillStroke(cr, t.outline, 5);
  // A translucent white band over the upper 36 percent of the face, inset by 12 at the sides; its
  // radius shrinks along with it.
  RoundedRect(cr, x + 12, y + 7, w - 24, (h - 12) * 0.36, r * 0.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

// A red "no" slash across the icon area, for a switched-off sound or vibration.
void OffSlash(cairo_t* cr) {
  // The same diagonal is traced twice, white 20 wide and then red 11 wide, so a white rim of 4.5
  // separates the slash from whatever icon lies under it.
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -40);
  cairo_line_to(cr, 40, 40);
  Stroke(cr, Hex(0xFFFFFF), 20);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -40);
  cairo_line_to(cr, 40, 40);
  Stroke(cr, Hex(0xE02A3A), 11);
}

void IconNote(cairo_t* cr) {
  const Rgb ol = Hex(0x163E7A);
  // The second note sits 40 to the right and 8 higher. Its head is at (18, 20), its stem begins at
  // x 27, and the first stem begins at x -13.
  for (int i = 0; i < 2; ++i) {
    const double x = -22 + i * 40;
    Ellipse(cr, x, 28 - i * 8, 15, 11);
    SetColor(cr, Hex(0xFFFFFF));
    FillStroke(cr, ol, 5);
    cairo_rectangle(cr, x + 9, -34 - i * 8, 6, 62);
    SetColor(cr, Hex(0xFFFFFF));
    FillStroke(cr, ol, 4);
  }
  // The beam's corners are the stems' left edges and tops, (-13, -34) and (27, -42). They are
  // written out by hand, so a change to the spacing in the loop above needs the same change here.
  cairo_new_path(cr);
  cairo_move_to(cr, -13, -34);
  cairo_line_to(cr, 27, -42);
  cairo_line_to(cr, 27, -28);
  cairo_line_to(cr, -13, -20);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 4);
}

void IconSpeaker(cairo_t* cr, bool waves) {
  const Rgb ol = Hex(0x3E2470);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -14);
  cairo_line_to(cr, -22, -14);
  cairo_line_to(cr, 2, -36);
  cairo_line_to(cr, 2, 36);
  cairo_line_to(cr, -22, 14);
  cairo_line_to(cr, -40, 14);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 5);
  // Without waves just the cone remains, which leaves room for the slash on the switched-off
  // button.
  if (!waves) return;
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    // Arcs of radius 18 and 34 open to the right, 0.8 radians above and below the axis.
    cairo_arc(cr, 4, 0, 18 + i * 16, -0.8, 0.8);
    Stroke(cr, ol, 11);
    cairo_new_path(cr);
    cairo_arc(cr, 4, 0, 18 + i * 16, -0.8, 0.8);
    Stroke(cr, Hex(0xFFFFFF), 5);
  }
}

void IconPhone(cairo_t* cr) {
  const Rgb ol = Hex(0x12524A);
  RoundedRect(cr, -18, -38, 36, 76, 8);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 5);
  RoundedRect(cr, -12, -28, 24, 48, 3);
  SetColor(cr, Hex(0x9BF0E4));
  cairo_fill(cr);
  // Two zigzags a side, at 28 and 39 from the centre. Every sideways step is multiplied by side,
  // so the left pair mirrors the right.
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      const double x = side * (28 + i * 11);
      cairo_move_to(cr, x, -18);
      cairo_line_to(cr, x + side * 4, -6);
      cairo_line_to(cr, x - side * 2, 6);
      cairo_line_to(cr, x + side * 2, 18);
      Stroke(cr, ol, 4.5);
    }
}

void IconGauge(cairo_t* cr) {
  const Rgb ol = Hex(0x7A3D08);
  cairo_new_path(cr);
  // With y pointing down, the sweep from pi to 2 pi is the upper half of the circle; closing the
  // path draws the flat base.
  cairo_arc(cr, 0, 10, 40, kPi, 2 * kPi);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 5);
  // Five ticks, both ends included, a quarter of pi apart.
  for (int i = 0; i <= 4; ++i) {
    const double a = kPi + i * kPi / 4;
    cairo_new_path(cr);
    cairo_move_to(cr, std::cos(a) * 30, 10 + std::sin(a) * 30);
    cairo_line_to(cr, std::cos(a) * 36, 10 + std::sin(a) * 36);
    Stroke(cr, ol, 4);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 10);
  // At 1.72 pi the needle ends near (19, -13), just short of the fourth tick at 1.75 pi. Its
  // length of 30 stops where the ticks begin, and the hub painted afterwards hides its root.
  cairo_line_to(cr, std::cos(kPi * 1.72) * 30, 10 + std::sin(kPi * 1.72) * 30);
  Stroke(cr, Hex(0xE02A3A), 6);
  Circle(cr, 0, 10, 6);
  SetColor(cr, ol);
  cairo_fill(cr);
}

void IconCloud(cairo_t* cr) {
  const Rgb ol = Hex(0x163E7A);
  cairo_new_path(cr);
  // Three arcs form one outline, because cairo joins the end of an arc to the start of the next
  // with a straight line. The last arc's end angle is smaller than its start, so cairo adds a full
  // turn and sweeps round the right side to the bottom. The outer arcs both meet the base at y 26,
  // which makes the closing line level.
  cairo_arc(cr, -18, 8, 18, kPi * 0.5, kPi * 1.5);
  cairo_arc(cr, 0, -8, 24, kPi, kPi * 1.95);
  cairo_arc(cr, 24, 8, 18, kPi * 1.4, kPi * 0.5);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 5);
  // Two arrows going round: the save going up and coming back.
  cairo_new_path(cr);
  cairo_arc(cr, 3, 6, 11, kPi * 1.1, kPi * 1.9);
  Stroke(cr, ol, 4);
  cairo_new_path(cr);
  cairo_arc(cr, 3, 6, 11, kPi * 0.1, kPi * 0.9);
  Stroke(cr, ol, 4);
}

void IconRestore(cairo_t* cr) {
  const Rgb ol = Hex(0x3E2470);
  cairo_new_path(cr);
  // The ring is open for 0.45 pi, or 81 degrees, on the right. The triangle is painted last, over
  // the upper end of the ring.
  cairo_arc(cr, 0, 0, 30, kPi * 0.3, kPi * 1.85);
  Stroke(cr, ol, 15);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 30, kPi * 0.3, kPi * 1.85);
  Stroke(cr, Hex(0xFFFFFF), 7);
  cairo_new_path(cr);
  cairo_move_to(cr, 20, -40);
  cairo_line_to(cr, 40, -18);
  cairo_line_to(cr, 12, -12);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, ol, 4);
}

Sprite IconButton(const std::string& name, const Tone& tone, void (*icon)(cairo_t*), bool off = false) {
  // Tone, icon and off are captured by value because the callback outlives this call. The icon is
  // a plain function pointer, so a lambda passed for it cannot capture anything.
  return {name, 200, 200, [tone, icon, off](cairo_t* cr) {
            ButtonBody(cr, 10, 10, 180, 180, 40, off ? kGrey : tone);
            Place p(cr, 100, 92, 128);
            icon(cr);
            if (off) OffSlash(cr);
          }};
}

void PaintArrowButton(cairo_t* cr, bool right) {
  SoftShadow(cr, 70, 128, 52, 9, 0.3);
  Circle(cr, 70, 66, 56);
  // The disc is shaded before the mirroring below, so its highlight stays on the same side for
  // both directions.
  SourceBall(cr, 70, 66, 56, kOrange.light, kOrange.base, kOrange.dark);
  FillStroke(cr, kOrange.outline, 6);
  Place p(cr, 70, 66, 100);
  // The chevron is defined pointing right and flipped about the origin for the left one. A scale
  // of -1 leaves the stroke width as it was.
  if (!right) cairo_scale(cr, -1, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, -22, -30);
  cairo_line_to(cr, 22, 0);
  cairo_line_to(cr, -22, 30);
  Stroke(cr, kOrange.outline, 22);
  cairo_new_path(cr);
  cairo_move_to(cr, -22, -30);
  cairo_line_to(cr, 22, 0);
  cairo_line_to(cr, -22, 30);
  Stroke(cr, Hex(0xFFFFFF), 11);
}

// The sign that a list goes on past its view: a dark pill with a white chevron, pointing up or
// down, laid over the list's edge.
void PaintScrollCue(cairo_t* cr, bool down) {
  // The radius of 30 is half the pill's height of 60, which rounds the ends fully.
  RoundedRect(cr, 6, 6, 108, 60, 30);
  SetColor(cr, Hex(0x3A2410, 0.82));
  FillStroke(cr, Hex(0xFFFFFF, 0.9), 3);
  Place p(cr, 60, 36, 100);
  if (!down) cairo_scale(cr, 1, -1);
  cairo_new_path(cr);
  cairo_move_to(cr, -24, -10);
  cairo_line_to(cr, 0, 12);
  cairo_line_to(cr, 24, -10);
  Stroke(cr, Hex(0xFFFFFF), 10);
}

// A photo with its white border and a gentle tilt-free shadow; the pet is drawn over it.
void PaintPhotoFrame(cairo_t* cr) {
  RoundedRect(cr, 10, 14, 160, 196, 14);
  SetColor(cr, Hex(0x3A2A12, 0.22));
  cairo_fill(cr);
  RoundedRect(cr, 8, 6, 160, 196, 14);
  SetColor(cr, Hex(0xFFFFFF));
  FillStroke(cr, Hex(0xC9B48A), 4);
  // The window leaves 12 of white at the left, right and top and 48 below, the wide lower border
  // of an instant photo. The gradient's ends, 18 and 154, are the window's top and bottom and have
  // to move with it.
  RoundedRect(cr, 20, 18, 136, 136, 8);
  SourceVertical(cr, 18, 154, Hex(0xE8F6FF), Hex(0xBFE3F8));
  cairo_fill(cr);
}

// A clock whose time ran out: the notice after an advert or a purchase gave no answer.
void PaintTimeout(cairo_t* cr) {
  SoftShadow(cr, 80, 146, 54, 9, 0.28);
  Place p(cr, 80, 78, 140);
  Circle(cr, 0, 0, 44);
  SourceBall(cr, 0, 0, 44, Hex(0xFFFFFF), Hex(0xE6ECF5), Hex(0xB9C4D6));
  FillStroke(cr, Hex(0x2A3446), 6);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, std::cos(a) * 34, std::sin(a) * 34);
    // Each third tick reaches in to 26 and is 8 long; the others stop at 30 and are 4 long.
    cairo_line_to(cr, std::cos(a) * (i % 3 == 0 ? 26 : 30), std::sin(a) * (i % 3 == 0 ? 26 : 30));
    Stroke(cr, Hex(0x2A3446), 3.5);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -26);
  // The second move starts a new segment, so one stroke draws both hands.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 18, 8);
  Stroke(cr, Hex(0x2A3446), 6);
  Circle(cr, 30, 30, 18);
  SetColor(cr, Hex(0xF04848));
  FillStroke(cr, Hex(0xFFFFFF), 4);
  CenteredText(cr, "!", 30, 31, 24, Hex(0xFFFFFF));
}

// A warning sign: something could not be done.
void PaintError(cairo_t* cr) {
  SoftShadow(cr, 80, 146, 54, 9, 0.28);
  Place p(cr, 80, 80, 140);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 46, 38);
  cairo_line_to(cr, -46, 38);
  cairo_close_path(cr);
  SourceVertical(cr, -44, 38, Hex(0xFFE27A), Hex(0xFFA62B));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillStroke(cr, Hex(0x7A3D08), 7);
  CenteredText(cr, "!", 0, 10, 52, Hex(0x5A2E06));
}

// Eight dots fading round a circle; the loading notice turns it.
void PaintSpinner(cairo_t* cr) {
  for (int i = 0; i < 8; ++i) {
    const double a = -kPi / 2 + i * kPi / 4;
    // Dots grow clockwise from the top, from radius 7 at opacity 0.25 to 13.3 at 0.95. The largest
    // reaches 44 + 13.3 = 57.3 from the centre, inside the canvas half of 64, so turning the
    // picture about its middle cuts nothing off.
    Circle(cr, 64 + std::cos(a) * 44, 64 + std::sin(a) * 44, 7 + i * 0.9);
    SetColor(cr, Hex(0x7A4CC8, 0.25 + i * 0.1));
    cairo_fill(cr);
  }
}

}  // namespace

void AddScreens(std::vector<Sprite>& out) {
  // The loop variable is captured by value, since the callback runs after the loop has ended.
  for (int tier = 1; tier <= 4; ++tier)
    out.push_back({"trophy_" + std::to_string(tier), 160, 160, [tier](cairo_t* cr) { PaintTrophy(cr, tier); }});
  out.push_back(IconButton("btn_music", kBlue, IconNote));
  out.push_back(IconButton("btn_music_off", kBlue, IconNote, true));
  // IconSpeaker takes a second argument and does not fit the icon pointer, so a lambda without
  // captures fixes it.
  out.push_back(IconButton("btn_sound", kPurple, [](cairo_t* cr) { IconSpeaker(cr, true); }));
  out.push_back(IconButton("btn_sound_off", kPurple, [](cairo_t* cr) { IconSpeaker(cr, false); }, true));
  out.push_back(IconButton("btn_vibrate", kTeal, IconPhone));
  // Laid over a button while its setting is off: a soft grey veil and the red "no" slash.
  out.push_back({"mark_off", 200, 200, [](cairo_t* cr) {
                   // This is the outline of ButtonBody's face for the 200-pixel button, where 180
                   // - 12 = 168, and the slash uses the same placement as IconButton. Changing the
                   // button's geometry means changing the veil too.
                   RoundedRect(cr, 10, 10, 180, 168, 40);
                   SourceVertical(cr, 10, 178, Hex(0xE6E9EE, 0.55), Hex(0x8C939E, 0.55));
                   cairo_fill(cr);
                   Place p(cr, 100, 92, 128);
                   OffSlash(cr);
                 }});
  out.push_back(IconButton("btn_fps", kOrange, IconGauge));
  out.push_back(IconButton("btn_cloud", kBlue, IconCloud));
  out.push_back(IconButton("btn_restore", kPurple, IconRestore));
  out.push_back({"btn_next", 140, 140, [](cairo_t* cr) { PaintArrowButton(cr, true); }});
  out.push_back({"btn_prev", 140, 140, [](cairo_t* cr) { PaintArrowButton(cr, false); }});
  out.push_back({"scroll_up", 120, 72, [](cairo_t* cr) { PaintScrollCue(cr, false); }});
  out.push_back({"scroll_down", 120, 72, [](cairo_t* cr) { PaintScrollCue(cr, true); }});
  out.push_back({"photo_frame", 176, 216, PaintPhotoFrame});
  out.push_back({"icon_timeout", 160, 160, PaintTimeout});
  out.push_back({"icon_error", 160, 160, PaintError});
  out.push_back({"spinner", 128, 128, PaintSpinner});
}

}  // namespace tools::art
