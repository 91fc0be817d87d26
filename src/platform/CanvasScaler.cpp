/*
 * Fits UI roots to the screen and lists the canvases that draw as layers of their own. Layers are
 * gathered by walking each active root's tree, parents before children, and then sorted by order.
 * The predicates decide what counts as a layer, and the sorting relies on them having found a
 * Canvas.
 */
#include "platform/CanvasScaler.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace platform {

void ApplyCanvasScale(GameObject* canvasRoot, float pixelW, float pixelH) {
  auto* rect = RectTransform::Of(canvasRoot);
  if (!rect || pixelW <= 0 || pixelH <= 0) return;
  // Only height sets the scale; width follows from it. A 1600 × 960 screen gives scale 0.5 and a
  // width of 3200 units, which is 1600 pixels again once scaled.
  float scale = pixelH / CanvasReference::kHeight;
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {pixelW / scale, CanvasReference::kHeight};
  Transform& t = canvasRoot->transform();
  t.SetLocalScale({scale, scale, 1});
  t.SetPosition({pixelW / 2, pixelH / 2, 0});
}

bool IsCanvasRoot(const GameObject* obj) {
  return obj && !obj->parent() && obj->GetComponent<Canvas>() && obj->GetComponent<RectTransform>();
}

namespace {
// The object's canvas, found without a cast for each of its components: asked of every object
// of the interface every frame.
const Canvas* CanvasOf(const GameObject* obj) {
  // The widget tag replaces a type check, so only Canvas and classes derived from it may answer
  // Widget::Canvas.
  for (auto& c : obj->components())
    if (!c->IsDestroyed() && c->widget() == Component::Widget::Canvas) return static_cast<const Canvas*>(c.get());
  return nullptr;
}
}  // namespace

bool IsOverrideCanvas(const GameObject* obj) {
  if (!obj || !obj->parent()) return false;
  auto* c = CanvasOf(obj);
  return c && c->overrideSorting && c->enabled() && obj->GetComponent<RectTransform>();
}

namespace {
void CollectNested(GameObject* obj, std::vector<GameObject*>& out) {
  for (auto* ch : obj->children()) {
    // An inactive object hides its whole subtree, so the walk stops there. An active child that is
    // no layer is still searched, as one may lie deeper.
    if (!ch->activeSelf()) continue;
    if (IsOverrideCanvas(ch)) out.push_back(ch);
    CollectNested(ch, out);
  }
}
// Needs an object with a Canvas; there is no null check.
int OrderOf(const GameObject* obj) { return obj->GetComponent<Canvas>()->sortingOrder; }
}  // namespace

std::vector<GameObject*> CanvasesInDrawOrder(const Scene& scene) {
  std::vector<GameObject*> out;
  for (auto* root : scene.Roots()) {
    if (!root->activeSelf() || !IsCanvasRoot(root) || !root->GetComponent<Canvas>()->enabled()) continue;
    out.push_back(root);
    CollectNested(root, out);
  }
  // The sort must be stable: equal orders keep the order of the walk, so a nested canvas stays
  // above its root.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return OrderOf(a) < OrderOf(b); });
  return out;
}

}  // namespace platform
