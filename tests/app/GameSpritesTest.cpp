// Every picture the assembled game scene names is one the game's list of sprites holds (and so
// one the art tool paints): the UI and world objects as built, and the pictures components swap
// in later (locked and ready buttons, box kinds, pets of every level, the tutorial's lessons).
#include <gtest/gtest.h>

#include "support/ScriptFixture.h"

#include <set>
#include <string>

#include "board/AllCatSprite.h"
#include "board/Box.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "shop/PopupShop.h"
#include "shop/ShopElement.h"
#include "ui/PageClick.h"
#include "ui/PopupTutorial.h"
#include "ui/kit/SpriteName.h"

namespace {

class GameSprites : public testsupport::ScriptFixture {
 protected:
  // An object may show no picture at all (a plain panel); a list of pictures may not hold a
  // gap.
  void Walk(platform::GameObject* o) {
    if (auto* image = o->GetComponent<platform::Image>(); image && !image->sprite.empty())
      Named(image->sprite, o->name());
    if (auto* sr = o->GetComponent<platform::SpriteRenderer>(); sr && !sr->sprite.empty()) Named(sr->sprite, o->name());
    for (auto* child : o->children()) Walk(child);
  }
  void Named(const std::string& sprite, const std::string& where) {
    ++named;
    if (sprite.empty())
      missing.insert("(no name) (" + where + ")");
    else if (!ui::FindGameSprite(sprite))
      missing.insert(sprite + " (" + where + ")");
  }
  int named = 0;
  std::set<std::string> missing;
};

}  // namespace

TEST_F(GameSprites, EverySpriteTheSceneNamesIsInTheGamesList) {
  Do("clock 2026-01-01T00:00:00Z\nstart\nseconds 1\n");  // a first run: the tutorial is up
  auto& scene = Game().scene();
  for (auto* root : scene.Roots()) Walk(root);
  EXPECT_GT(named, 50);

  for (auto* shop : scene.FindObjectsOfType<shop::PopupShop>(true))
    for (const auto& s : shop->SpriteButtonGift) Named(s, "PopupShop gift");
  for (auto* row : scene.FindObjectsOfType<shop::ShopElement>(true)) {
    for (const auto& s : row->SpriteButtonBuy) Named(s, "shop row buy button");
    Named(row->SpriteUnknown, "shop row unknown pet");
  }
  for (auto* page : scene.FindObjectsOfType<ui::PageClick>(true))
    for (const auto& s : page->SpriteButtonShop) Named(s, "HUD shop button");
  for (auto* tutorial : scene.FindObjectsOfType<ui::PopupTutorial>(true))
    for (const auto& s : tutorial->SpriteTutorialBack) Named(s, "tutorial picture");
  board::Box box;
  for (const auto& s : box.BoxSprite) Named(s, "box kind");
  auto* pets = board::AllCatSprite::Instance();
  ASSERT_NE(pets, nullptr);
  for (int level = 1; level <= 50; ++level) {
    Named(pets->GetCatSprite(level), "pet level " + std::to_string(level));
    Named(pets->GetCatWrinkSprite(level), "pet level " + std::to_string(level) + " blinking");
  }
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string all;
    for (const auto& m : missing) all += "\n  " + m;
    return all;
  }();
}
