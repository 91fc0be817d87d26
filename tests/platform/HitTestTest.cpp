#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Collider2D.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// A 1080×1920 screen (the camera's default) with UI roots scaled to it.
class HitTestFixture : public ::testing::Test {
 protected:
  HitTestFixture() { scene.SetSortingLayers({"Default", "Stand", "Cat"}); }
  Scene scene{1};

  GameObject* CanvasRoot(const std::string& name, int order = 0) {
    auto* root = scene.CreateObject(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    root->AddComponent<RectTransform>();
    ApplyCanvasScale(root, scene.mainCamera().pixelWidth, scene.mainCamera().pixelHeight);
    return root;
  }
  // A rectangle centred at (x, y) screen pixels, w × h, under `parent`.
  GameObject* Rect(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = scene.CreateObject(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    r->sizeDelta = {w, h};
    o->transform().SetPosition({x, y, 0});
    return o;
  }
  GameObject* Picture(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = Rect(name, parent, x, y, w, h);
    o->AddComponent<Image>();
    return o;
  }
  GameObject* WorldThing(const std::string& name, Vector3 pos, int order, Vector2 size = {1, 1},
                         const std::string& layer = "Cat") {
    auto* o = scene.CreateObject(name);
    o->transform().SetPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    o->AddComponent<Collider2D>()->size = size;
    return o;
  }
  std::string Hit(Vector2 p) {
    GameObject* g = HitTest(scene, p);
    return g ? g->name() : "-";
  }
};

}  // namespace

TEST_F(HitTestFixture, UiTouchGoesToTheTopmostObjectThatTakesTouches) {
  auto* hud = CanvasRoot("HUD");
  Picture("Panel", hud, 540, 960, 800, 800);
  auto* button = Rect("Shop", hud, 540, 960, 200, 100);
  button->AddComponent<Button>();
  Rect("Label", button, 540, 960, 200, 100)->AddComponent<Text>();  // texts let touches through
  auto* glass = Picture("Glass", hud, 540, 700, 300, 100);
  glass->GetComponent<Image>()->raycastTarget = false;
  Rect("Bare", hud, 540, 1200, 300, 100);  // no graphic, no button: not a target

  EXPECT_EQ(Hit({540, 960}), "Shop");
  EXPECT_EQ(Hit({639, 1009}), "Shop");   // inside the corner
  EXPECT_EQ(Hit({645, 960}), "Panel");   // just past the button's right edge
  EXPECT_EQ(Hit({540, 700}), "Panel");   // through the non-target glass
  EXPECT_EQ(Hit({540, 1200}), "Panel");  // through the bare rectangle
  EXPECT_EQ(Hit({100, 100}), "-");

  button->SetActive(false);
  EXPECT_EQ(Hit({540, 960}), "Panel");
  hud->GetComponentInChildren<Image>()->SetEnabled(false);
  EXPECT_EQ(Hit({540, 960}), "-");
}

TEST_F(HitTestFixture, LaterSiblingsAndChildrenAreAboveEarlierOnes) {
  auto* hud = CanvasRoot("HUD");
  auto* a = Picture("A", hud, 500, 900, 200, 200);
  Picture("AChild", a, 450, 900, 50, 50);
  Picture("B", hud, 600, 900, 200, 200);
  EXPECT_EQ(Hit({410, 900}), "A");
  EXPECT_EQ(Hit({550, 900}), "B");  // overlap: B is the later sibling
  EXPECT_EQ(Hit({440, 900}), "AChild");
  a->SetAsLastSibling();
  EXPECT_EQ(Hit({550, 900}), "A");
}

TEST_F(HitTestFixture, CanvasesAreTestedByTheirSortingOrderAndOverrideCanvasesAsLayers) {
  auto* popup = CanvasRoot("Popup", 10);
  Picture("Dialog", popup, 540, 960, 400, 400);
  auto* hud = CanvasRoot("HUD", 0);  // created later but sorted below
  Picture("Bar", hud, 540, 960, 1080, 200);
  auto* badge = Rect("Badge", hud, 540, 960, 60, 60);
  badge->AddComponent<Canvas>()->overrideSorting = true;
  badge->GetComponent<Canvas>()->sortingOrder = 20;
  badge->AddComponent<Image>();

  EXPECT_EQ(Hit({540, 960}), "Badge");
  EXPECT_EQ(Hit({600, 960}), "Dialog");
  EXPECT_EQ(Hit({900, 960}), "Bar");
  badge->GetComponent<Canvas>()->overrideSorting = false;  // now part of the HUD, below the popup
  EXPECT_EQ(Hit({540, 960}), "Dialog");
  popup->SetActive(false);
  EXPECT_EQ(Hit({540, 960}), "Badge");
  hud->SetActive(false);
  EXPECT_EQ(Hit({540, 960}), "-");
}

TEST_F(HitTestFixture, ScrollRectClipsTheHitsOfItsContent) {
  auto* hud = CanvasRoot("HUD");
  auto* view = Rect("List", hud, 540, 960, 400, 400);  // covers y 760..1160
  auto* scroll = view->AddComponent<ScrollRect>();
  auto* content = Rect("Content", view, 540, 760, 400, 1200);
  scroll->content = content;
  Picture("Row0", content, 540, 1100, 380, 100);
  auto* row5 = Picture("Row5", content, 540, 600, 380, 100);  // scrolled out below the view
  auto* nested = Rect("Tip", row5, 540, 600, 40, 40);
  nested->AddComponent<Canvas>()->overrideSorting = true;
  nested->AddComponent<Image>();

  EXPECT_EQ(Hit({540, 1100}), "Row0");
  EXPECT_EQ(Hit({540, 900}), "List");  // the view itself catches drags between rows
  EXPECT_EQ(Hit({540, 600}), "-");     // Row5 and its own layer are clipped away
  content->transform().SetPosition({540, 1060, 0});  // scroll up by 300
  EXPECT_EQ(Hit({700, 900}), "Row5");
  EXPECT_EQ(Hit({540, 900}), "Tip");
  EXPECT_EQ(Hit({540, 1150}), "List");  // Row0 moved above the view
}

TEST_F(HitTestFixture, WorldObjectsAreHitThroughTheCameraTopmostSpriteFirst) {
  // Camera: size 13 around (0, 0) on 1080×1920, so 1920 / 26 pixels per unit.
  const float ppu = 1920.0f / 26;
  auto screen = [&](float wx, float wy) { return Vector2{540 + wx * ppu, 960 + wy * ppu}; };
  auto* low = WorldThing("Low", {0, 0, 0}, 1, {2, 2});
  WorldThing("High", {0.5f, 0, 0}, 5, {2, 2});
  WorldThing("Stand", {0, 0, 0}, 99, {4, 4}, "Stand");  // a lower layer beats any order
  auto* shifted = WorldThing("Shifted", {5, 5, 0}, 0, {1, 1});
  shifted->GetComponent<Collider2D>()->offset = {1, 0};
  shifted->transform().SetLocalScale({2, 2, 1});  // box 2×2 centred at (7, 5)

  EXPECT_EQ(Hit(screen(-0.8f, 0)), "Low");
  EXPECT_EQ(Hit(screen(0.2f, 0)), "High");
  EXPECT_EQ(Hit(screen(1.7f, 1.7f)), "Stand");
  EXPECT_EQ(Hit(screen(7.9f, 5.9f)), "Shifted");
  EXPECT_EQ(Hit(screen(5.5f, 5)), "-");
  EXPECT_EQ(Hit(screen(10, -10)), "-");

  scene.mainCamera().position = {7, 5, -10};  // the camera moves, the world point follows
  EXPECT_EQ(Hit({540, 960}), "Shifted");
  scene.mainCamera().position = {0, 0, -10};
  low->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(Hit(screen(-0.8f, 0)), "Stand");

  // The UI is above the whole world.
  auto* hud = CanvasRoot("HUD");
  Picture("Bar", hud, 540, 960, 1080, 100);
  EXPECT_EQ(Hit(screen(0.2f, 0)), "Bar");
}

TEST_F(HitTestFixture, CanvasScaleMapsReferenceLayoutOntoTheScreen) {
  scene.mainCamera().pixelWidth = 540;
  scene.mainCamera().pixelHeight = 960;
  auto* hud = CanvasRoot("HUD");
  EXPECT_FLOAT_EQ(hud->transform().localScale().x, 0.5f);
  auto box = RectTransform::Of(hud)->WorldRect();
  EXPECT_FLOAT_EQ(box.x, 0);
  EXPECT_FLOAT_EQ(box.y, 0);
  EXPECT_FLOAT_EQ(box.w, 540);
  EXPECT_FLOAT_EQ(box.h, 960);

  // A 100×100 button pinned to the top-right corner, laid out in reference units.
  auto* corner = scene.CreateObject("Corner", hud);
  auto* r = corner->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = {1, 1};
  r->pivot = {1, 1};
  r->sizeDelta = {100, 100};
  r->SetAnchoredPosition({0, 0});
  corner->AddComponent<Button>();
  EXPECT_EQ(Hit({535, 955}), "Corner");
  EXPECT_EQ(Hit({485, 905}), "-");  // 55 px from the corner is outside its 50 screen pixels

  // A wider screen keeps the height and widens the canvas.
  ApplyCanvasScale(hud, 1000, 960);
  EXPECT_FLOAT_EQ(RectTransform::Of(hud)->size().x, 2000);
  EXPECT_FLOAT_EQ(RectTransform::Of(hud)->WorldRect().w, 1000);
}
