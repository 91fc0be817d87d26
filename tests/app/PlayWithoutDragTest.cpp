// Playing without dragging, on the real scene through the driver: taps that lift a pet and
// put it where the next tap lands, the keyboard's highlight, the controller's buttons, and the
// highlight that says what a drop would do, dragging included. The board:
//
//     3 box     4 empty   5 Lv5
//     0 Lv3     1 Lv3     2 Lv2
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardCursor.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "economy/lifecycle/GameSystem.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "support/ScriptFixture.h"

namespace {

using testsupport::Stands;

class PlayWithoutDrag : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    Do("clock 2026-01-01T00:00:00Z\nseed 7\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 5\n"
       "set Stage1StandState string " +
       Stands({{2, 3}, {2, 3}, {2, 2}, {1, 1}, {0, 0}, {2, 5}}) + "\nstart\nseconds 1\n");
  }
  // Each stand as "empty", "box 1" or "pet 3".
  std::vector<std::string> BoardNow() {
    std::vector<std::string> out;
    const auto dump = Dump();
    for (const auto& s : dump["board"]) {
      const std::string content = s["content"];
      out.push_back(content == "empty" ? content : content + " " + std::to_string(s["level"].get<int>()));
    }
    return out;
  }
  nlohmann::json Cursor() { return Dump()["cursor"]; }
  // The board as the save holds it, in the same words.
  std::vector<std::string> SavedBoard() {
    auto list = nlohmann::json::parse(Dump()["store"]["Stage1StandState"]["value"].get<std::string>());
    std::vector<std::string> out;
    for (const auto& s : list["StandStateList"]) {
      const int state = s["State"], level = s["Level"];
      out.push_back(state == 0 ? "empty" : (state == 1 ? "box " : "pet ") + std::to_string(level));
    }
    return out;
  }
};

using Layout = std::vector<std::string>;
const Layout kStart{"pet 3", "pet 3", "pet 2", "box 1", "empty", "pet 5"};

TEST_F(PlayWithoutDrag, ATapLiftsAPetAndTheNextTapPutsItThere) {
  struct Case {
    const char* what;
    std::vector<int> taps;
    Layout after;
  };
  const std::vector<Case> cases = {
      {"onto a pet of its level: merged", {0, 1}, {"empty", "pet 4", "pet 2", "box 1", "empty", "pet 5"}},
      {"onto an empty stand: moved", {0, 4}, {"empty", "pet 3", "pet 2", "box 1", "pet 3", "pet 5"}},
      {"onto another pet: swapped", {0, 2}, {"pet 2", "pet 3", "pet 3", "box 1", "empty", "pet 5"}},
      {"onto a box: swapped, the box unopened", {0, 3}, {"box 1", "pet 3", "pet 2", "pet 3", "empty", "pet 5"}},
      {"onto itself: put back", {0, 0}, kStart},
      {"a box tapped with nothing lifted opens", {3}, {"pet 3", "pet 3", "pet 2", "pet 1", "empty", "pet 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int t : c.taps) Do("tap " + std::to_string(t) + "\nseconds 0.2\n");
    EXPECT_EQ(BoardNow(), c.after);
    EXPECT_EQ(SavedBoard(), c.after);  // stored as it happened
    EXPECT_EQ(Cursor()["lifted"], -1);
  }
}

TEST_F(PlayWithoutDrag, ALiftedPetShowsWhatEachStandWouldDoAndPopupsSetItDown) {
  Do("tap 0\nseconds 0.2\n");
  EXPECT_EQ(Cursor()["lifted"], 0);
  auto& scene = Game().scene();
  auto* pet = board::CatObjectGroup::CatOn(Game().Board()->CatStandList[0]);
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(pet->IsLifted());
  EXPECT_GT(pet->transform().localPosition().y, 0.3f);
  EXPECT_TRUE(pet->Glow->activeInHierarchy());
  // A badge over every other stand: merge, swap, swap (the box), move, swap.
  const std::vector<std::pair<int, const char*>> badges = {
      {1, "cursor_merge"}, {2, "cursor_swap"}, {3, "cursor_swap"}, {4, "cursor_move"}, {5, "cursor_swap"}};
  for (auto [stand, sprite] : badges) {
    auto* badge = scene.Find("BoardCursor/Badge_" + std::to_string(stand));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeInHierarchy()) << stand;
    EXPECT_EQ(badge->GetComponent<platform::SpriteRenderer>()->sprite, sprite) << stand;
  }
  EXPECT_FALSE(scene.Find("BoardCursor/Badge_0")->activeInHierarchy());
  // A popup over the board sets the pet down where it was.
  Do("click HUD/ButtonOptions\nseconds 0.5\n");
  EXPECT_EQ(Cursor()["lifted"], -1);
  EXPECT_FALSE(pet->IsLifted());
  EXPECT_FALSE(scene.Find("BoardCursor/Badge_1")->activeInHierarchy());
  Do("click Popups/PopupOption/Main/ButtonClose\nseconds 0.5\n");
  EXPECT_EQ(BoardNow(), kStart);
  EXPECT_NEAR(pet->transform().localPosition().y, 0, 1e-4);
}

TEST_F(PlayWithoutDrag, TheKeyboardWalksTheStandsPicksUpAndPutsDown) {
  // The first press shows the highlight where it is; arrows walk by where the stands stand.
  Do("key right\n");
  EXPECT_EQ(Cursor()["highlight"], 0);
  const std::vector<std::pair<const char*, int>> walk = {{"right", 1}, {"right", 2}, {"right", 2}, {"up", 5},
                                                         {"left", 4},  {"left", 3},  {"down", 0}};
  for (auto [key, stand] : walk) {
    Do(std::string("key ") + key + "\n");
    EXPECT_EQ(Cursor()["highlight"], stand) << key;
  }
  Do("key enter\n");  // lift the Lv3
  EXPECT_EQ(Cursor()["lifted"], 0);
  EXPECT_EQ(Cursor()["outcome"], "back");
  Do("key right\n");
  EXPECT_EQ(Cursor()["outcome"], "merge");
  Do("key right\n");
  EXPECT_EQ(Cursor()["outcome"], "swap");
  Do("key up\n");
  EXPECT_EQ(Cursor()["outcome"], "swap");
  Do("key left\n");
  EXPECT_EQ(Cursor()["outcome"], "move");
  Do("key space\nseconds 0.2\n");  // put down on the empty stand
  EXPECT_EQ(BoardNow(), (Layout{"empty", "pet 3", "pet 2", "box 1", "pet 3", "pet 5"}));
  EXPECT_EQ(Cursor()["lifted"], -1);
  // Enter on a box opens it; S taps the spawner.
  Do("key left\nkey enter\nseconds 0.2\n");
  EXPECT_EQ(BoardNow()[3], "pet 1");
  // S is a tap on the spawner: a second off its countdown.
  auto timer = [&] { return std::stoi(Dump()["ui"]["HUD/ButtonSpawnBox/TextSpawnTimer"]["text"].get<std::string>()); };
  const int before = timer();
  Do("key s\nkey s\nkey s\n");
  EXPECT_LE(timer(), before - 3);
}

TEST_F(PlayWithoutDrag, EscapePutsALiftedPetBackBeforeItDoesAnythingElse) {
  auto& scene = Game().scene();
  bool leaves = false;
  struct Probe : platform::Component {
    bool* out;
    void Update() override { *out = economy::GameSystem::BackKeyLeavesGame(scene()); }
  };
  auto* probe = scene.CreateObject("Probe")->AddComponent<Probe>();
  probe->out = &leaves;
  Do("key enter\nkey enter\n");
  ASSERT_EQ(Cursor()["lifted"], 0);
  Do("key escape\n");
  EXPECT_EQ(Cursor()["lifted"], -1);
  EXPECT_FALSE(leaves);
  Do("key escape\n");
  EXPECT_TRUE(leaves);
  EXPECT_EQ(BoardNow(), kStart);
}

TEST_F(PlayWithoutDrag, AControllerPlaysTheSame) {
  Do("pad up\npad a\npad right\npad a\nseconds 0.2\n");  // shown, lifted, merged
  EXPECT_EQ(BoardNow(), (Layout{"empty", "pet 4", "pet 2", "box 1", "empty", "pet 5"}));
  Do("pad a\npad b\n");  // lifted, set back
  EXPECT_EQ(Cursor()["lifted"], -1);
  EXPECT_EQ(BoardNow()[1], "pet 4");
  Do("pad lb\nseconds 0.5\n");
  EXPECT_TRUE(Dump()["ui"]["Popups/PopupShop"]["shown"]);
  Do("pad b\nseconds 0.5\npad rb\nseconds 0.5\n");
  EXPECT_FALSE(Dump()["ui"]["Popups/PopupShop"]["shown"]);
  EXPECT_TRUE(Dump()["ui"]["Popups/PopupUpgradeBoosts"]["shown"]);
  // Behind a popup the board hears nothing.
  Do("pad left\npad a\n");
  EXPECT_EQ(Cursor()["lifted"], -1);
}

TEST_F(PlayWithoutDrag, DraggingStillWorksAndTheHighlightFollowsTheDraggedPet) {
  auto& scene = Game().scene();
  auto* board = Game().Board();
  auto* cursor = board::BoardCursor::Instance();
  auto screenOf = [&](platform::GameObject* o) {
    return scene.mainCamera().WorldToScreenPoint(o->transform().position()).XY();
  };
  auto* pet = board::CatObjectGroup::CatOn(board->CatStandList[0]);
  scene.PointerDown(&pet->gameObject(), screenOf(&pet->gameObject()));
  for (auto [stand, outcome] :
       std::vector<std::pair<int, board::BoardCursor::Outcome>>{{2, board::BoardCursor::Outcome::Swap},
                                                                {4, board::BoardCursor::Outcome::Move},
                                                                {1, board::BoardCursor::Outcome::Merge}}) {
    scene.PointerDrag(screenOf(board->CatStandList[static_cast<std::size_t>(stand)]->CatSit));
    EXPECT_EQ(cursor->HighlightIndex(), stand);
    EXPECT_EQ(cursor->HighlightOutcome(), outcome) << stand;
  }
  const auto target = screenOf(board->CatStandList[1]->CatSit);
  scene.PointerUp(target, &pet->gameObject());
  Do("seconds 0.2\n");
  EXPECT_EQ(cursor->HighlightIndex(), -1);
  EXPECT_EQ(BoardNow(), (Layout{"empty", "pet 4", "pet 2", "box 1", "empty", "pet 5"}));
  // A press that wanders a few pixels is still a tap.
  auto* other = board::CatObjectGroup::CatOn(board->CatStandList[2]);
  auto at = screenOf(&other->gameObject());
  scene.PointerDown(&other->gameObject(), at);
  scene.PointerDrag(platform::Vector2{at.x + 10, at.y - 8});
  scene.PointerUp(platform::Vector2{at.x + 10, at.y - 8}, &other->gameObject());
  EXPECT_EQ(cursor->Lifted(), other);
}

}  // namespace

namespace {

class KeyboardTutorial : public testsupport::ScriptFixture {};

// A new player who never touches the mouse: the lesson's taps by Enter, its drag by the
// highlight, the new-pet popup closed with Escape, the spawner with S.
TEST_F(KeyboardTutorial, TheFirstLessonPlaysThroughWithKeysAlone) {
  Do("clock 2026-01-01T00:00:00Z\nseed 3\nstart\nseconds 1\n"
     "key enter\nseconds 1\n"                                                   // the welcome
     "key enter\nseconds 1\n"                                                   // the first box
     "key enter\nseconds 1\n"                                                   // the second box
     "key up\nkey up\nkey right\nkey enter\nkey right\nkey enter\nseconds 1\n"  // stand 4 onto 5
     "key escape\nseconds 1\n"                                                  // the new pet
     "key s\nseconds 1\n");                                                     // the spawner
  auto d = Dump();
  EXPECT_EQ(d["store"]["IsFinishTutorial"]["value"], 1);
  EXPECT_EQ(d["board"][5]["content"], "pet");
  EXPECT_EQ(d["board"][5]["level"], 2);
}

}  // namespace
