/*
 * Builds UI objects in the scene by stacking steps: a rectangle is created under a parent, and the
 * picture, text, button and slider helpers add their component to that same object. A label goes
 * one step further and tags its text with an id. Separately, a pass over a finished tree gives
 * light texts a dark outline, so it reaches only the texts that exist when it runs.
 */
#include "app/UiBuilder.h"

#include <algorithm>
#include <vector>

#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/TextLocalization.h"

namespace app {

using platform::Vector2;

void RingLightTexts(platform::GameObject* root) {
  if (!root) return;
  // The HUD's outline colour: a warm near-black that reads under white on every colour the
  // game paints.
  constexpr platform::Color kRing{0.16f, 0.10f, 0.06f, 1};
  std::vector<platform::GameObject*> todo{root};
  while (!todo.empty()) {
    auto* o = todo.back();
    todo.pop_back();
    // Children are queued before the text checks below, so an object without text, or with dark
    // text, still has its subtree visited.
    for (auto* c : o->children()) todo.push_back(c);
    auto* t = o->GetComponent<platform::Text>();
    // A ring already set is kept, which also makes a second pass over the same tree harmless.
    if (!t || t->outlineWidth > 0) continue;
    const platform::Color c = t->color;
    // Weighted brightness of the letters, from 0 to 1: white gives 1 and is ringed, pure red gives
    // 0.299 and is skipped.
    if (0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.55f) continue;
    // A ring in proportion to the letters: heavy on small words, lost on big ones otherwise.
    t->outlineWidth = std::clamp(static_cast<float>(t->fontSize) / 10.0f, 3.0f, 5.0f);
    t->outlineColor = kRing;
  }
}

platform::GameObject* UiBuilder::Canvas(const std::string& name, int sortingOrder) {
  auto* root = scene_.CreateObject(name);
  auto* c = root->AddComponent<platform::Canvas>();
  c->sortingOrder = sortingOrder;
  auto* r = root->AddComponent<platform::RectTransform>();
  r->sizeDelta = {ReferenceWidth, ReferenceHeight};
  // The canvas maps reference units onto screen pixels; its centre is the screen's centre.
  auto& cam = scene_.mainCamera();
  // Height alone sets the scale, so the layout keeps its proportions: a 1920 x 1080 screen gives
  // 0.5625, and the canvas is 607.5 pixels wide about the centre.
  float scale = cam.pixelHeight / ReferenceHeight;
  root->transform().SetLocalScale({scale, scale, 1});
  root->transform().SetLocalPosition({cam.pixelWidth / 2, cam.pixelHeight / 2, 0});
  return root;
}

platform::RectTransform* UiBuilder::Rect(platform::GameObject* parent, const std::string& name, Vector2 pos,
                                         Vector2 size, Vector2 anchor) {
  auto* o = scene_.CreateObject(name, parent);
  auto* r = o->AddComponent<platform::RectTransform>();
  // Both anchors are one point, so the size given is the rectangle's own and does not follow the
  // parent's.
  r->anchorMin = anchor;
  r->anchorMax = anchor;
  r->sizeDelta = size;
  r->SetAnchoredPosition(pos);
  return r;
}

platform::RectTransform* UiBuilder::Stretch(platform::GameObject* parent, const std::string& name) {
  auto* o = scene_.CreateObject(name, parent);
  auto* r = o->AddComponent<platform::RectTransform>();
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  // With the anchors on opposite corners, a zero size delta means no margin: the rectangle takes
  // the parent's size.
  r->sizeDelta = {0, 0};
  r->SetAnchoredPosition({0, 0});
  return r;
}

platform::Image* UiBuilder::Image(platform::GameObject* parent, const std::string& name, const std::string& sprite,
                                  Vector2 pos, Vector2 size, Vector2 anchor) {
  auto* r = Rect(parent, name, pos, size, anchor);
  auto* img = r->gameObject().AddComponent<platform::Image>();
  img->sprite = sprite;
  return img;
}

platform::Text* UiBuilder::Text(platform::GameObject* parent, const std::string& name, const std::string& text,
                                Vector2 pos, Vector2 size, int fontSize, Vector2 anchor) {
  auto* r = Rect(parent, name, pos, size, anchor);
  auto* t = r->gameObject().AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

platform::Text* UiBuilder::Label(platform::GameObject* parent, const std::string& name, std::uint32_t textId,
                                 Vector2 pos, Vector2 size, int fontSize, Vector2 anchor) {
  auto* t = Text(parent, name, ui::LocaliztionManager::Text(textId), pos, size, fontSize, anchor);
  t->wrap = true;
  // The id stays with the object so that the text can be looked up again in another language.
  t->gameObject().AddComponent<ui::TextLocalization>()->ID = textId;
  return t;
}

platform::Button* UiBuilder::Button(platform::GameObject* parent, const std::string& name,
                                    const std::string& sprite, Vector2 pos, Vector2 size, Vector2 anchor) {
  auto* img = Image(parent, name, sprite, pos, size, anchor);
  return img->gameObject().AddComponent<platform::Button>();
}

platform::Slider* UiBuilder::Slider(platform::GameObject* parent, const std::string& name, Vector2 pos,
                                    Vector2 size, Vector2 anchor) {
  auto* r = Rect(parent, name, pos, size, anchor);
  return r->gameObject().AddComponent<platform::Slider>();
}

}  // namespace app
