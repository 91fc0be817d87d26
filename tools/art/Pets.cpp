// The fifty pets. Each level is told apart by several cues at once so that no player has to rely
// on colour: body shape, ears, coat pattern, face, accessories that grow grander with the level, and
// the level number in a badge.
#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Side of the square grid that the coordinates here are designed on; PaintPetAt divides by it to
// reach other sizes.
constexpr int kSize = 256;

// Count must stay last in these enums, since LookFor uses it as the modulus. Adding or reordering
// entries changes the looks of existing levels.
enum class Shape { Round, Pear, Tall, Blob, Star, Loaf, Puffy, Egg, Count };
enum class Ears { Cat, Bunny, Bear, Horns, Antennae, Sprout, Fox, Count };
enum class Pattern { None, Belly, Stars, Stripes, EyePatch, Spots, Cap, Count };

// Everything that varies between pets apart from the body's geometry. LookFor derives it from the
// level alone, and the part painters only read it.
struct Look {
  int level = 1;
  Shape shape = Shape::Round;
  Ears ears = Ears::Cat;
  Pattern pattern = Pattern::None;
  int eyeStyle = 0;  // 0 round, 1 tall oval, 2 big sparkly
  int mouth = 0;     // 0 "w", 1 open smile, 2 small smile
  Rgb body, light, dark, outline, mark, accent;
};

// Picks each trait by arithmetic on the level, so a level looks the same on every call. Level 10
// has i 9, tier 1 and shape 1, which gives a Pear with Antennae (1 + 3 = 4), a Cap (27 % 7 = 6),
// eye style 1 and mouth 1.
Look LookFor(int level) {
  Look k;
  k.level = level;
  const int i = level - 1;
  const int shapes = static_cast<int>(Shape::Count);
  const int ears = static_cast<int>(Ears::Count);
  // The rule on ears below holds while tier stays under the seven kinds of ears. Levels 1 to 56
  // give tiers 0 to 6; level 57 would repeat the shape and ears of level 1.
  const int tier = i / shapes;
  const int shape = i % shapes;
  k.shape = static_cast<Shape>(shape);
  // For one shape the tier alone picks the ears, so no two levels share both shape and ears.
  k.ears = static_cast<Ears>((tier + shape * 3) % ears);
  // A step of 3 shares no factor with the seven patterns, so any seven consecutive levels show all
  // of them, in the order 0, 3, 6, 2, 5, 1, 4.
  k.pattern = static_cast<Pattern>((i * 3) % static_cast<int>(Pattern::Count));
  k.eyeStyle = (i + tier) % 3;
  k.mouth = (i / 2) % 3;
  // The large hue step keeps neighbouring levels far apart in colour: levels 1 to 4 land near 20,
  // 158, 295 and 73 degrees.
  const double hue = std::fmod(20.0 + i * 137.508, 360.0);
  // Saturation cycles through 0.62, 0.67 and 0.72, and lightness below through 0.68, 0.70 and
  // 0.72, small enough steps to keep the coats equally pastel.
  const double sat = 0.62 + 0.1 * ((i * 7) % 3) / 2.0;
  const double lig = 0.68 + 0.04 * ((i * 5) % 3) / 2.0;
  k.body = Hsl(hue, sat, lig);
  k.light = Hsl(hue, sat * 0.9, std::min(0.93, lig + 0.2));
  k.dark = Hsl(hue + 8, sat * 0.9, lig - 0.2);
  // Fixed saturation and lightness make the outline equally dark on every pet; only its hue
  // follows the body.
  k.outline = Hsl(hue + 10, 0.45, 0.24);
  k.mark = Hsl(hue + 15, sat, lig - 0.22);
  // The opposite hue, so that bows, collars and antenna tips stand out from the coat. Sums above
  // 360 are wrapped by Hsl.
  k.accent = Hsl(hue + 180, 0.78, 0.6);
  return k;
}

// The body outline as a function of the angle, so ears, arms and collars can find its edge.
struct Body {
  // Has no default value, so it must be set, as BodyFor does, before Radius or XScale is called.
  Shape shape;
  double cx = 128, cy = 150, r = 80, sx = 1, sy = 1;
  double phase = 0;

  // Gives the outline's distance from the centre as a multiple of r. With y pointing down, angle 0
  // is the right side, -pi/2 the top and pi/2 the bottom.
  double Radius(double t) const {
    const double c = std::cos(t), s = std::sin(t);
    switch (shape) {
      case Shape::Tall:
      case Shape::Loaf: {
        // A superellipse: exponent 2 would be a circle, and larger values push the corners out.
        // The radius is 1 on the axes, while at 45 degrees it is about 1.08 for Tall and 1.15 for
        // Loaf.
        const double n = shape == Shape::Tall ? 2.6 : 3.4;
        return std::pow(std::pow(std::fabs(c), n) + std::pow(std::fabs(s), n), -1.0 / n);
      }
      case Shape::Blob:
        // Whole-number multiples of t make the wobble meet itself after a full turn. The phase
        // shifts the bumps so that Blob levels differ from each other.
        return 1.0 + 0.06 * std::sin(3 * t + phase) + 0.035 * std::sin(5 * t + 2 * phase);
      case Shape::Star:
        // The quarter-turn shift puts one of the five tips at the top, where the factor is 1.14.
        // The bottom falls between two tips, at 0.86.
        return 1.0 + 0.14 * std::cos(5 * (t + kPi / 2));
      case Shape::Puffy:
        return 1.0 + 0.045 * std::cos(10 * t);
      default:
        return 1.0;
    }
  }
  // Narrows or widens the body by height. A Pear goes from 0.76 at the top to 1.04 at the bottom;
  // an Egg goes from 1.03 down to 0.83.
  double XScale(double t) const {
    switch (shape) {
      case Shape::Pear: return 0.9 + 0.14 * std::sin(t);
      case Shape::Egg: return 0.93 - 0.1 * std::sin(t);
      default: return 1.0;
    }
  }
  // k moves the point along the line from the centre: 1 is on the outline and smaller values are
  // inside it. Ears, arms and accessories use values just below 1 so that they overlap the body.
  Point At(double t, double k = 1.0) const {
    const double rr = r * Radius(t) * k;
    return {cx + std::cos(t) * rr * sx * XScale(t), cy + std::sin(t) * rr * sy};
  }
  void Path(cairo_t* cr) const {
    std::vector<Point> pts;
    // One sample every 5 degrees, which leaves about seven for each of the ten Puffy lobes. Far
    // fewer would flatten them.
    const int n = 72;
    for (int i = 0; i < n; ++i) pts.push_back(At(2 * kPi * i / n));
    SmoothClosed(cr, pts);
  }
  double Top() const { return At(-kPi / 2).y; }
  double Bottom() const { return At(kPi / 2).y; }
  // The nominal half width. It leaves out Radius and XScale, so the real edge of a Pear, Star or
  // Blob can differ from it.
  double HalfWidth() const { return r * sx; }
};

Body BodyFor(const Look& k) {
  Body b;
  b.shape = k.shape;
  // Grows the body with the level, from 74 at level 1 to 82 at level 50.
  b.r = 74 + 8 * (k.level - 1) / 49.0;
  b.phase = k.level * 1.7;
  switch (k.shape) {
    case Shape::Round: b.sx = 1.0; b.sy = 0.93; break;
    case Shape::Pear: b.sx = 1.0; b.sy = 1.0; break;
    case Shape::Tall: b.sx = 0.76; b.sy = 1.08; break;
    case Shape::Blob: b.sx = 1.04; b.sy = 0.9; break;
    case Shape::Star: b.sx = 1.0; b.sy = 0.95; break;
    case Shape::Loaf: b.sx = 1.06; b.sy = 0.8; break;
    case Shape::Puffy: b.sx = 1.02; b.sy = 0.9; break;
    case Shape::Egg: b.sx = 0.95; b.sy = 1.02; break;
    default: break;
  }
  // Stand every pet on the same floor line.
  b.cy = 0;
  // Bottom() includes cy, so cy is zeroed first to measure the bare distance from centre to floor.
  // At level 1 that is 74 * 0.93 = 68.82, which puts the centre at 157.18 and the bottom at 226.
  b.cy = 226 - b.Bottom();
  return b;
}

void Aura(cairo_t* cr, const Body& b) {
  cairo_save(cr);
  // The outer stop is fully transparent, so the glow fades out before the canvas edge: centred at
  // x 128, a radius of 126 leaves 2 units at each side.
  cairo_pattern_t* p = cairo_pattern_create_radial(b.cx, b.cy - 10, 20, b.cx, b.cy - 10, 126);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.95, 0.6, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1.0, 0.85, 0.35, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.8, 0.3, 0);
  cairo_set_source(cr, p);
  Circle(cr, b.cx, b.cy - 10, 126);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Soft rays.
  for (int i = 0; i < 12; ++i) {
    // Twelve wedges 30 degrees apart, each 0.18 radians wide; the 0.2 offset keeps them off the
    // vertical and horizontal axes.
    const double a = i * kPi / 6 + 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx, b.cy - 10);
    cairo_arc(cr, b.cx, b.cy - 10, 124, a - 0.09, a + 0.09);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.92, 0.55, 0.28);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Wings(cairo_t* cr, const Body& b, const Look& k) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    const double bx = b.cx + side * b.HalfWidth() * 0.55;
    const double by = b.cy - b.r * 0.1;
    cairo_translate(cr, bx, by);
    // The wing is drawn once, for the right side, and a negative x scale mirrors it for the left.
    // The rotation comes after the scale so that it is mirrored too.
    cairo_scale(cr, side * 0.72, 0.72);
    cairo_rotate(cr, -0.35);
    // A feathered wing: a rounded base with three scallops along its lower edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 10);
    cairo_curve_to(cr, 20, -40, 70, -62, 98, -44);
    cairo_curve_to(cr, 104, -22, 94, -4, 82, 4);
    cairo_curve_to(cr, 84, 18, 70, 26, 58, 22);
    cairo_curve_to(cr, 56, 36, 40, 40, 30, 32);
    cairo_curve_to(cr, 22, 42, 6, 38, 0, 10);
    cairo_close_path(cr);
    const Rgb white = k.level >= 40 ? Hex(0xFFF6D6) : Hex(0xFFFFFF);
    SourceVertical(cr, -60, 40, white, Hex(0xD7E8FF));
    // The root of the wing needs no neat finish, because PaintPet paints the body over it
    // afterwards.
    FillStroke(cr, Hex(0x6F86B8), 4.5);
    cairo_set_source_rgba(cr, 0.55, 0.65, 0.85, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 28, 14);
    cairo_curve_to(cr, 40, -6, 58, -18, 78, -24);
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 60, -2, 70, -6, 84, -8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void EarPair(cairo_t* cr, const Body& b, const Look& k) {
  // Ears are drawn for a body of radius 80 and scaled to the real one, from 0.925 at level 1 to
  // 1.025 at level 50.
  const double s = b.r / 80.0;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    switch (k.ears) {
      case Ears::Cat:
      case Ears::Fox: {
        const bool fox = k.ears == Ears::Fox;
        // Measured from the crown, 0.68 radians is about 39 degrees to either side. The 0.86 sets
        // the base inside the outline, where the body later hides it.
        const Point p = b.At(-kPi / 2 + side * 0.68, 0.86);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, side * (fox ? 0.32 : 0.45));
        cairo_scale(cr, s, s);
        const double h = fox ? 64 : 46, w = fox ? 28 : 32;
        cairo_new_path(cr);
        cairo_move_to(cr, -w, 8);
        cairo_curve_to(cr, -w * 0.7, -h * 0.5, -6, -h, 0, -h);
        cairo_curve_to(cr, 6, -h, w * 0.7, -h * 0.5, w, 8);
        cairo_close_path(cr);
        SourceVertical(cr, -h, 10, k.light, k.body);
        // Dividing by s cancels the scale, so the ear outline comes out 6 units wide, the same as
        // the body outline in PaintPet.
        FillStroke(cr, k.outline, 6 / s);
        cairo_new_path(cr);
        cairo_move_to(cr, -w * 0.5, 4);
        cairo_curve_to(cr, -w * 0.35, -h * 0.4, -4, -h * 0.72, 0, -h * 0.72);
        cairo_curve_to(cr, 4, -h * 0.72, w * 0.35, -h * 0.4, w * 0.5, 4);
        cairo_close_path(cr);
        SetColor(cr, fox ? k.dark : Hex(0xFFB3C6));
        cairo_fill(cr);
        break;
      }
      case Ears::Bunny: {
        const Point p = b.At(-kPi / 2 + side * 0.38, 0.85);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, side * 0.22);
        cairo_scale(cr, s, s);
        Ellipse(cr, 0, -42, 17, 50);
        SourceVertical(cr, -92, 8, k.light, k.body);
        FillStroke(cr, k.outline, 6 / s);
        Ellipse(cr, 0, -40, 8, 36);
        SetColor(cr, Hex(0xFFB3C6));
        cairo_fill(cr);
        break;
      }
      case Ears::Bear: {
        const Point p = b.At(-kPi / 2 + side * 0.78, 0.92);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, s, s);
        Circle(cr, 0, 0, 22);
        SourceBall(cr, 0, 0, 22, k.light, k.body, k.dark);
        FillStroke(cr, k.outline, 6 / s);
        Circle(cr, side * 2, 2, 11);
        SetColor(cr, Hex(0xFFC2D1));
        cairo_fill(cr);
        break;
      }
      case Ears::Horns: {
        const Point p = b.At(-kPi / 2 + side * 0.55, 0.88);
        cairo_translate(cr, p.x, p.y);
        // The sign of side flips x, so the single curved horn below leans outwards on both sides.
        // Its base is tucked under the body like the other ears.
        cairo_scale(cr, side * s, s);
        cairo_new_path(cr);
        cairo_move_to(cr, -14, 6);
        cairo_curve_to(cr, -12, -22, 4, -44, 30, -52);
        cairo_curve_to(cr, 18, -34, 16, -12, 16, 6);
        cairo_close_path(cr);
        SourceVertical(cr, -52, 6, Hex(0xFFF8E7), Hex(0xE8C98F));
        FillStroke(cr, Hex(0x7A5A2E), 5 / s);
        cairo_set_source_rgba(cr, 0.48, 0.35, 0.18, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, -10, -8);
        cairo_line_to(cr, 14, -6);
        cairo_move_to(cr, -4, -22);
        cairo_line_to(cr, 15, -20);
        cairo_stroke(cr);
        break;
      }
      case Ears::Antennae: {
        const Point p = b.At(-kPi / 2 + side * 0.3, 0.95);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, side * s, s);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 4);
        cairo_curve_to(cr, 0, -20, 8, -36, 22, -46);
        SetColor(cr, k.outline);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The stalk is stroked before the ball is painted, so the ball covers the stalk's end.
        cairo_stroke(cr);
        Circle(cr, 24, -48, 11);
        SourceBall(cr, 24, -48, 11, Lighter(k.accent, 0.6), k.accent, Darker(k.accent, 0.3));
        FillStroke(cr, k.outline, 4.5);
        Circle(cr, 20, -52, 3.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        break;
      }
      case Ears::Sprout: {
        // This break leaves only the switch, so the cairo_restore after it still runs and balances
        // the save made for this side.
        if (side > 0) break;  // a single sprout on the crown of the head
        const Point p = b.At(-kPi / 2, 0.97);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, s, s);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 4);
        cairo_curve_to(cr, 0, -12, 2, -22, 0, -30);
        SetColor(cr, Hex(0x3C7A2A));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int leaf = -1; leaf <= 1; leaf += 2) {
          cairo_save(cr);
          cairo_translate(cr, 0, -30);
          // Mirrors one leaf shape about the top of the stem. The inner save and restore keep the
          // first leaf's flip from affecting the second.
          cairo_scale(cr, leaf, 1);
          cairo_rotate(cr, -0.45);
          cairo_new_path(cr);
          cairo_move_to(cr, 0, 0);
          cairo_curve_to(cr, 8, -18, 28, -20, 36, -12);
          cairo_curve_to(cr, 28, 2, 10, 6, 0, 0);
          cairo_close_path(cr);
          SourceVertical(cr, -20, 6, Hex(0x9BE36D), Hex(0x4FAE3A));
          FillStroke(cr, Hex(0x2F6B22), 4);
          cairo_restore(cr);
        }
        break;
      }
      default: break;
    }
    // Each ear case must leave through break to get here; returning from inside the switch would
    // leave a saved state behind.
    cairo_restore(cr);
  }
}

void Feet(cairo_t* cr, const Body& b, const Look& k) {
  // Feet are centred 4 units above the floor line, at 222, and reach down to 234. They are painted
  // before the body, which covers their upper part.
  const double fy = b.Bottom() - 4;
  for (int side = -1; side <= 1; side += 2) {
    const double fx = b.cx + side * std::min(b.HalfWidth() * 0.45, 40.0);
    Ellipse(cr, fx, fy, 20, 12);
    SourceVertical(cr, fy - 12, fy + 12, k.body, k.dark);
    FillStroke(cr, k.outline, 5);
  }
}

void Arms(cairo_t* cr, const Body& b, const Look& k) {
  for (int side = -1; side <= 1; side += 2) {
    // Measured from the bottom, 1.15 radians is about 66 degrees round, so each arm sits some 24
    // degrees below the horizontal. Arms are painted after the body and lie on top of it.
    const Point p = b.At(kPi / 2 - side * 1.15, 0.9);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, side * 0.6);
    Ellipse(cr, 0, 0, 10, 15);
    SourceVertical(cr, -15, 15, k.body, k.dark);
    FillStroke(cr, k.outline, 4.5);
    cairo_restore(cr);
  }
}

void Marks(cairo_t* cr, const Body& b, const Look& k) {
  cairo_save(cr);
  b.Path(cr);
  // Patterns may overshoot the body freely, because the clip trims them to its outline. The clip
  // uses up the path, and the final restore lifts it.
  cairo_clip(cr);
  // The same height as the eyes in Eyes. The two formulas must change together, or marks will
  // stray onto the face.
  const double faceY = b.cy - b.r * 0.05;
  switch (k.pattern) {
    case Pattern::Belly:
      Ellipse(cr, b.cx, b.cy + b.r * b.sy * 0.55, b.HalfWidth() * 0.55, b.r * b.sy * 0.42);
      SetColor(cr, WithAlpha(Lighter(k.body, 0.65), 0.95));
      cairo_fill(cr);
      break;
    case Pattern::Stars: {
      // Seeding from the level gives the open-eyed and blinking frames of a pet the same stars, so
      // they don't jump when it blinks.
      Rand rng(static_cast<std::uint64_t>(k.level) * 31);
      for (int i = 0; i < 7; ++i) {
        const double a = rng.Uniform(0, 2 * kPi);
        const Point p = b.At(a, rng.Uniform(0.55, 0.85));
        // Skips stars that would land on the face. A skipped one is not replaced, so a pet may
        // show fewer than seven.
        if (std::fabs(p.y - faceY) < b.r * 0.32 && std::fabs(p.x - b.cx) < b.r * 0.55) continue;
        StarPath(cr, p.x, p.y, rng.Uniform(7, 11), 4, 5, rng.Uniform(0, 1), 0.4);
        SetColor(cr, WithAlpha(Lighter(k.body, 0.7), 0.95));
        cairo_fill(cr);
      }
      break;
    }
    case Pattern::Stripes: {
      SetColor(cr, WithAlpha(k.mark, 0.85));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      const double top = b.Top();
      for (int i = -1; i <= 1; ++i) {
        cairo_set_line_width(cr, i == 0 ? 11 : 9);
        // Starts above the head so that the round cap is clipped away and the stripe seems to come
        // over the edge.
        cairo_move_to(cr, b.cx + i * 20, top - 6);
        cairo_line_to(cr, b.cx + i * 17, top + (i == 0 ? 30 : 22));
        cairo_stroke(cr);
      }
      for (int side = -1; side <= 1; side += 2) {
        for (int j = 0; j < 3; ++j) {
          const double y = b.cy + j * 22 - 6;
          // Side stripes begin 10 units beyond the nominal half width and run 34 inwards, leaving
          // about 24 visible where the body is that wide.
          const double edge = b.cx + side * (b.HalfWidth() + 10);
          cairo_set_line_width(cr, 9);
          cairo_move_to(cr, edge, y);
          cairo_line_to(cr, edge - side * 34, y + 4);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case Pattern::EyePatch:
      // Centred close to the right eye, which sits at 0.38 of the half width on wide bodies. Eyes
      // is called later, so the eye stays on top.
      Ellipse(cr, b.cx + b.HalfWidth() * 0.4, faceY - 2, b.r * 0.3, b.r * 0.27);
      SetColor(cr, WithAlpha(k.mark, 0.9));
      cairo_fill(cr);
      Ellipse(cr, b.cx - b.HalfWidth() * 0.75, b.cy + b.r * 0.6, b.r * 0.28, b.r * 0.22);
      // A fill uses up the path but keeps the source, so this lower patch has the same colour.
      cairo_fill(cr);
      break;
    case Pattern::Spots: {
      Rand rng(static_cast<std::uint64_t>(k.level) * 17 + 3);
      int placed = 0;
      // Unlike the stars, a spot rejected for touching the face is tried again until six are
      // placed. The limit of 60 tries guarantees that the loop ends.
      for (int tries = 0; tries < 60 && placed < 6; ++tries) {
        const double a = rng.Uniform(0, 2 * kPi);
        const Point p = b.At(a, rng.Uniform(0.5, 0.95));
        if (std::fabs(p.y - faceY) < b.r * 0.35 && std::fabs(p.x - b.cx) < b.r * 0.6) continue;
        Ellipse(cr, p.x, p.y, rng.Uniform(9, 16), rng.Uniform(8, 13));
        SetColor(cr, WithAlpha(k.mark, 0.85));
        cairo_fill(cr);
        ++placed;
      }
      break;
    }
    case Pattern::Cap: {
      const double top = b.Top();
      cairo_new_path(cr);
      cairo_move_to(cr, b.cx - 140, top - 10);
      cairo_line_to(cr, b.cx + 140, top - 10);
      cairo_line_to(cr, b.cx + 140, faceY - b.r * 0.38);
      // Walks right to left along the lower edge, adding a scallop that ends at each x. The first
      // pass ends where it starts, at cx + 140, well outside the body, so its small loop is
      // clipped away.
      for (int i = 6; i >= 0; --i) {
        const double x = b.cx - 140 + i * (280.0 / 6);
        cairo_curve_to(cr, x + 30, faceY - b.r * 0.38 + 14, x + 16, faceY - b.r * 0.38 + 14, x, faceY - b.r * 0.38);
      }
      cairo_close_path(cr);
      SetColor(cr, WithAlpha(k.mark, 0.9));
      cairo_fill(cr);
      break;
    }
    default: break;
  }
  cairo_restore(cr);
}

void Eyes(cairo_t* cr, const Body& b, const Look& k, bool blink) {
  const double ey = b.cy - b.r * 0.05;
  // The minimum of 22 keeps the eyes apart on narrow bodies. At level 3, a Tall pet, the half
  // width is about 56.5 and 0.38 of it is 21.5, so 22 is used. Mouth repeats this formula to place
  // the blush.
  const double dx = std::max(22.0, b.HalfWidth() * 0.38);
  const Rgb ink = Hex(0x2A1E2E);
  for (int side = -1; side <= 1; side += 2) {
    const double ex = b.cx + side * dx;
    if (blink) {
      // Closed, content eyes: a soft downward curve with a lash at the outer corner.
      cairo_new_path(cr);
      cairo_move_to(cr, ex - 12, ey);
      cairo_curve_to(cr, ex - 6, ey + 9, ex + 6, ey + 9, ex + 12, ey);
      cairo_move_to(cr, ex + side * 12, ey);
      cairo_line_to(cr, ex + side * 17, ey - 5);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      // Closed eyes look alike for every eye style, so the rest of the loop, which paints the open
      // eye, is skipped.
      continue;
    }
    double rx = 11, ry = 13;
    if (k.eyeStyle == 1) { rx = 9; ry = 15; }
    if (k.eyeStyle == 2) { rx = 14; ry = 15; }
    Ellipse(cr, ex, ey, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, ey - ry, 0, ey + ry);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.07, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.32, 0.22, 0.40);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The offset does not depend on side, so both eyes catch the light from the upper left,
    // matching the shading of SourceBall.
    Circle(cr, ex - rx * 0.3, ey - ry * 0.38, rx * 0.42);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    Circle(cr, ex + rx * 0.35, ey + ry * 0.4, rx * 0.18);
    cairo_fill(cr);
    if (k.eyeStyle == 2) Sparkle(cr, ex + rx * 0.3, ey - ry * 0.1, 4.5, {1, 1, 1, 0.9});
  }
}

void Mouth(cairo_t* cr, const Body& b, const Look& k) {
  const double my = b.cy + b.r * 0.14;
  const Rgb ink = Hex(0x2A1E2E);
  const double dx = std::max(22.0, b.HalfWidth() * 0.38);
  // Blush.
  for (int side = -1; side <= 1; side += 2) {
    // The cheeks sit 12 units further out than the eyes, which is why dx has to agree with Eyes.
    Ellipse(cr, b.cx + side * (dx + 12), my - 2, 12, 7);
    cairo_set_source_rgba(cr, 1.0, 0.42, 0.55, 0.45);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (k.mouth) {
    case 0:  // a little "w"
      cairo_new_path(cr);
      cairo_move_to(cr, b.cx - 12, my - 3);
      cairo_curve_to(cr, b.cx - 10, my + 6, b.cx - 2, my + 6, b.cx, my - 1);
      cairo_curve_to(cr, b.cx + 2, my + 6, b.cx + 10, my + 6, b.cx + 12, my - 3);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      // A small nose above the mouth, filled with the ink that is still set from the stroke.
      Ellipse(cr, b.cx, my - 7, 4.5, 3);
      cairo_fill(cr);
      break;
    case 1: {  // an open smile with a tongue
      cairo_new_path(cr);
      cairo_move_to(cr, b.cx - 13, my - 4);
      cairo_curve_to(cr, b.cx - 10, my + 16, b.cx + 10, my + 16, b.cx + 13, my - 4);
      cairo_close_path(cr);
      SetColor(cr, Hex(0x7A2636));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      Ellipse(cr, b.cx, my + 11, 8, 6);
      SetColor(cr, Hex(0xFF7F96));
      cairo_fill(cr);
      cairo_restore(cr);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      break;
    }
    default:  // a small smile
      cairo_new_path(cr);
      cairo_move_to(cr, b.cx - 9, my - 1);
      cairo_curve_to(cr, b.cx - 5, my + 7, b.cx + 5, my + 7, b.cx + 9, my - 1);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
  }
}

void Bow(cairo_t* cr, const Body& b, const Look& k) {
  // Places the bow about 32 degrees left of the crown and slightly inside the outline, so that it
  // rests on the head.
  const Point p = b.At(-kPi / 2 - 0.55, 0.92);
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, -0.35);
  const Rgb c = k.accent;
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // Multiplying x by side mirrors the loops without a negative scale. The knot is painted after
    // both and hides the point where they meet.
    cairo_curve_to(cr, side * 10, -20, side * 30, -18, side * 28, 0);
    cairo_curve_to(cr, side * 30, 18, side * 10, 20, 0, 0);
    cairo_close_path(cr);
    SourceVertical(cr, -18, 18, Lighter(c, 0.35), Darker(c, 0.1));
    FillStroke(cr, Darker(c, 0.55), 4);
  }
  Circle(cr, 0, 0, 7.5);
  SetColor(cr, Darker(c, 0.05));
  FillStroke(cr, Darker(c, 0.55), 4);
  cairo_restore(cr);
}

void Collar(cairo_t* cr, const Body& b, const Look& k) {
  const double y = b.cy + b.r * b.sy * 0.42;
  cairo_save(cr);
  b.Path(cr);
  // The band is drawn far wider than the body and cut to its outline, so its ends follow any body
  // shape.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, b.cx - 140, y - 24);
  cairo_curve_to(cr, b.cx - 50, y + 6, b.cx + 50, y + 6, b.cx + 140, y - 24);
  cairo_line_to(cr, b.cx + 140, y - 8);
  cairo_curve_to(cr, b.cx + 50, y + 22, b.cx - 50, y + 22, b.cx - 140, y - 8);
  cairo_close_path(cr);
  const Rgb c = k.accent;
  SourceVertical(cr, y - 20, y + 20, Lighter(c, 0.2), Darker(c, 0.15));
  FillStroke(cr, Darker(c, 0.55), 4);
  cairo_restore(cr);
  // The bell.
  const double by = y + 18;
  Circle(cr, b.cx, by, 11);
  SourceBall(cr, b.cx, by, 11, Hex(0xFFF7B0), Hex(0xFFCC33), Hex(0xC7861A));
  FillStroke(cr, Hex(0x7A4F10), 3.5);
  cairo_set_source_rgb(cr, 0.48, 0.31, 0.06);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, b.cx - 8, by - 1);
  cairo_line_to(cr, b.cx + 8, by - 1);
  cairo_stroke(cr);
  Circle(cr, b.cx, by + 5, 2.5);
  cairo_fill(cr);
}

void Crown(cairo_t* cr, const Body& b, const Look& k) {
  const bool grand = k.level >= kMaxPetLevel;
  const double w = grand ? 44 : 34, h = grand ? 38 : 30;
  const Point top = b.At(-kPi / 2, 0.96);
  cairo_save(cr);
  // Lowers the base by 6 units so that the crown sits on the head instead of touching only its
  // highest point.
  cairo_translate(cr, top.x, top.y + 6);
  cairo_rotate(cr, grand ? 0 : -0.12);
  // Below the top level the count cycles: 3 at level 40, 4 at 41, 5 at 42, then 3 again. The
  // formula relies on PaintPet calling this only from level 40 up.
  const int points = grand ? 5 : 3 + (k.level - 40) % 3;
  cairo_new_path(cr);
  cairo_move_to(cr, -w, 0);
  cairo_line_to(cr, -w - 4, -h);
  // Each step adds a valley and the tip to its right. The first tip is already drawn, so there are
  // points + 1 tips, which is why the gem loop below runs to i <= points.
  for (int i = 0; i < points; ++i) {
    const double x0 = -w - 4 + (2 * w + 8) * i / points;
    const double x1 = -w - 4 + (2 * w + 8) * (i + 1) / points;
    cairo_line_to(cr, (x0 + x1) / 2, -h * 0.45);
    cairo_line_to(cr, x1, -h);
  }
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  SourceVertical(cr, -h, 0, Hex(0xFFF1A0), Hex(0xE9A41E));
  FillStroke(cr, Hex(0x8A5A0A), 4.5);
  Gloss(cr, -w * 0.3, -h * 0.35, w * 0.35, h * 0.15, 0.6);
  // Gem tips and a band of jewels.
  for (int i = 0; i <= points; ++i) {
    const double x = -w - 4 + (2 * w + 8) * i / points;
    Circle(cr, x, -h, 4.5);
    SetColor(cr, Hex(0xFFF8D8));
    FillStroke(cr, Hex(0x8A5A0A), 2.5);
  }
  const Rgb gems[] = {Hex(0xE8384F), Hex(0x3F8CFF), Hex(0x36C46A)};
  for (int i = -1; i <= 1; ++i) {
    Circle(cr, i * w * 0.55, -h * 0.2, i == 0 ? 6 : 4.5);
    // Adding the level rotates the gem colours. At level 41 the indices from left to right are 2,
    // 0 and 1, giving green, red and blue.
    SetColor(cr, gems[(i + 1 + k.level) % 3]);
    FillStroke(cr, Hex(0x8A5A0A), 2);
  }
  cairo_restore(cr);
}

// Large enough to read on the most zoomed-out board, where a pet is a few dozen pixels tall.
void LevelBadge(cairo_t* cr, int level) {
  // Chosen to fill the top right corner without being cut off: with half the outline's width, the
  // ring reaches x 254.5 and y 1.5 on the 256 grid.
  const double cx = 215, cy = 41, r = 37;
  SoftShadow(cr, cx + 1, cy + 5, r + 4, r + 3, 0.3);
  Circle(cr, cx, cy, r);
  SourceVertical(cr, cy - r, cy + r, Hex(0xFFFFFF), Hex(0xE9EEF5));
  FillStroke(cr, Hex(0x2B2F3A), 5);
  // Two digits get a smaller size so that they fit inside the ring.
  CenteredText(cr, std::to_string(level), cx, cy + 2, level >= 10 ? 38 : 44, Hex(0x1E2230));
}

// Paints from back to front, so the order of calls decides what covers what: glow, shadow, wings,
// ears and feet go behind the body; the collar, arms, face and headwear go over it. Levels 10 to
// 19 wear a bow and 20 to 29 a collar; wings start at 30, the crown at 40, and the glow and
// sparkles at 45.
void PaintPet(cairo_t* cr, int level, bool blink, bool badge = true) {
  const Look k = LookFor(level);
  const Body b = BodyFor(k);
  if (level >= 45) Aura(cr, b);
  SoftShadow(cr, b.cx, 236, 78, 14, 0.3);
  if (level >= 30) Wings(cr, b, k);
  EarPair(cr, b, k);
  Feet(cr, b, k);
  b.Path(cr);
  SourceBall(cr, b.cx, b.cy, b.r * 1.05, k.light, k.body, k.dark);
  cairo_fill(cr);
  Marks(cr, b, k);
  // The outline is built again because the fill used up the first path. Stroking after Marks
  // covers the clipped edges of the pattern.
  b.Path(cr);
  SetColor(cr, k.outline);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  Gloss(cr, b.cx - b.HalfWidth() * 0.42, b.Top() + b.r * 0.3, b.r * 0.26, b.r * 0.13, 0.6);
  if (level >= 20 && level < 30) Collar(cr, b, k);
  Arms(cr, b, k);
  Eyes(cr, b, k, blink);
  Mouth(cr, b, k);
  if (level >= 10 && level < 20) Bow(cr, b, k);
  if (level >= 40) Crown(cr, b, k);
  if (level >= 45) {
    Sparkle(cr, 30, 60, 11, Hex(0xFFFFFF));
    Sparkle(cr, 222, 100, 8, Hex(0xFFF6C0));
    Sparkle(cr, 40, 170, 7, Hex(0xFFF6C0));
  }
  if (badge) LevelBadge(cr, level);
}

}  // namespace

void PaintPetAt(cairo_t* cr, int level, double cx, double cy, double size, bool badge) {
  cairo_save(cr);
  // Moves the origin to the top left corner of the target square, since pets are drawn from 0 to
  // 256. The app icon's call with centre (128, 118) and size 176 gives an origin of (40, 30) and a
  // scale of 0.6875.
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / kSize, size / kSize);
  PaintPet(cr, level, false, badge);
  cairo_restore(cr);
}

void AddPets(std::vector<Sprite>& out) {
  for (int level = 1; level <= kMaxPetLevel; ++level) {
    // Each level adds two sprites, an odd number with open eyes and the next even one blinking:
    // level 1 gives "1" and "2", level 10 gives "19" and "20". The lambda captures level by value
    // because it can run after the loop has moved on.
    out.push_back({std::to_string(2 * level - 1), kSize, kSize, [level](cairo_t* cr) { PaintPet(cr, level, false); }});
    out.push_back({std::to_string(2 * level), kSize, kSize, [level](cairo_t* cr) { PaintPet(cr, level, true); }});
  }
}

}  // namespace tools::art
