#pragma once
#include <cstdint>
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace app {

// Small helpers that lay out UI objects in the 1080 x 1920 reference canvas. Positions are
// anchored positions relative to the anchor given (centre by default).
class UiBuilder {
 public:
  explicit UiBuilder(platform::Scene& scene) : scene_(scene) {}

  static constexpr float ReferenceWidth = 1080;
  static constexpr float ReferenceHeight = 1920;

  // A root canvas covering the screen.
  platform::GameObject* Canvas(const std::string& name, int sortingOrder);
  // An empty rectangle (a group or a popup root).
  platform::RectTransform* Rect(platform::GameObject* parent, const std::string& name, platform::Vector2 pos,
                                platform::Vector2 size, platform::Vector2 anchor = {0.5f, 0.5f});
  // A rectangle stretched over its parent.
  platform::RectTransform* Stretch(platform::GameObject* parent, const std::string& name);
  platform::Image* Image(platform::GameObject* parent, const std::string& name, const std::string& sprite,
                         platform::Vector2 pos, platform::Vector2 size, platform::Vector2 anchor = {0.5f, 0.5f});
  platform::Text* Text(platform::GameObject* parent, const std::string& name, const std::string& text,
                       platform::Vector2 pos, platform::Vector2 size, int fontSize,
                       platform::Vector2 anchor = {0.5f, 0.5f});
  // A fixed label: a text tagged with its text id, filled from the text table now and again
  // whenever the language changes. Wraps within its rectangle and shrinks to fit.
  platform::Text* Label(platform::GameObject* parent, const std::string& name, std::uint32_t textId,
                        platform::Vector2 pos, platform::Vector2 size, int fontSize,
                        platform::Vector2 anchor = {0.5f, 0.5f});
  platform::Button* Button(platform::GameObject* parent, const std::string& name, const std::string& sprite,
                           platform::Vector2 pos, platform::Vector2 size, platform::Vector2 anchor = {0.5f, 0.5f});
  platform::Slider* Slider(platform::GameObject* parent, const std::string& name, platform::Vector2 pos,
                           platform::Vector2 size, platform::Vector2 anchor = {0.5f, 0.5f});

  platform::Scene& scene() { return scene_; }

 private:
  platform::Scene& scene_;
};

// Light words on the game's bright art (the buttons, the purple rows, the meadow) read only with
// a dark ring around their glyphs; dark words on the cream panels need none. Rings every light
// text under `root` that has no ring of its own, hidden ones included.
void RingLightTexts(platform::GameObject* root);

}  // namespace app
