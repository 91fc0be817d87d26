#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/NavInput.h"
#include "platform/Timers.h"
#include "platform/Tween.h"

namespace platform {

// A scene: owns its objects, drives component hooks in their fixed order, runs waits and
// tweens on the game clock, and routes input. The most recently constructed scene that has
// not ended is the active one; its build index is the game's "stage".
//
// One frame (Step) runs, in order: the game clock advances; Start of components that have
// not started; FixedUpdate; Update; due waits and sequences; tweens; LateUpdate; objects
// destroyed during the frame are freed; the frame's back-key and navigation presses are cleared.
class Scene {
 public:
  explicit Scene(int buildIndex, std::string name = "Game");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Active();
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  void Destroy(GameObject* obj);
  void Destroy(Component* component);

  const std::vector<GameObject*>& Roots() const { return roots_; }
  // "HUD/ButtonShop": a root object by name, then children by name.
  GameObject* Find(const std::string& path) const;

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto* c : components_)
      if (!c->IsDestroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    // The components of a type are found once for each change to the scene's components, not
    // on every call: the renderer asks for its sprites every frame.
    ByType& known = byType_[std::type_index(typeid(T))];
    if (known.version != componentsVersion_) {
      known.version = componentsVersion_;
      known.found.clear();
      for (auto* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) known.found.emplace_back(c, t);
    }
    std::vector<T*> out;
    for (auto [c, t] : known.found)
      if (!c->IsDestroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
        out.push_back(static_cast<T*>(t));
    return out;
  }

  // One frame of dt game seconds.
  void Step(float dt);
  // App notifications, delivered to every live component in creation order.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Ends the scene: every object is destroyed (OnDisable, OnDestroy) and freed.
  void End();
  bool HasEnded() const { return ended_; }

  Scheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return tweens_; }

  // The main camera (created with the scene) and the screen it draws to.
  Camera& mainCamera() { return camera_; }

  // The world's sorting layers, back to front: the game's own, handed over when it builds the
  // scene ("Default" alone until then). A layer the list does not know draws just after
  // "Default", so a typo shows up above the board instead of vanishing behind the background.
  void SetSortingLayers(std::vector<std::string> backToFront);
  float SortingLayerRank(const std::string& layer) const;

  // Input routing. Events go to the touched object's pointer handlers, or to the nearest
  // ancestor that has one. A release over the pressed object also clicks it.
  void PointerDown(GameObject* target, Vector2 screenPos);
  void PointerDrag(Vector2 screenPos);
  void PointerUp(Vector2 screenPos, GameObject* releasedOver);
  // Press and release on one object: what a tap on a button does.
  void Click(GameObject* target);
  GameObject* PressedObject() const { return pressed_; }
  void PressBackKey() { backKey_ = true; }
  bool BackKeyDown() const { return backKey_; }
  // Whoever acted on this frame's back-key press says so, so nothing else acts on it too.
  void UseBackKey() { backKeyUsed_ = true; }
  bool BackKeyUsed() const { return backKeyUsed_; }
  // The keyboard's and a controller's presses for this frame (arrows, Enter, the face and
  // shoulder buttons), in the order they came; cleared with the back key at the frame's end.
  void PressNav(NavButton button) { navPresses_.push_back(button); }
  const std::vector<NavButton>& NavPresses() const { return navPresses_; }

  // Everything the desktop backend draws and hit-tests, in draw order.
  std::size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  // A component that has not started was woken, activated or enabled: it starts before its
  // next frame if it is then active and enabled.
  void QueueStart(Component* c);
  void MarkDestroyed(GameObject* obj);
  void FlushDestroyed();
  void Awaken(GameObject* obj);
  static GameObject* HandlerOf(GameObject* obj);

  int buildIndex_;
  std::string name_;
  bool ended_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  std::uint64_t componentsVersion_ = 1;  // moves on whenever components_ changes
  struct ByType {
    std::uint64_t version = 0;
    std::vector<std::pair<Component*, void*>> found;  // the component, and it as the type asked for
  };
  mutable std::unordered_map<std::type_index, ByType> byType_;
  std::vector<Component*> starting_;  // may start at the next frame
  bool startingAdded_ = false;
  std::vector<Component*> updating_;  // started and with frame hooks, in creation order
  bool updatingChanged_ = false;
  std::uint64_t nextOrder_ = 0;
  Scheduler scheduler_;
  TweenManager tweens_;
  Camera camera_;
  std::vector<std::string> sortingLayers_{"Default"};
  GameObject* pressed_ = nullptr;
  Vector2 pressPos_{};
  bool backKey_ = false;
  bool backKeyUsed_ = false;
  std::vector<NavButton> navPresses_;
  bool destroyPending_ = false;  // something was destroyed since the last flush
};

}  // namespace platform
