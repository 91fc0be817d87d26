/*
 * Holds a number that is limited to a range when set, and reports it as a fraction of that range.
 */
#pragma once
#include <algorithm>

#include "platform/Component.h"

namespace platform {

class Slider : public Component {
 public:
  Widget widget() const override { return Widget::Slider; }
  float minValue = 0;
  float maxValue = 1;
  float value() const { return value_; }
  void SetValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
  // 5 in a range of 0 to 20 gives 0.25; an empty range gives 0 instead of dividing by zero.
  float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

 private:
  float value_ = 0;
};

}  // namespace platform
