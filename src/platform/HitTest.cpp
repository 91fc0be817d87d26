/*
 * Finds the object under a screen point, trying the UI first and the world's colliders only when
 * no UI object catches it. UI layers are walked backwards through their draw order, and within a
 * layer later siblings come before earlier ones and children before their parent, so the first hit
 * is the answer. A clip rectangle travels down the walk and shrinks at each ScrollRect. Colliders
 * have no such order, so all of them are compared by sorting layer and order.
 */
#include "platform/HitTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Button.h"
#include "platform/CanvasScaler.h"
#include "platform/Collider2D.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/SpriteRenderer.h"

namespace platform {
namespace {

// A graphic with raycastTarget off does not settle the matter: an enabled Button or ScrollRect on
// the same object still catches the touch.
bool CatchesTouches(const GameObject* obj) {
  for (auto& c : obj->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
    if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const ScrollRect*>(c.get())) return true;
  }
  return false;
}

// Starts unbounded, edges included. Areas that do not overlap leave it inverted, so that it
// contains nothing: x ranges 0 to 100 and 150 to 200 give x0 = 150 and x1 = 100.
struct Clip {
  float x0 = -INFINITY, y0 = -INFINITY, x1 = INFINITY, y1 = INFINITY;
  bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

GameObject* HitInTree(GameObject* obj, Vector2 p, Clip clip, bool isLayerRoot) {
  if (!obj->activeSelf() || obj->IsDestroyed()) return nullptr;
  // Otherwise a nested canvas would also be hit at its parent's place in the order.
  if (!isLayerRoot && IsOverrideCanvas(obj)) return nullptr;  // tested as a layer of its own
  auto* rect = obj->GetComponent<RectTransform>();
  RectTransform::Box box{};
  if (rect) box = rect->WorldRect();
  Clip inner = clip;
  if (rect && obj->GetComponent<ScrollRect>()) {
    inner.x0 = std::max(clip.x0, box.x);
    inner.y0 = std::max(clip.y0, box.y);
    inner.x1 = std::min(clip.x1, box.x + box.w);
    inner.y1 = std::min(clip.y1, box.y + box.h);
  }
  // Only the clip prunes the children, not this object's own box, so a child reaching outside its
  // parent can still be hit.
  if (inner.Contains(p)) {
    const auto& kids = obj->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (GameObject* hit = HitInTree(*it, p, inner, false)) return hit;
  }
  // Tested against the outer clip, because a ScrollRect's own area limits its children. An object
  // without a RectTransform is never hit itself.
  if (rect && clip.Contains(p) && box.Contains(p) && CatchesTouches(obj)) return obj;
  return nullptr;
}

// Whether every ancestor of a nested layer is active (its own flag is checked by the walk).
bool AncestorsActive(const GameObject* obj) {
  for (const GameObject* o = obj->parent(); o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// The clip that the ScrollRects above a nested layer put on it.
Clip ClipAbove(const GameObject* obj) {
  Clip c;
  // Starts at the parent, since HitInTree applies the layer's own ScrollRect.
  for (const GameObject* o = obj->parent(); o; o = o->parent()) {
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect || !o->GetComponent<ScrollRect>()) continue;
    auto b = rect->WorldRect();
    c.x0 = std::max(c.x0, b.x);
    c.y0 = std::max(c.y0, b.y);
    c.x1 = std::min(c.x1, b.x + b.w);
    c.y1 = std::min(c.y1, b.y + b.h);
  }
  return c;
}

GameObject* HitUi(Scene& scene, Vector2 p) {
  auto layers = CanvasesInDrawOrder(scene);
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    GameObject* layer = *it;
    // HitInTree looks at flags from the layer downwards only, so an inactive ancestor has to be
    // caught here.
    if (!AncestorsActive(layer)) continue;
    if (GameObject* hit = HitInTree(layer, p, ClipAbove(layer), true)) return hit;
  }
  return nullptr;
}

GameObject* HitWorld(Scene& scene, Vector2 screenPos) {
  Vector3 w = scene.mainCamera().ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
  GameObject* best = nullptr;
  float bestLayer = 0;
  int bestOrder = 0;
  for (auto* col : scene.FindObjectsOfType<Collider2D>()) {
    if (!col->enabled()) continue;
    GameObject& obj = col->gameObject();
    Vector3 pos = obj.transform().position();
    Vector3 s = obj.transform().lossyScale();
    // Position 10, offset 1, size 3 and scale 2 give centre 12 and half width 3, so x from 9 to 15
    // hits. The absolute value keeps a mirrored object, with negative scale, touchable; rotation
    // plays no part.
    float cx = pos.x + col->offset.x * s.x, cy = pos.y + col->offset.y * s.y;
    float hw = std::abs(col->size.x * s.x) / 2, hh = std::abs(col->size.y * s.y) / 2;
    if (std::abs(w.x - cx) > hw || std::abs(w.y - cy) > hh) continue;
    auto* sr = obj.GetComponent<SpriteRenderer>();
    // The sprite may sit on an active child; its sorting then ranks the collider's object.
    if (!sr) sr = obj.GetComponentInChildren<SpriteRenderer>();
    float layer = sr ? scene.SortingLayerRank(sr->sortingLayerName) : -1;
    int order = sr ? sr->sortingOrder : 0;
    // Ties go to the later object, which draws on top.
    if (!best || layer > bestLayer || (layer == bestLayer && order >= bestOrder)) {
      best = &obj;
      bestLayer = layer;
      bestOrder = order;
    }
  }
  return best;
}

}  // namespace

// Null when neither the UI nor a collider lies under the point.
GameObject* HitTest(Scene& scene, Vector2 screenPos) {
  if (GameObject* ui = HitUi(scene, screenPos)) return ui;
  return HitWorld(scene, screenPos);
}

}  // namespace platform
