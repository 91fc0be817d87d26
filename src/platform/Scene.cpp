/*
 * Runs a scene's life: creating objects, stepping components, routing input and tearing down.
 * objects_ owns the memory, while components_, starting_, updating_ and roots_ hold plain pointers
 * into it. Destroying therefore has two stages: hooks run and flags are set at once, and
 * FlushDestroyed frees the memory at the end of Step, when the frame's loops are done with the
 * pointers. Components with frame hooks pass from starting_ to updating_ once Start has run. End
 * tears everything down in one go.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"

namespace platform {
namespace {
// The scenes that have not ended, in the order they were made: the last one is active.
std::vector<Scene*>& LiveScenes() {
  static std::vector<Scene*> live;
  return live;
}
}  // namespace

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {
  LiveScenes().push_back(this);
  SceneManager::SetActiveBuildIndex(buildIndex_);
}

Scene::~Scene() { End(); }

Scene* Scene::Active() { return LiveScenes().empty() ? nullptr : LiveScenes().back(); }

void Scene::SetSortingLayers(std::vector<std::string> backToFront) { sortingLayers_ = std::move(backToFront); }

// With layers "Background", "Default", "UI", a known layer ranks by its index and an unknown one
// gets 1.5, between "Default" at 1 and "UI" at 2. Without a "Default" in the list, an unknown
// layer gets 0.5.
float Scene::SortingLayerRank(const std::string& layer) const {
  float unknown = 0.5f;
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
    if (layer == sortingLayers_[i]) return static_cast<float>(i);
    if (sortingLayers_[i] == "Default") unknown = static_cast<float>(i) + 0.5f;
  }
  return unknown;
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(this, name);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  // A destroyed parent is not joined: the new object becomes a root instead.
  if (parent && !parent->IsDestroyed()) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

void Scene::Register(Component* c) {
  c->order_ = nextOrder_++;
  components_.push_back(c);
  // The new version makes FindObjectsOfType rebuild its cached lists on their next use.
  ++componentsVersion_;
}

// A component may be queued more than once; Step skips it when started_ is already set.
void Scene::QueueStart(Component* c) {
  starting_.push_back(c);
  startingAdded_ = true;
}

void Scene::MarkDestroyed(GameObject* root) {
  destroyPending_ = true;
  // The subtree is collected breadth first before any hook runs, so parents are handled before
  // their children.
  std::vector<GameObject*> subtree{root};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  for (auto* o : subtree) {
    if (o->destroyed_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) Destroy(o->components_[i].get());
    // Set after the component hooks, so OnDisable and OnDestroy still see an object that is not
    // marked destroyed.
    o->destroyed_ = true;
    *o->alive_ = false;
    tweens_.KillTarget(o);
  }
}

void Scene::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_ || &obj->scene() != this) return;
  MarkDestroyed(obj);
  obj->Detach();
}

void Scene::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  // Set before OnDestroy, so a nested Destroy of the same component from that hook returns at the
  // first check.
  c->destroyed_ = true;
  destroyPending_ = true;
  *c->alive_ = false;
  if (c->awoken_) c->OnDestroy();
  scheduler_.CancelOwner(c);
}

void Scene::FlushDestroyed() {
  // Most frames destroy nothing: skip the walk over every object.
  if (!destroyPending_) return;
  // Cleared before the work, so a destroy requested while memory is being freed still counts for
  // the next flush.
  destroyPending_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  // The plain-pointer lists are cleaned first, because testing destroyed_ needs the components
  // still in memory.
  starting_.erase(std::remove_if(starting_.begin(), starting_.end(), gone), starting_.end());
  updating_.erase(std::remove_if(updating_.begin(), updating_.end(), gone), updating_.end());
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                    components_.end());
  // The cached type lists hold raw component pointers, so they must be rebuilt before they are
  // read again.
  ++componentsVersion_;
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
  }
  if (pressed_ && pressed_->destroyed_) pressed_ = nullptr;
  // The stable partition keeps the surviving objects in creation order. The dead ones move to
  // graveyard_ and are freed only once objects_ is whole again.
  auto mid = std::stable_partition(objects_.begin(), objects_.end(), [](auto& o) { return !o->destroyed_; });
  for (auto it = mid; it != objects_.end(); ++it) graveyard_.push_back(std::move(*it));
  objects_.erase(mid, objects_.end());
  graveyard_.clear();
}

void Scene::Step(float dt) {
  if (ended_) return;
  Services::GameTime().Advance(dt);
  // Start, in creation order, of the components woken or activated since the last frame (and
  // of those a Start makes or wakes). One that is inactive or disabled leaves the queue: it
  // comes back when its object is activated or it is enabled.
  if (!starting_.empty()) {
    // What the components restore and write as they start is stored as one.
    StoreTransaction starting;
    if (startingAdded_) {
      std::stable_sort(starting_.begin(), starting_.end(),
                       [](const Component* a, const Component* b) { return a->order_ < b->order_; });
      startingAdded_ = false;
    }
    // The size is read again on each pass, so components queued by a Start are handled in this
    // same loop, after those already waiting.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
      Component* c = starting_[i];
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a component queued again during its own Start does not start
      // twice.
      c->started_ = true;
      c->Start();
      if (!c->destroyed_ && c->frameHooks_) {
        // The frame hooks run in creation order, as if every component were walked.
        auto at = std::upper_bound(updating_.begin(), updating_.end(), c,
                                   [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        // With orders 2, 5 and 9 in the list, a component of order 7 goes in before 9.
        updating_.insert(at, c);
        updatingChanged_ = true;
      }
    }
    starting_.clear();
    startingAdded_ = false;
  }
  // Starts are over for this frame, so a component made during the hooks below waits in starting_
  // until the next Step.
  const std::size_t n = updating_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updating_[i];
    if ((c->frameHooks_ & Component::kFixedUpdateHook) && c->isActiveAndEnabled()) c->FixedUpdate();
  }
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updating_[i];
    if ((c->frameHooks_ & Component::kUpdateHook) && c->isActiveAndEnabled()) c->Update();
  }
  scheduler_.Tick(Services::GameTime().Time());
  tweens_.Tick(dt);
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updating_[i];
    if ((c->frameHooks_ & Component::kLateUpdateHook) && c->isActiveAndEnabled()) c->LateUpdate();
  }
  // Newly started components have now shown which hooks they lack; drop those with none.
  if (updatingChanged_) {
    updatingChanged_ = false;
    // Erasing waits until the three hook loops are done, because they share the count n and index
    // into this list.
    updating_.erase(std::remove_if(updating_.begin(), updating_.end(), [](Component* c) { return !c->frameHooks_; }),
                    updating_.end());
  }
  FlushDestroyed();
  // Presses are cleared last, so one made between two steps is visible throughout the next frame.
  backKey_ = false;
  backKeyUsed_ = false;
  navPresses_.clear();
}

// Everything the components store on the way out (or back) is one transaction: the leave time
// is never on disk without the gold and the timers that go with it.
void Scene::SendApplicationPause(bool paused) {
  StoreTransaction leaving;
  // The count is taken up front, so components registered by a handler do not get this
  // notification.
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->awoken_ && !c->destroyed_ && c->gameObject().activeInHierarchy()) c->OnApplicationPause(paused);
  }
}

void Scene::SendApplicationQuit() {
  StoreTransaction leaving;
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->awoken_ && !c->destroyed_ && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
  }
}

void Scene::End() {
  if (ended_) return;
  // Set first, so an End called from a hook during the teardown returns at once.
  ended_ = true;
  // A copy is walked because hooks may create objects and so change roots_.
  std::vector<GameObject*> roots = roots_;
  for (auto* r : roots) MarkDestroyed(r);
  roots_.clear();
  pressed_ = nullptr;
  scheduler_.Clear();
  tweens_.Clear();
  components_.clear();
  ++componentsVersion_;
  starting_.clear();
  updating_.clear();
  objects_.clear();
  graveyard_.clear();
  auto& live = LiveScenes();
  const bool wasActive = !live.empty() && live.back() == this;
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // If scene 1 is followed by scene 3, ending 3 brings index 1 back, while ending 1 first leaves 3
  // active and the index untouched. With no scene left, the index becomes 1.
  if (wasActive) SceneManager::SetActiveBuildIndex(live.empty() ? 1 : live.back()->buildIndex_);
}

GameObject* Scene::Find(const std::string& path) const {
  std::size_t slash = path.find('/');
  std::string root = path.substr(0, slash);
  // The first root with the name settles the search: if the rest of the path is not found under
  // it, a second root of the same name is not tried.
  for (auto* r : roots_)
    if (r->name() == root) return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
  return nullptr;
}

// A disabled handler still ends the walk, so its ancestors do not get the event; ForHandlers then
// passes over the disabled component.
GameObject* Scene::HandlerOf(GameObject* obj) {
  for (GameObject* o = obj; o; o = o->parent())
    for (auto& c : o->components())
      if (!c->IsDestroyed() && c->HandlesPointer()) return o;
  return nullptr;
}

namespace {
template <typename F>
void ForHandlers(GameObject* o, F&& f) {
  if (!o) return;
  // Handlers are collected before any is called, since a call may change the object's components.
  // Each is checked again in case an earlier one destroyed it.
  std::vector<Component*> cs;
  for (auto& c : o->components())
    if (!c->IsDestroyed() && c->HandlesPointer() && c->enabled()) cs.push_back(c.get());
  for (auto* c : cs)
    if (!c->IsDestroyed()) f(c);
}
}  // namespace

void Scene::PointerDown(GameObject* target, Vector2 screenPos) {
  GameObject* h = HandlerOf(target);
  if (!h || !h->activeInHierarchy()) return;
  pressed_ = h;
  pressPos_ = screenPos;
  PointerEvent e{screenPos, screenPos, h};
  ForHandlers(h, [&](Component* c) { c->OnPointerDown(e); });
}

void Scene::PointerDrag(Vector2 screenPos) {
  if (!pressed_ || pressed_->IsDestroyed()) return;
  PointerEvent e{screenPos, pressPos_, pressed_};
  ForHandlers(pressed_, [&](Component* c) { c->OnDrag(e); });
}

void Scene::PointerUp(Vector2 screenPos, GameObject* releasedOver) {
  GameObject* h = pressed_;
  // Cleared before the handlers run, so PressedObject is already null in OnPointerUp and
  // OnPointerClick.
  pressed_ = nullptr;
  if (!h || h->IsDestroyed()) return;
  PointerEvent e{screenPos, pressPos_, h};
  ForHandlers(h, [&](Component* c) { c->OnPointerUp(e); });
  // Both ends are compared by handler, so pressing one child of a button and releasing over
  // another still clicks. The state is checked again because OnPointerUp may have destroyed or
  // deactivated the object.
  if (!h->IsDestroyed() && HandlerOf(releasedOver) == h && h->activeInHierarchy())
    ForHandlers(h, [&](Component* c) { c->OnPointerClick(e); });
}

// Takes the same path as a touch, so an active handler gets down, up and click in that order, at
// the target's own position.
void Scene::Click(GameObject* target) {
  Vector2 pos{};
  if (target) pos = target->transform().position().XY();
  PointerDown(target, pos);
  PointerUp(pos, target);
}

}  // namespace platform
