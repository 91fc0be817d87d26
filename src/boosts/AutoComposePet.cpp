#include "boosts/AutoComposePet.h"

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/PlayerAction.h"
#include "foundation/OrvTool.h"
#include "platform/Log.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

namespace boosts {
namespace {

void Vibrate(foundation::OrvTool::EHaptickFeedbackType type) {
  if (state::PlayerPrefsManager::Vibrate()) foundation::OrvTool::Vibrate(type);
}

}  // namespace

bool AutoComposePet::MergeOnePair() {
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group) return false;
  auto& stands = group->CatStandList;
  for (std::size_t i = 0; i < stands.size(); ++i) {
    auto* a = platform::ChildComponentOf<board::Cat>(stands[i]->CatSit);
    if (!a) continue;
    // Starting after i tests each pair once. With levels 3, 5, 3, 5 the first and third stands
    // match: the first pet is destroyed and the third one fuses, so the result stays on the later
    // stand.
    for (std::size_t j = i + 1; j < stands.size(); ++j) {
      auto* b = platform::ChildComponentOf<board::Cat>(stands[j]->CatSit);
      if (!b || b->Level() != a->Level() || a->Level() == board::Cat::MaxLevel) continue;
      platform::Log::Info("Compose Pet Lv:{0}", a->Level());
      scene().Destroy(&a->gameObject());
      b->DoCatFuse();
      Vibrate(foundation::OrvTool::EHaptickFeedbackType::Heavy);
      // One merge ends the scan, since a is on its way out and must not be compared again.
      return true;
    }
  }
  return false;
}

void AutoComposePet::OpenNormalBoxes() {
  auto* group = board::CatObjectGroup::InstanceIfExists();
  if (!group) return;
  // A copy: opening a box changes the board as we walk it.
  auto stands = group->CatStandList;
  for (auto* stand : stands) {
    if (platform::ChildComponentOf<board::Cat>(stand->CatSit)) continue;
    auto* box = platform::ChildComponentOf<board::Box>(stand->BoxSit);
    if (!box || box->BoxType() != board::EBoxType::Normal) continue;
    box->SpawnLevel = board::Box::MathLevel(board::EBoxType::Normal);
    box->CommonDo();
    Vibrate(foundation::OrvTool::EHaptickFeedbackType::Midum);
  }
}

void AutoComposePet::DoAutoCompose() {
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::Buttons);
  MergeOnePair();
}

void AutoComposePet::OpenAllBoxes() {
  // Every box opened by one tap is one action.
  economy::PlayerAction action;
  ui::MusicManager::Play(ui::SoundName::Buttons);
  OpenNormalBoxes();
}

void AutoComposePet::ToggleAutoCompose() {
  EnableAutoCompose = !EnableAutoCompose;
  // Exactly one loop while the mode is on. The spawner drops a box every frame meanwhile (see
  // SpawnBox::SpawnTime); the player's own saved spawn speed is never touched, so switching the
  // mode off brings it back as it was.
  autoLoop_.Cancel();
  if (!EnableAutoCompose) return;
  autoLoop_ = Repeat(0, 0.1f, [this] {
    if (!EnableAutoCompose) return;
    economy::PlayerAction action;
    OpenNormalBoxes();
    MergeOnePair();
  });
}

}  // namespace boosts
