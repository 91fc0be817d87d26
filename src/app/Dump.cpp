/*
 * Builds a JSON snapshot of the saved store and, while a scene is given, of its board, cursor,
 * wallet, statistics, UI tree and ads. DumpState() assembles it from helpers that each read one
 * area. The parts that need no scene come first, so a null game still gives a usable result. The
 * ordered JSON type keeps keys in the order they are written.
 */
#include "app/Dump.h"

#include <cmath>
#include <functional>

#include "app/AdsCommands.h"
#include "app/DriverServices.h"
#include "app/DriverStore.h"
#include "app/GameScene.h"
#include "board/BoardCursor.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/GameInfo.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"
#include "ui/kit/PopupStatistics.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Gives a JSON number for a finite value and a string otherwise, so a reader of such a field must
// accept both types.
Json Number(double v) {
  // JSON has no NaN or infinity; say what it is instead of writing an invalid document.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

Json Store() {
  Json out = Json::object();
  for (auto& e : platform::Services::Store().All()) {
    Json v;
    v["kind"] = platform::StoreKindName(platform::KindOf(e.value));
    // Copies whichever type the variant holds. decay_t strips the reference and const from the
    // visited type, without which the comparison with float would fail and a NaN could slip past
    // Number().
    std::visit(
        [&](auto&& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, float>)
            v["value"] = Number(x);
          else
            v["value"] = x;
        },
        e.value);
    out[e.key] = v;
  }
  return out;
}

// Every pet and box a stand holds, under either anchor: a stand is meant to hold one thing,
// and a box left under a pet must show in the dump rather than hide behind it.
Json Held(board::CatStand* stand) {
  Json held = Json::array();
  // CatSit is walked before BoxSit, and that order carries into the result, from which Board()
  // takes the first entry's level and box type.
  for (auto* anchor : {stand->CatSit, stand->BoxSit}) {
    if (!anchor) continue;
    for (auto* child : anchor->children()) {
      Json h;
      // A child with neither component is skipped, and one with both would count as a pet.
      if (auto* cat = child->GetComponent<board::Cat>()) {
        h["content"] = "pet";
        h["level"] = cat->Level();
        h["boxType"] = 0;
      } else if (auto* box = child->GetComponent<board::Box>()) {
        h["content"] = "box";
        h["level"] = box->SpawnLevel;
        h["boxType"] = static_cast<int>(box->BoxType());
      } else {
        continue;
      }
      held.push_back(h);
    }
  }
  return held;
}

Json Board(board::CatObjectGroup* group) {
  Json out = Json::array();
  if (!group) return out;
  for (auto* stand : group->CatStandList) {
    Json s;
    std::string name = stand->gameObject().name();
    const std::string prefix = "CatStand_";
    // rfind() from position 0 can match only at the start, so this is a prefix test: "CatStand_12"
    // gives the id "12", and a name without the prefix is kept whole.
    s["id"] = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    Json held = Held(stand);
    // One thing is named as it is; more than one names them all ("pet+box"), so a check for
    // "pet" fails on a stand that also kept its box.
    std::string content;
    for (auto& h : held) content += (content.empty() ? "" : "+") + h["content"].get<std::string>();
    s["content"] = content.empty() ? "empty" : content;
    // The flat fields describe the first thing held. A pet and an empty stand both give boxType 0,
    // so tell them apart by content.
    s["level"] = held.empty() ? 0 : held[0]["level"].get<int>();
    s["boxType"] = held.empty() ? 0 : held[0]["boxType"].get<int>();
    s["held"] = held;
    out.push_back(s);
  }
  return out;
}

// Walks the tree depth first into one flat map keyed by path. An object without a RectTransform
// gets no entry, but its children are still visited. Objects that share a path share a key, and
// the last one visited wins.
void Ui(platform::GameObject* obj, Json& out) {
  if (obj->GetComponent<platform::RectTransform>()) {
    Json e;
    e["active"] = obj->activeInHierarchy();
    if (auto* p = obj->GetComponent<ui::Popup>()) e["shown"] = p->IsShow();
    if (auto* t = obj->GetComponent<platform::Text>()) e["text"] = t->text;
    if (auto* i = obj->GetComponent<platform::Image>()) e["sprite"] = i->sprite;
    if (auto* b = obj->GetComponent<platform::Button>()) e["interactable"] = b->interactable;
    if (auto* s = obj->GetComponent<platform::Slider>()) e["value"] = Number(s->value());
    out[obj->Path()] = e;
  }
  for (auto* ch : obj->children()) Ui(ch, out);
}

}  // namespace

nlohmann::ordered_json DumpState(GameScene* game) {
  Json out;
  out["store"] = Store();
  if (auto purchases = DumpPurchases(); !purchases.is_null()) out["purchases"] = purchases;
  if (auto notifications = DumpNotifications(); !notifications.is_null()) out["notifications"] = notifications;
  if (!game) return out;
  out["board"] = Board(game->Board());
  if (auto* cursor = board::BoardCursor::InstanceIfExists()) {
    using O = board::BoardCursor::Outcome;
    static constexpr const char* kOutcomes[] = {"none", "move", "swap", "merge", "back"};
    Json c;
    c["highlight"] = cursor->HighlightIndex();
    // Stays -1 when nothing is lifted or no stand matches. Otherwise it is the position in
    // CatStandList of the stand whose CatSit anchor is the lifted one's.
    int lifted = -1;
    if (auto* board = game->Board(); board && cursor->Lifted())
      for (std::size_t i = 0; i < board->CatStandList.size(); ++i)
        if (board->CatStandList[i]->CatSit == cursor->Lifted()->CatSit) lifted = static_cast<int>(i);
    c["lifted"] = lifted;
    // The names must keep the order of the Outcome values from None on: None gives index 0, and
    // the value one above it gives "move". An outcome added to the enum needs a name here too, or
    // the index runs past the array.
    c["outcome"] = kOutcomes[static_cast<int>(cursor->HighlightOutcome()) - static_cast<int>(O::None)];
    out["cursor"] = c;
  }
  // Without a wallet this stays null, and the key is still written.
  Json wallet;
  if (auto* w = game->Wallet()) {
    wallet["gold"] = Number(w->Money());
    wallet["diamonds"] = w->Diamond();
    wallet["level"] = w->Level();
    wallet["exp"] = w->Exp();
  }
  out["wallet"] = wallet;
  // The statistics screen's figures, as numbers; the screen shows them formatted.
  const auto st = ui::PlayerStatistics::FromSave();
  out["statistics"] = {{"playSeconds", st.playSeconds},
                       {"daysSinceFirstRun", st.daysSinceFirstRun},
                       {"goldEarned", Number(st.goldEarned)},
                       {"goldPerHour", Number(st.goldPerHour)},
                       {"merges", st.merges},
                       {"boxesOpened", st.boxesOpened},
                       {"petsBought", st.petsBought},
                       {"bestPet", st.bestPet},
                       {"offlineCollected", Number(st.offlineCollected)},
                       {"boostsUsed", st.boostsUsed}};
  Json ui = Json::object();
  for (auto* root : game->scene().Roots())
    if (root->GetComponent<platform::Canvas>()) Ui(root, ui);
  out["ui"] = ui;
  out["ads"] = DumpAds();
  return out;
}

}  // namespace app
