/*
 * Keeps the tree of objects and the activation state of their components in step. Adding a
 * component, switching an object and moving it to another parent all compare activeInHierarchy
 * before or after the change and deliver Awake, OnEnable or OnDisable to match. An object without
 * a parent sits in the scene's roots_ list, so the sibling code picks between that list and the
 * parent's children_.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace platform {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  scene_->Register(raw);
  if (activeInHierarchy()) {
    // The flag goes up before Awake runs, so an Awake that switches its own object off and on
    // again is not awoken twice.
    raw->awoken_ = true;
    scene_->QueueStart(raw);
    raw->Awake();
    // Awake may have disabled or destroyed the component, deactivated the object, or already
    // caused OnEnable through a nested activation, so everything is checked again.
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy() && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

void GameObject::SetActive(bool on) {
  if (active_ == on || destroyed_) return;
  // Read before the flag flips: under an inactive parent the answer is false both times and no
  // callback runs.
  bool was = activeInHierarchy();
  active_ = on;
  PropagateActive(was);
}

// Delivers Awake/OnEnable or OnDisable to this subtree after an activation change.
void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o != this && !o->active_) continue;  // its subtree did not change
    // Indexed, with the size read again each round, because a callback may add a component and
    // reallocate components_.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      if (now) {
        if (!c->awoken_) {
          c->awoken_ = true;
          scene_->QueueStart(c);
          c->Awake();
        } else if (!c->started_) {
          // Awoken but switched off before its start: it is queued again without a second Awake.
          scene_->QueueStart(c);
        }
        if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
          c->enabledCalled_ = true;
          c->OnEnable();
        }
      } else {
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->OnDisable();
        }
        // Like coroutines, the component's waits end when its object goes inactive.
        scene_->scheduler().CancelOwner(c);
      }
    }
    // Pushed in reverse so the first child is popped first and the subtree is visited in sibling
    // order, parents before children.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void GameObject::Detach() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || destroyed_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  bool was = activeInHierarchy();
  // Activity and world position both depend on the old parent, so they are read before Detach
  // clears it.
  Vector3 world = transform_.position();
  Detach();
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  if (worldPositionStays) transform_.SetPosition(world);
  PropagateActive(was);
}

GameObject* GameObject::Find(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    // For "A/B" the first round finds child A and moves start to 2, the second finds B under it
    // and stops. A missing name makes cur null and ends the walk.
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->name_ == part) {
        next = ch;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::GetSiblingIndex() const {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts positions after the removal: moving a to 1 in [a, b, c] gives [b, a, c].
  // Clamping is what lets SetAsLastSibling pass a huge number.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

}  // namespace platform
