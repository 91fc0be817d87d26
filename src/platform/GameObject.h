#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace platform {

class Scene;

// An object of the scene: a name, an active flag, a parent and children, a transform and
// components. Objects are owned by their scene; Destroy detaches at once (nothing finds it in
// the hierarchy any more) and frees it at the end of the frame, so pointers held during the
// frame stay valid.
class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool IsDestroyed() const { return destroyed_; }
  // Stays true until the object is destroyed; lets holders of a pointer tell a freed object apart.
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<std::size_t>(i)] : nullptr;
  }
  // Attach under a new parent (null: the scene root). With worldPositionStays the world
  // position is kept; otherwise the local position is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Direct child by name, or a path of names "A/B/C".
  GameObject* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // "Root/Child/Name".
  std::string Path() const;

  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // The component of the first direct child that has one (what an anchor holds), or null.
  template <typename T>
  T* ChildComponent() const {
    for (auto* ch : children_)
      if (auto* t = ch->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  void Detach();

  Scene* scene_;
  std::string name_;
  Transform transform_;
  bool active_ = true;
  bool destroyed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// What an anchor holds: the component of its first child that has one; null for no anchor.
template <typename T>
T* ChildComponentOf(const GameObject* anchor) {
  return anchor ? anchor->ChildComponent<T>() : nullptr;
}

}  // namespace platform
