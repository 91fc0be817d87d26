#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace ui {

// The next goal, always in view: a small card on the HUD beside the spawner that names the
// nearest goal and how far it is. A screen: it reads the saved progress, the board and the
// tables and draws itself; nothing in the rules writes into it.
class GoalLine : public platform::Component {
 public:
  enum class Goal { None, Achievement, NewPet, Shop, Stand };
  struct Next {
    Goal goal = Goal::None;
    std::string text;
  };
  // How often the card looks again; a new goal makes it pop once (not with reduced motion).
  static constexpr float RefreshSeconds = 0.5f;
  static constexpr float PopScale = 1.12f;
  static constexpr float PopSeconds = 0.15f;
  // The pet level that opens the shop.
  static constexpr int ShopPetLevel = 5;

  platform::Image* Back = nullptr;
  platform::Text* Label = nullptr;
  platform::Color BackColor{0.16f, 0.10f, 0.06f, 0.72f};

  // The goal as things stand: an achievement to claim; a new pet that can be merged now; the
  // shop while it is closed; the next stand; else the next new pet. None during the first
  // lesson and once everything is reached.
  static Next Find();

  void Start() override;
  void Refresh();

 private:
  Goal shown_ = Goal::None;
  std::string shownText_;
  platform::TweenPtr pop_;
};

}  // namespace ui
