/*
 * Lists the kinds of haptic feedback, declares the interface that plays one, and turns a kind into
 * its name as text.
 */
#pragma once

namespace platform {

// The haptic feedbacks a phone offers.
enum class HapticFeedback {
  Default,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Selection,
  Warning,
  Failure,
  Success,
  Vibrate,
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Play(HapticFeedback feedback) = 0;
};

// With no default label, a compiler that warns about unhandled enumerators can point at a kind
// added without a name. The final return covers values outside the enum.
inline const char* HapticFeedbackName(HapticFeedback feedback) {
  switch (feedback) {
    case HapticFeedback::Default: return "Default";
    case HapticFeedback::LightImpact: return "LightImpact";
    case HapticFeedback::MediumImpact: return "MediumImpact";
    case HapticFeedback::HeavyImpact: return "HeavyImpact";
    case HapticFeedback::Selection: return "Selection";
    case HapticFeedback::Warning: return "Warning";
    case HapticFeedback::Failure: return "Failure";
    case HapticFeedback::Success: return "Success";
    case HapticFeedback::Vibrate: return "Vibrate";
  }
  return "Default";
}

}  // namespace platform
