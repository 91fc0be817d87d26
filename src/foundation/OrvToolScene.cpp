/*
 * Searches an object tree by name, adds up collider sizes, rescales particle systems and reports
 * gravity strength. The size and particle work gathers components through FindAllComponents, which
 * takes the object itself before its descendants and skips destroyed components. No state is kept
 * between calls.
 */
#include "foundation/OrvToolScene.h"

#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/MeshCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics.h"
#include "platform/Rotation.h"

namespace foundation {

using platform::GameObject;
using platform::Vector3;

// The first match in depth-first order wins: a match deep under the first child beats a direct
// second child.
GameObject* OrvToolScene::FindChild(GameObject* node, const std::string& childName) {
  if (!node) return nullptr;
  if (node->name() == childName) return node;
  for (auto* ch : node->children())
    if (auto* f = FindChild(ch, childName)) return f;
  return nullptr;
}

Vector3 OrvToolScene::GetBoundingSize(GameObject* obj) {
  if (!obj) return {};
  Vector3 sum{};
  auto addBox = [&](platform::BoxCollider* b) {
    auto& t = b->transform();
    sum = sum + platform::RotateEuler(b->size, t.localEulerAngles()).Scaled(t.localScale());
  };
  // The object's own box is counted here and again among its children's boxes below.
  if (auto* own = obj->GetComponent<platform::BoxCollider>()) addBox(own);
  for (auto* b : FindAllComponents<platform::BoxCollider>(obj)) addBox(b);
  for (auto* m : FindAllComponents<platform::MeshCollider>(obj)) {
    // Rotation can flip signs: a size of (2, 1, 1) turned 180 degrees about y gives (-2, 1, -1),
    // which would subtract from the sum.
    Vector3 r = platform::RotateEuler(m->boundsSize, m->transform().localEulerAngles());
    sum = sum + Vector3{std::fabs(r.x), std::fabs(r.y), std::fabs(r.z)};
  }
  return sum.Scaled(obj->transform().localScale());
}

// Values are scaled in place, so calls compound: two calls with 2 give four times the size.
void OrvToolScene::ScaleParticleValues(GameObject* parent, float scaleValue) {
  if (!parent) return;
  for (auto* ps : FindAllComponents<platform::ParticleSystem>(parent)) {
    ps->startSize *= scaleValue;
    ps->gravityModifier *= scaleValue;
    if (ps->startSpeed > 0.01f) ps->startSpeed *= scaleValue;
    // The root keeps its position; only offsets below it stretch.
    if (&ps->gameObject() != parent)
      ps->transform().SetLocalPosition(ps->transform().localPosition() * scaleValue);
  }
}

float OrvToolScene::GetGravityScale() { return std::fabs(platform::Physics::gravity.y) / 9.81f; }

}  // namespace foundation
