#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace tools::art {

// One picture the game loads by name: its size in pixels and how to paint it on a cleared,
// transparent canvas of that size.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> paint;
};

constexpr int kMaxPetLevel = 50;

void AddPets(std::vector<Sprite>& out);
void AddStands(std::vector<Sprite>& out);
void AddBoxes(std::vector<Sprite>& out);
void AddBoard(std::vector<Sprite>& out);
void AddUi(std::vector<Sprite>& out);
void AddScreens(std::vector<Sprite>& out);

// Every sprite of the game, in a stable order.
std::vector<Sprite> AllSprites();

// Shared pieces several sprite families draw.
void PaintCoin(cairo_t* cr, double cx, double cy, double r);
void PaintLock(cairo_t* cr, double cx, double cy, double size);
void PaintCardboardBox(cairo_t* cr, double cx, double cy, double size);
// The pet of `level` (eyes open), `size` pixels wide, centred on (cx, cy); with its level badge
// unless `badge` is false.
void PaintPetAt(cairo_t* cr, int level, double cx, double cy, double size, bool badge = true);

// The application's icon, a `size`-pixel square (it is not one of the game's sprites).
void PaintAppIcon(cairo_t* cr, int size);

}  // namespace tools::art
