// The icon the desktop shows for the game: the first pet on its stump in the meadow, on a
// rounded tile. Painted as vectors at each size, so the small icons stay sharp.
#include "Paint.h"
#include "Sprites.h"

namespace tools::art {

void PaintAppIcon(cairo_t* cr, int size) {
  cairo_save(cr);
  // Designed on a 256 grid.
  cairo_scale(cr, size / 256.0, size / 256.0);

  // The tile: a sky fading into the meadow, inset so its outline fits.
  RoundedRect(cr, 10, 8, 236, 236, 52);
  cairo_pattern_t* tile = cairo_pattern_create_linear(0, 8, 0, 244);
  cairo_pattern_add_color_stop_rgb(tile, 0.0, 0.62, 0.86, 0.98);
  cairo_pattern_add_color_stop_rgb(tile, 0.45, 0.80, 0.93, 0.90);
  cairo_pattern_add_color_stop_rgb(tile, 0.55, 0.78, 0.93, 0.60);
  cairo_pattern_add_color_stop_rgb(tile, 1.0, 0.52, 0.78, 0.38);
  cairo_set_source(cr, tile);
  FillStroke(cr, Hex(0x3C7A2E), 5);
  cairo_pattern_destroy(tile);

  // The stump the pet sits on.
  SoftShadow(cr, 128, 214, 86, 16, 0.3);
  Ellipse(cr, 128, 196, 80, 24);
  SourceVertical(cr, 180, 222, Hex(0xB5773F), Hex(0x7A4A22));
  FillStroke(cr, Hex(0x4E2E14), 4);
  Ellipse(cr, 128, 186, 74, 18);
  SourceVertical(cr, 168, 204, Hex(0xF2C98A), Hex(0xD9A45E));
  FillStroke(cr, Hex(0x6B4220), 3);

  PaintPetAt(cr, 1, 128, 118, 176, false);

  Sparkle(cr, 50, 54, 16, Hex(0xFFFFFF));
  Sparkle(cr, 206, 70, 11, Hex(0xFFF6C0));
  PaintCoin(cr, 204, 186, 26);
  cairo_restore(cr);
}

}  // namespace tools::art
