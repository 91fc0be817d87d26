#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace platform {

class GameObject;
class Transform;
class Graphic;
class Slider;
class Camera;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutSine };
float ApplyEase(Ease ease, float t);

// One running tween. The start value is taken when it begins (after its delay); the end value
// is reached exactly on completion. Kill stops it where it is (or jumps to the end and runs the
// completion callback when asked).
class Tween {
 public:
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& SetEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  // A move the player follows to play (a target that drifts to be caught) keeps its time even
  // with reduced motion: jumping would only make it harder to catch.
  Tween& KeepTime() {
    motion_ = false;
    return *this;
  }
  void Kill(bool complete = false);
  bool IsActive() const { return alive_; }
  bool IsComplete() const { return completed_; }
  GameObject* target() const { return target_; }
  using Values = std::array<float, 4>;

 private:
  friend class TweenManager;
  GameObject* target_ = nullptr;
  std::function<Values()> get_;
  std::function<void(const Values&)> set_;
  Values from_{}, to_{};
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool started_ = false, alive_ = true, completed_ = false;
  // Moves, grows or zooms: with reduced motion it takes no time and waits for nothing.
  bool motion_ = false;
  std::function<void()> onComplete_;
  void Finish();
};

using TweenPtr = std::shared_ptr<Tween>;

// Ticks every tween of a scene once per frame. Tweens tied to an object die with it. While the
// player asks for reduced motion (Presentation), moves, scales and camera zooms reach their end
// on their next tick, delay or not; fades and values keep their time.
class TweenManager {
 public:
  TweenPtr Move(Transform& t, Vector3 worldTarget, float duration);
  TweenPtr MoveLocal(Transform& t, Vector3 localTarget, float duration);
  TweenPtr Scale(Transform& t, Vector3 target, float duration);
  TweenPtr Fade(Graphic& g, float alpha, float duration);
  TweenPtr CameraSize(Camera& c, float size, float duration);
  TweenPtr SliderValue(Slider& s, float value, float duration);
  TweenPtr Value(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
  TweenPtr Value2(GameObject* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                  float duration);
  TweenPtr Value3(GameObject* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                  float duration);

  void Tick(float dt);
  void KillTarget(const GameObject* target);
  void Clear();
  std::size_t ActiveCount() const;

 private:
  TweenPtr Add(GameObject* target, std::function<Tween::Values()> get, std::function<void(const Tween::Values&)> set,
               Tween::Values to, float duration, bool motion = false);
  std::vector<TweenPtr> tweens_;
};

}  // namespace platform
