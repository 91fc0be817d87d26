#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Text.h"
#include "ui/kit/Language.h"

namespace ui {

// Fills its label with a fixed text id, and again when the language has changed.
class TextLocalization : public platform::Component {
 public:
  std::uint32_t ID = 0;
  Language LanguageCheck = Language::EN;
  platform::Text* ThisText = nullptr;

  void Awake() override;
  void Start() override { SetLocalization(ID); }
  void OnEnable() override;
  void OnDestroy() override;
  void SetLocalization(std::uint32_t id);
};

}  // namespace ui
