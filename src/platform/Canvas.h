#pragma once
#include <string>

#include "platform/Component.h"

namespace platform {

// A UI root or a nested canvas that can draw above its siblings (override sorting).
class Canvas : public Component {
 public:
  Widget widget() const override { return Widget::Canvas; }
  bool overrideSorting = false;
  std::string sortingLayerName = "UI";
  int sortingOrder = 0;
};

}  // namespace platform
