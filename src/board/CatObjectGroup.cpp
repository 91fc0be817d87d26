/*
 * Keeps the board: it builds the stands, restores and saves what is on them, fits the view around
 * them and answers questions about the pets. Start restores the stands for the player's level from
 * the stored list, filling empty ones with boxes earned while away, and each later level-up adds
 * one stand and glides the view. Saved entries belong to stands by their index in CatStandList, so
 * stands must be created in the same order each time. Pets and boxes are found through the stands'
 * anchors, while AllCats is used to run the pets' earning each frame.
 */
#include "board/CatObjectGroup.h"

#include <algorithm>

#include "board/BoardBoosts.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatStand.h"
#include "board/PlaceManager.h"
#include "economy/AwayReport.h"
#include "economy/GameInfo.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "services/analytics/OrvAnalytics.h"
#include "state/PetManager.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/Screens.h"

namespace board {

using state::PlayerPrefsManager;

namespace {

constexpr int kHighestStandLevel = 50;

std::string LevelID(int level) { return "Level_" + std::to_string(level); }

void RefreshBoostUpgradeHint() {
  if (auto* hud = ui::Screens::Hud()) hud->CheckShowBoostUpgrade();
}

// The board's notifications are process-wide: a fresh start (or test) begins with no listeners.
const bool kEventsReset = [] {
  // The constant around this exists so that the registration runs once, during static
  // initialisation.
  platform::ProcessState::OnReset([] {
    CatObjectGroup::PetCountChange.Clear();
    Cat::OnPetLevelUp.Clear();
    Cat::OnPetFuse.Clear();
    Cat::OnPetMerged.Clear();
    Box::OnRewardBoxTapped.Clear();
  });
  return true;
}();

}  // namespace

void CatObjectGroup::Awake() {
  SetInstance(this);
  // Each player level from 2 to 50 brings its stand.
  levelUpToken_ = economy::GameInfo::OnLevelUp.Subscribe([this](int level) {
    // The event's level only decides whether a stand is due; the stand itself is for the stored
    // player level, and AddNewCatStand ignores a level it has just handled.
    if (level != 1 && level <= kHighestStandLevel) AddNewCatStand(PlayerPrefsManager::Level());
  });
  if (!ThisTransform) ThisTransform = &gameObject();
  if (!MainCamera) MainCamera = &scene().mainCamera();
}

// The listener holds this object, so it must be gone before the board is.
void CatObjectGroup::OnDestroy() { economy::GameInfo::OnLevelUp.Unsubscribe(levelUpToken_); }

void CatObjectGroup::Start() { RecoverCatStand(); }

void CatObjectGroup::Update() {
  // Index loop: nothing in an earning step adds or removes pets, but stay safe if it did.
  // Nor does an earning step change the speed-up, so it is read once for all pets.
  if (AllCats.empty()) return;
  const float cycle = Cat::EarnCycle / Boosts::SpeedUpRatio();
  for (std::size_t i = 0; i < AllCats.size(); ++i) AllCats[i]->UpdateEarning(cycle);
}

int CatObjectGroup::Stage() const { return scene().buildIndex(); }

Cat* CatObjectGroup::CatOn(const CatStand* stand) {
  return stand ? platform::ChildComponentOf<Cat>(stand->CatSit) : nullptr;
}
Box* CatObjectGroup::BoxOn(const CatStand* stand) {
  return stand ? platform::ChildComponentOf<Box>(stand->BoxSit) : nullptr;
}

// Looks at any child of the anchors, not just pets and boxes, so a stand holding something else is
// not offered as free. A missing anchor counts as free, a null stand does not.
bool CatObjectGroup::IsEmpty(const CatStand* stand) {
  if (!stand) return false;
  bool catFree = !stand->CatSit || stand->CatSit->childCount() == 0;
  bool boxFree = !stand->BoxSit || stand->BoxSit->childCount() == 0;
  return catFree && boxFree;
}

std::vector<CatStand*> CatObjectGroup::EmptyStands() const {
  std::vector<CatStand*> out;
  for (auto* s : CatStandList)
    if (IsEmpty(s)) out.push_back(s);
  return out;
}

void CatObjectGroup::RollSpawnedBox(int& level, EBoxType& type) {
  auto& rng = platform::Services::Rng();
  int minLevel = PlayerPrefsManager::MinLevel();
  level = minLevel;
  type = EBoxType::Normal;
  // Range leaves out its upper bound, so 0 to 6 are 7 of the 100 possible values. The low-reward
  // level is then the minimum plus 1 to 4: with a minimum of 1, from 2 to 5. Below a highest level
  // of 5 no number is drawn.
  if (PlayerPrefsManager::MaxLevel() >= 5 && rng.Range(0, 100) <= 6) {
    level = rng.Range(minLevel + 1, minLevel + 5);
    type = EBoxType::LowReward;
  }
}

// Any failure is logged and leaves CatStandList as it was.
void CatObjectGroup::CloneCatStandPrefab(const std::string& id) {
  auto& places = PlaceManager::Instance();
  int type = places.Type(id);
  if (type < 0 || type >= static_cast<int>(CatStandPrefab.size()) || !CatStandPrefab[static_cast<std::size_t>(type)]) {
    platform::Log::Error("No stand template of type {0} for place {1}", type, id);
    return;
  }
  platform::GameObject* obj = CatStandPrefab[static_cast<std::size_t>(type)](scene(), ThisTransform);
  auto* stand = obj ? obj->GetComponent<CatStand>() : nullptr;
  if (!stand) {
    platform::Log::Error("The stand template of type {0} made no stand for place {1}", type, id);
    // The object was already made under the board, so it is removed rather than left there without
    // a stand.
    if (obj) scene().Destroy(obj);
    return;
  }
  obj->SetName("CatStand_" + id);
  obj->SetParent(ThisTransform, false);
  obj->transform().SetLocalPosition(platform::Vector3(places.SetPosition(id)));
  stand->SetToyObjectAcvie(id);
  // Goes to the end of the list, because RecoverState and SaveGroupState match stands to stored
  // entries by index.
  CatStandList.push_back(stand);
}

void CatObjectGroup::AddNewCatStand(int level) {
  // A repeated notice for the current level would otherwise put a second stand on the same place.
  if (level == NowLevel) return;
  // Only levels 2 to 50 have a place of their own; any other would take the fallback place
  // and put a second stand on top of an existing one.
  if (level < 2 || level > MaxStandLevel) {
    platform::Log::Warning("No stand for player level {0}", level);
    return;
  }
  NowLevel = level;
  std::string id = LevelID(level);
  // The stand has to be in the list before FitView is called, since the view is worked out from
  // the stands listed there.
  CloneCatStandPrefab(id);

  auto& places = PlaceManager::Instance();
  auto& tweens = scene().tweens();
  // The view glides to take the new stand in, the board centred in the room the HUD leaves.
  const View view = FitView();
  const float cameraSize = view.cameraSize;
  if (MainCamera && MainCamera->orthographicSize != cameraSize)
    tweens.CameraSize(*MainCamera, cameraSize, ViewGlideSeconds);
  const platform::Vector3 target(view.position);
  if (ThisTransform && ThisTransform->transform().position() != target)
    tweens.Move(ThisTransform->transform(), target, ViewGlideSeconds);
  // The meadow stays centred on the view while the stands move over it.
  const platform::Vector3 boardLocal{-view.position.x, -view.position.y, 0};
  // boardLocal is the group's target position negated, so the two moves cancel out: a group going
  // to (2, -1) takes the meadow to (-2, 1) inside it. Both glides last equally long for the same
  // reason.
  if (BoardTransform && BoardTransform->transform().localPosition() != boardLocal)
    tweens.MoveLocal(BoardTransform->transform(), boardLocal, ViewGlideSeconds);
  if (BoardSpriteRenderer) {
    platform::Vector2 size{BackdropWidth(places.BoardWidth(id), cameraSize), BoardSpriteRenderer->size.y};
    if (BoardSpriteRenderer->size != size) {
      // A narrowing from an earlier level-up may still be running and would overwrite the size set
      // below.
      if (BoardSizeTweener && BoardSizeTweener->IsActive()) BoardSizeTweener->Kill();
      auto* sprite = BoardSpriteRenderer;
      // The new stand stands in its place at once: a wider meadow is there under it at once too.
      if (size.x >= sprite->size.x)
        sprite->size = size;
      else
        BoardSizeTweener = tweens.Value2(
            &sprite->gameObject(), [sprite] { return sprite->size; },
            [sprite](platform::Vector2 v) { sprite->size = v; }, size, ViewGlideSeconds);
    }
  }

  if (auto* popups = ui::Screens::Popups()) popups->ShowNewLand(places.Type(id));
  services::OrvAnalytics::SendEventHit("Game.Progress", "LevelUp", std::to_string(level),
                                       PlayerPrefsManager::PlayedDays(), false);
}

// Finds the camera size and the group position that show all stands inside the area left for the
// board. Without a camera or stands the default View is returned.
CatObjectGroup::View CatObjectGroup::FitView() const {
  View view;
  if (!MainCamera || CatStandList.empty()) return view;
  // The stands' extent on the board, in its own coordinates.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The first stand sets the extent outright; starting from the zeros would draw the origin into a
  // board that lies wholly to one side of it.
  bool first = true;
  for (auto* s : CatStandList) {
    const platform::Vector3 p = s->transform().localPosition();
    const float l = p.x - CatStand::CoverHalfWidth, r = p.x + CatStand::CoverHalfWidth;
    const float b = p.y - CatStand::CoverBelow, t = p.y + CatStand::CoverAbove;
    x0 = first ? l : std::min(x0, l);
    x1 = first ? r : std::max(x1, r);
    y0 = first ? b : std::min(y0, b);
    y1 = first ? t : std::max(y1, t);
    first = false;
  }
  const float screenW = MainCamera->pixelWidth, screenH = MainCamera->pixelHeight;
  platform::RectTransform::Box area = BoardArea ? BoardArea() : platform::RectTransform::Box{0, 0, screenW, screenH};
  // Written as a negation so that NaN sizes fall back to the full screen too, as do areas of a
  // pixel or less, which would spoil the divisions below.
  if (!(area.w > 1 && area.h > 1)) area = {0, 0, screenW, screenH};
  // World units a screen pixel holds: enough for the whole board to fit the area both ways.
  const float perPixel = std::max((x1 - x0) / area.w, (y1 - y0) / area.h);
  // The camera size is half the view's height. A board of 10 by 12 units in an area of 1000 by
  // 1500 pixels needs max(0.01, 0.008) = 0.01 units per pixel, and on a screen 2000 pixels high
  // that makes a size of 10, unless the minimum is larger.
  view.cameraSize = std::max(MinRestoredCameraSize, perPixel * screenH / 2);
  // Worked out again from the final size, because the minimum may have raised it above what
  // perPixel asked for.
  const float unit = 2 * view.cameraSize / screenH;
  // The board's middle on the area's middle, the camera looking at the world's origin.
  const platform::Vector2 areaMiddle{(area.x + area.w / 2 - screenW / 2) * unit,
                                     (area.y + area.h / 2 - screenH / 2) * unit};
  const platform::Vector2 camera = MainCamera->position.XY();
  // Shifts the board's middle onto the area's middle. With 0.01 units per pixel and an area whose
  // middle is 50 pixels above the screen's, the board's middle lands 0.5 units above the camera's.
  view.position = {camera.x + areaMiddle.x - (x0 + x1) / 2, camera.y + areaMiddle.y - (y0 + y1) / 2};
  return view;
}

float CatObjectGroup::BackdropWidth(float placeWidth, float cameraSize) const {
  // A little over the view's width, so a rounding pixel at the screen's edge is meadow too.
  const float view = MainCamera ? 2 * cameraSize * MainCamera->aspect() + 0.5f : 0;
  return std::max(placeWidth, view);
}

// The stored level is brought into 1 to MaxStandLevel first, because SpawnCatStand and the view
// below both read it again. The stands must exist before FitView measures them.
void CatObjectGroup::RecoverCatStand() {
  int level = PlayerPrefsManager::Level();
  if (level <= 0)
    PlayerPrefsManager::SetLevel(1);
  else if (level > MaxStandLevel)
    PlayerPrefsManager::SetLevel(MaxStandLevel);
  SpawnCatStand();

  level = PlayerPrefsManager::Level();
  {
    // The view placed at once, as the last level-up left it.
    auto& places = PlaceManager::Instance();
    // Level 1 has no stand of its own, so the last starting stand gives the meadow's width.
    const std::string id = level > 1 ? LevelID(level) : "Default_" + std::to_string(StartStandCount);
    const View view = FitView();
    if (MainCamera) MainCamera->orthographicSize = view.cameraSize;
    if (ThisTransform) ThisTransform->transform().SetPosition({view.position.x, view.position.y, 0});
    if (BoardTransform) BoardTransform->transform().SetLocalPosition({-view.position.x, -view.position.y, 0});
    // When the place gives no width, the sprite's present width is used instead, still widened to
    // fill the view.
    if (BoardSpriteRenderer && places.BoardWidth(id) > 0)
      BoardSpriteRenderer->size = {BackdropWidth(places.BoardWidth(id), view.cameraSize), BoardSpriteRenderer->size.y};
    else if (BoardSpriteRenderer)
      BoardSpriteRenderer->size = {BackdropWidth(BoardSpriteRenderer->size.x, view.cameraSize),
                                   BoardSpriteRenderer->size.y};
  }
  // Marks this level as built, so a level-up notice for the same level adds nothing.
  NowLevel = level;
  // A board can be restored already full and without a pair.
  CheckNoMoreMove();
  RefreshBoostUpgradeHint();
}

void CatObjectGroup::SpawnCatStand() {
  SpawnBoxTime = 0;
  if (PlayerPrefsManager::IsFinishTutorial()) {
    auto away = platform::Services::Clock().UtcNow() - PlayerPrefsManager::LeaveTime();
    auto seconds = static_cast<long long>(away.TotalSeconds());
    // One box for each full 10 seconds away: 95 seconds give 9. A clock set back gives a negative
    // time and so none, and the cap keeps the value within an int.
    SpawnBoxTime = static_cast<int>(std::clamp<long long>(seconds / 10, 0, 1 << 30));
  }
  // Names count from 1 and the stored list from 0, so "Default_1" takes entry 0.
  for (int i = 1; i <= StartStandCount; ++i) {
    CloneCatStandPrefab("Default_" + std::to_string(i));
    RecoverState(i - 1);
  }
  int level = std::min(PlayerPrefsManager::Level(), MaxStandLevel);
  for (int n = 2; n <= level; ++n) {
    CloneCatStandPrefab(LevelID(n));
    // Level stands follow the starting ones: if StartStandCount were 4, level 2 would take entry
    // 4, right after entries 0 to 3.
    RecoverState(n + StartStandCount - 2);
  }
  // Saved once all stands are back. A save inside the loops would store a list cut off at the
  // stands made so far, and RecoverState still has to read the rest from it.
  SaveGroupState();
}

// Entry states are those SaveGroupState writes: 1 for a box, 2 for a pet, 0 for an empty stand. A
// stand beyond the end of the stored list stays empty, and an unknown state restores nothing.
void CatObjectGroup::RecoverState(int index) {
  if (index < 0 || index >= static_cast<int>(CatStandList.size())) return;
  auto saved = PlayerPrefsManager::StandState();
  if (index >= static_cast<int>(saved.size())) return;
  CatStand* stand = CatStandList[static_cast<std::size_t>(index)];
  const auto& entry = saved[static_cast<std::size_t>(index)];
  switch (entry.State) {
    case 1: {
      platform::GameObject* obj = BoxPrefab ? BoxPrefab(scene(), stand->BoxSit) : nullptr;
      // The stored type is cast unchecked because SetBoxData turns values outside its range into a
      // normal box.
      if (auto* box = obj ? obj->GetComponent<Box>() : nullptr)
        box->SetBoxData(static_cast<EBoxType>(entry.BoxType), entry.Level, stand->BoxSit, stand->CatSit);
      break;
    }
    case 2: {
      platform::GameObject* obj = CatPrefab ? CatPrefab(scene(), stand->CatSit) : nullptr;
      if (auto* cat = obj ? obj->GetComponent<Cat>() : nullptr)
        cat->SetCatData(entry.Level, stand->CatSit, stand->BoxSit);
      break;
    }
    case 0:
      if (SpawnBoxTime > 0) DropRestoreBox(stand);
      break;
    default: break;
  }
}

// The caller makes sure that a box is still due. The away report counts a box once it has really
// been made, while the number due goes down either way: with 9 due and 4 empty stands, 4 are used
// and 5 stay in SpawnBoxTime.
void CatObjectGroup::DropRestoreBox(CatStand* stand) {
  int level = 1;
  EBoxType type = EBoxType::Normal;
  RollSpawnedBox(level, type);
  platform::GameObject* obj = BoxPrefab ? BoxPrefab(scene(), stand->BoxSit) : nullptr;
  if (auto* box = obj ? obj->GetComponent<Box>() : nullptr) {
    box->SetBoxData(type, level, stand->BoxSit, stand->CatSit);
    economy::AwayReport::AddBoxes(1);
  }
  --SpawnBoxTime;
}

void CatObjectGroup::SaveGroupState() {
  // During the tutorial nothing is stored, so the list from before it stays as it was.
  if (!PlayerPrefsManager::IsFinishTutorial()) return;
  std::vector<state::StandStateStruct> list;
  list.reserve(CatStandList.size());
  for (auto* stand : CatStandList) {
    // One entry per stand, always: a stand whose anchor holds something other than a pet or
    // a box is saved as empty, so the stands after it keep their places in the list.
    if (auto* cat = CatOn(stand))
      list.emplace_back(2, 0, cat->Level());
    else if (auto* box = BoxOn(stand))
      list.emplace_back(1, static_cast<int>(box->BoxType()), box->SpawnLevel);
    else
      list.emplace_back(0, 0, 0);
  }
  PlayerPrefsManager::SetStandState(list);
}

// A request in a later frame pushes back a save that is still waiting: asked for in frame 10 and
// again in 11, it runs in frame 12 at the earliest.
void CatObjectGroup::WaitSave() {
  // One save one frame later, however many were asked for in this frame.
  saveFrame_ = static_cast<std::uint64_t>(platform::Services::GameTime().FrameCount());
  if (savePending_) return;
  savePending_ = true;
  Run(platform::Routine()
          .WaitUntil(
              [this] { return static_cast<std::uint64_t>(platform::Services::GameTime().FrameCount()) > saveFrame_; })
          .Then([this] {
            savePending_ = false;
            SaveGroupState();
          }));
}

// Stores the plain sum per cycle, without the money and speed-up boosts; GoldPerSecond applies
// those when asked, so a boost starting or ending needs no new sum.
void CatObjectGroup::CheckEarn() { PlayerPrefsManager::SetMoneyEarn(CalcMoneyEarn()); }

// With a stored sum of 30, a money rate of 2 and a speed-up of 1.5, the cycle is 2 seconds and the
// result 30 per second. A cycle that is not above zero gives 0 instead of a division by it.
double CatObjectGroup::GoldPerSecond() {
  const double cycle = static_cast<double>(Cat::EarnCycle) / Boosts::SpeedUpRatio();
  if (!(cycle > 0)) return 0;
  return PlayerPrefsManager::MoneyEarn() * Boosts::TotalMoneyXRate() / cycle;
}

// Goes through the stands rather than AllCats, which a pet joins only in its Start, so a pet just
// placed by SetCatData is counted already.
double CatObjectGroup::CalcMoneyEarn() const {
  auto& pets = state::PetManager::Instance();
  int stage = Stage();
  double sum = 0;
  for (auto* stand : CatStandList)
    if (auto* cat = CatOn(stand)) sum += pets.Earn(cat->Level(), stage);
  return sum;
}

bool CatObjectGroup::CheckStandHasEmpty() const {
  return std::any_of(CatStandList.begin(), CatStandList.end(), [](CatStand* s) { return IsEmpty(s); });
}

int CatObjectGroup::GetCatCount(int petLevel) const {
  int n = 0;
  for (auto* stand : CatStandList)
    if (auto* cat = CatOn(stand); cat && cat->Level() == petLevel) ++n;
  return n;
}

// All or nothing: the pets are picked first, in stand order, and if three are asked for and two
// are found, none is removed.
bool CatObjectGroup::CostCat(int petLevel, int count) {
  std::vector<Cat*> picked;
  for (auto* stand : CatStandList) {
    if (static_cast<int>(picked.size()) >= count) break;
    if (auto* cat = CatOn(stand); cat && cat->Level() == petLevel) picked.push_back(cat);
  }
  if (static_cast<int>(picked.size()) < count) return false;
  for (auto* cat : picked) {
    // Detached before it is destroyed, so the stand already counts as empty when the
    // PetCountChange listeners run.
    cat->gameObject().SetParent(nullptr);
    scene().Destroy(&cat->gameObject());
  }
  PetCountChange.Invoke();
  RefreshBoostUpgradeHint();
  return true;
}

// Marks the stands of the other pets at this level, the possible merge partners. It only switches
// marks on; HideMask clears them.
void CatObjectGroup::ShowMask(int level, Cat* dragCat) {
  for (auto* stand : CatStandList)
    if (auto* cat = CatOn(stand); cat && cat != dragCat && cat->Level() == level) stand->ShowMask(true);
}

void CatObjectGroup::HideMask() {
  for (auto* stand : CatStandList) stand->ShowMask(false);
}

// True when every stand holds a pet and no two share a level; a single box or empty stand still
// leaves a move. After sorting, equal levels are neighbours: 3, 1, 2, 1 becomes 1, 1, 2, 3, and
// the pair means a merge is possible. A board without stands is not stuck.
bool CatObjectGroup::IsNoMoreMove() const {
  if (CatStandList.empty()) return false;
  std::vector<int> levels;
  levels.reserve(CatStandList.size());
  for (auto* stand : CatStandList) {
    auto* cat = CatOn(stand);
    if (!cat) return false;
    levels.push_back(cat->Level());
  }
  std::sort(levels.begin(), levels.end());
  return std::adjacent_find(levels.begin(), levels.end()) == levels.end();
}

void CatObjectGroup::CheckNoMoreMove() {
  if (!IsNoMoreMove()) return;
  if (auto* popups = ui::Screens::Popups()) popups->Show(ui::PopupName::NoMoreMove);
}

void CatObjectGroup::RemoveLowest5Building() {
  std::vector<Cat*> cats;
  for (auto* stand : CatStandList) {
    // An anchor holding something that is not a pet stops the whole removal before any pet is
    // touched. Boxes hang on BoxSit and don't count here.
    if (stand->CatSit && stand->CatSit->childCount() > 0 && !CatOn(stand)) return;
    if (auto* cat = CatOn(stand)) cats.push_back(cat);
  }
  int n = static_cast<int>(cats.size());
  // After round i, entry i holds the lowest level of those left: 4, 2, 3 becomes 2, 4, 3 and then
  // 2, 3, 4. The lowest pets are therefore at the front for the removal below, which takes all of
  // them when there are fewer than five.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (cats[static_cast<std::size_t>(j)]->Level() < cats[static_cast<std::size_t>(i)]->Level()) SwapCat(cats, i, j);
  for (int i = 0; i < std::min(5, n); ++i) scene().Destroy(&cats[static_cast<std::size_t>(i)]->gameObject());
  // The earning line and offline earnings must not go on counting the removed pets.
  CheckEarn();
  WaitSave();
}

// Swaps two entries of the list; the pets themselves stay on their stands. Both indices must lie
// within the list, as they are not checked.
std::vector<Cat*>& CatObjectGroup::SwapCat(std::vector<Cat*>& catList, int a, int b) {
  std::swap(catList[static_cast<std::size_t>(a)], catList[static_cast<std::size_t>(b)]);
  return catList;
}

}  // namespace board
