/*
 * Animates up to four floats at a time by reading a start value through a getter and writing eased
 * values through a setter. The typed factories wrap a property in such a pair and pass it to Add,
 * which queues the tween; Tick then advances the queue. Ending a tween only clears its alive flag,
 * and the next sweep at the end of Tick drops it from the list.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Presentation.h"
#include "platform/Slider.h"

namespace platform {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so setters
    // can receive values beyond the target.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
  }
  return t;
}

void Tween::Finish() {
  if (!alive_) return;
  if (set_) set_(to_);
  alive_ = false;
  completed_ = true;
  // The flags are already set, so a Kill from inside the callback returns at once. Moving the
  // function out releases its captures after the call, even if they hold this tween's own pointer.
  if (onComplete_) {
    auto fn = std::move(onComplete_);
    fn();
  }
}

void Tween::Kill(bool complete) {
  if (!alive_) return;
  if (complete) {
    if (!started_ && get_) from_ = get_();
    Finish();
  } else {
    alive_ = false;
  }
}

TweenPtr TweenManager::Add(GameObject* target, std::function<Tween::Values()> get,
                           std::function<void(const Tween::Values&)> set, Tween::Values to, float duration,
                           bool motion) {
  auto t = std::make_shared<Tween>();
  t->motion_ = motion;
  t->target_ = target;
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->to_ = to;
  // A negative duration becomes 0, which Tick completes in one step.
  t->duration_ = std::max(0.0f, duration);
  tweens_.push_back(t);
  return t;
}

void TweenManager::Tick(float dt) {
  // Tweens added by a callback land beyond n and first advance on the next Tick. Indexing is used
  // because such an addition may reallocate the vector.
  std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenPtr t = tweens_[i];  // keep alive while its callback runs
    if (!t->alive_) continue;
    t->elapsed_ += dt;
    const bool still = t->motion_ && Presentation::ReducedMotion();
    if (!still && t->elapsed_ < t->delay_) continue;
    if (!t->started_) {
      t->started_ = true;
      // Read only now, so changes made to the property during the delay are taken into account.
      t->from_ = t->get_();
    }
    // With delay 1, duration 2 and elapsed 1.5, p is 0.25, which OutQuad eases to 0.4375. The
    // duration test also avoids dividing by zero.
    float p = still || t->duration_ <= 0 ? 1.0f : std::min(1.0f, (t->elapsed_ - t->delay_) / t->duration_);
    if (p >= 1.0f) {
      t->Finish();
      continue;
    }
    float e = ApplyEase(t->ease_, p);
    Tween::Values v;
    for (int k = 0; k < 4; ++k) v[k] = t->from_[k] + (t->to_[k] - t->from_[k]) * e;
    t->set_(v);
  }
  // Erasing waits until the loop is over, so indexes stay valid while tweens end or are killed
  // during it.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->alive_; }), tweens_.end());
}

// Completion callbacks don't run here, and the setters are not called again.
void TweenManager::KillTarget(const GameObject* target) {
  for (auto& t : tweens_)
    if (t->target_ == target) t->alive_ = false;
}

void TweenManager::Clear() {
  // Callers may still hold pointers to these tweens, so the flags must be cleared for IsActive()
  // to report false.
  for (auto& t : tweens_) t->alive_ = false;
  tweens_.clear();
}

std::size_t TweenManager::ActiveCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->alive_; });
}

namespace {
Tween::Values V3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 ToV3(const Tween::Values& v) { return {v[0], v[1], v[2]}; }
}  // namespace

TweenPtr TweenManager::Move(Transform& tr, Vector3 to, float d) {
  // The lambdas keep a raw pointer, so the transform must outlive the active tween; KillTarget
  // with its game object stops the tween.
  Transform* t = &tr;
  return Add(&tr.gameObject(), [t] { return V3(t->position()); }, [t](auto& v) { t->SetPosition(ToV3(v)); }, V3(to),
             d, true);
}
TweenPtr TweenManager::MoveLocal(Transform& tr, Vector3 to, float d) {
  Transform* t = &tr;
  return Add(&tr.gameObject(), [t] { return V3(t->localPosition()); },
             [t](auto& v) { t->SetLocalPosition(ToV3(v)); }, V3(to), d, true);
}
TweenPtr TweenManager::Scale(Transform& tr, Vector3 to, float d) {
  Transform* t = &tr;
  return Add(&tr.gameObject(), [t] { return V3(t->localScale()); }, [t](auto& v) { t->SetLocalScale(ToV3(v)); },
             V3(to), d, true);
}
TweenPtr TweenManager::Fade(Graphic& gr, float alpha, float d) {
  Graphic* g = &gr;
  return Add(&gr.gameObject(), [g] { return Tween::Values{g->color.a, 0, 0, 0}; },
             [g](auto& v) { g->color.a = v[0]; }, {alpha, 0, 0, 0}, d);
}
TweenPtr TweenManager::CameraSize(Camera& cam, float size, float d) {
  Camera* c = &cam;
  // With a null target, killing by game object does not reach this tween; it needs its own Kill or
  // Clear before the camera goes away.
  return Add(nullptr, [c] { return Tween::Values{c->orthographicSize, 0, 0, 0}; },
             [c](auto& v) { c->orthographicSize = v[0]; }, {size, 0, 0, 0}, d, true);
}
TweenPtr TweenManager::SliderValue(Slider& sl, float value, float d) {
  Slider* s = &sl;
  return Add(&sl.gameObject(), [s] { return Tween::Values{s->value(), 0, 0, 0}; },
             [s](auto& v) { s->SetValue(v[0]); }, {value, 0, 0, 0}, d);
}
TweenPtr TweenManager::Value(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                             float d) {
  return Add(
      target, [get] { return Tween::Values{get(), 0, 0, 0}; }, [set](auto& v) { set(v[0]); }, {to, 0, 0, 0}, d);
}
TweenPtr TweenManager::Value2(GameObject* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                              Vector2 to, float d) {
  return Add(
      target,
      [get] {
        Vector2 v = get();
        return Tween::Values{v.x, v.y, 0, 0};
      },
      [set](auto& v) { set({v[0], v[1]}); }, {to.x, to.y, 0, 0}, d);
}
TweenPtr TweenManager::Value3(GameObject* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                              Vector3 to, float d) {
  return Add(
      target, [get] { return V3(get()); }, [set](auto& v) { set(ToV3(v)); }, V3(to), d);
}

}  // namespace platform
