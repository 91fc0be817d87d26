/*
 * Tests the pets: what they earn over time, how a drag ends, and how they look. Earning is driven
 * by a per-pet timer that pays the wallet and shows a pooled float-up. A drag runs as press, drag
 * and release through the scene, and its drop moves, swaps or merges pets and then saves.
 * Positions are compared only after about 0.2 seconds, since pets slide to their places.
 */
#include "board/AllCatSprite.h"
#include "board/MoneyEarn.h"
#include "boosts/PerksManager.h"
#include "foundation/PrefabObjectPool.h"
#include "platform/RectTransform.h"
#include "support/BoardFixture.h"

using namespace boardtest;

namespace {

class CatTest : public BoardFixture {
 protected:
  // Pets ignore touches while the tutorial runs, so it has to be finished before the drag tests
  // can do anything.
  void SetUp() override {
    BoardFixture::SetUp();
    FinishTutorial();
  }
};

}  // namespace

TEST_F(CatTest, EachPetEarnsItsTableAmountOncePerCycle) {
  struct Case {
    float speedUp;
    bool doubleMoney;
    int cycles;  // in 14 frames of 0.5 s
    double perCycle;
  };
  // A cycle completes once the timer has passed 3 s ÷ speed-up: at 3.5 s, or at 2 s.
  const Case cases[] = {{1, false, 2, 10}, {2, false, 3, 10}, {1, true, 2, 20}};
  // The 14 frames cover 7 seconds. At normal speed the pet pays at 3.5 and 7 seconds, twice. At
  // double speed the limit is 1.5 seconds, which the frame at 1.5 only reaches and the one at 2
  // passes, so it pays at 2, 4 and 6, three times.
  for (const auto& c : cases) {
    // Written before Build so that the doubling is in place for the new scene; the 600 seconds
    // outlast the 7 that are played.
    platform::Services::Store().SetInt("DoubleMoneyTime", c.doubleMoney ? 600 : 0);
    SaveStands({Pet(4)});
    Build(2);
    // A running speed-up perk.
    boosts::PerksManager::Create(*scene);
    // The perk also runs in the cases with speed-up 1, where it must leave the cycle unchanged.
    boosts::PerksManager::SpeedUpTimer().AddSeconds(600);
    boosts::PerksManager::SetSpeedUpMultiplyTimes(c.speedUp);
    boosts::PerksManager::SetSpeedUpRatio(c.speedUp);
    auto* cat = CatAt(0);
    // The timer and the wallet start from zero after Build, so that time or money from setting up
    // does not shift the count.
    cat->EarnCheckTimer = 0;
    wallet->SetMoney(0);
    double last = 0;
    int earned = 0;
    for (int f = 0; f < 14; ++f) {
      run->Frames(1);
      // Counts frames in which money changed, so two payments in one frame would count as one; the
      // total checked below would still give them away.
      if (wallet->Money() != last) ++earned;
      last = wallet->Money();
    }
    EXPECT_EQ(earned, c.cycles) << c.speedUp;
    EXPECT_DOUBLE_EQ(wallet->Money(), c.cycles * c.perCycle) << c.speedUp;
    // One float-up object serves every cycle: it goes back to the pool once it has faded.
    auto floats = scene->FindObjectsOfType<board::MoneyEarn>();
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_EQ(floats[0]->TextEarn->text, c.doubleMoney ? "20" : "10");
    scene.reset();
  }
}

TEST_F(CatTest, FloatUpRisesFadesAndIsSizedForTheBoardsZoom) {
  // Level 5 adds four stands to the six default ones, which is enough to take the camera past its
  // closest size.
  PlayerPrefsManager::SetLevel(5);
  SaveStands({Pet(4)});
  Build();
  auto* cat = CatAt(0);
  // Just short of the 3 second cycle, so the next frame pays and the float-up is caught at its
  // start.
  cat->EarnCheckTimer = 2.99f;
  run->Frames(1);
  auto floats = scene->FindObjectsOfType<board::MoneyEarn>();
  ASSERT_EQ(floats.size(), 1u);
  auto* earn = floats[0];
  Vector3 start = scene->mainCamera().WorldToScreenPoint(cat->transform().position());
  // It starts on the pet, moved inward only as far as the screen's edge asks.
  EXPECT_GE(earn->transform().position().x, start.x - 1e-3f);
  // Full size on the closest view (camera size 13), smaller as the view takes in more: here the
  // board's stands take the camera out, and the float-up shrinks with the pets.
  const float cameraSize = scene->mainCamera().orthographicSize;
  ASSERT_GT(cameraSize, 13);
  // At camera size 13 this gives 10 / 10 = 1, the full size; at 23 it would give 10 / 20 = 0.5.
  EXPECT_FLOAT_EQ(earn->transform().localScale().x, 10 / (cameraSize - 3));
  // After a quarter of a second the rise is complete but the text is still opaque, so the fade
  // comes after the rise.
  run->Seconds(0.25);
  EXPECT_FLOAT_EQ(earn->transform().localPosition().y, start.y + earn->MoveDistance);
  EXPECT_FLOAT_EQ(earn->TextEarn->color.a, 1);
  run->Seconds(0.6);
  EXPECT_FLOAT_EQ(earn->TextEarn->color.a, 0);
  EXPECT_FLOAT_EQ(earn->ImageMoney->color.a, 0);
  // The float-up is idle in the pool and not destroyed, which is why its text and image could
  // still be read after the fade.
  EXPECT_EQ(foundation::PrefabObjectPool::IdleCount(board::MoneyEarn::PoolPath), 1u);
}

TEST_F(CatTest, DropsMoveSwapOrMerge) {
  struct Case {
    const char* what;
    std::vector<StandStateStruct> before;
    std::vector<StandStateStruct> after;
  };
  // The pet on stand 0 is dropped on stand 1.
  const Case cases[] = {
      {"onto an empty stand", {Pet(3), Empty()}, {Empty(), Pet(3)}},
      {"onto another level", {Pet(3), Pet(4)}, {Pet(4), Pet(3)}},
      {"onto its own level", {Pet(5), Pet(5)}, {Empty(), Pet(6)}},
      {"two of the top level", {Pet(50), Pet(50)}, {Pet(50), Pet(50)}},
      {"onto a box", {Pet(3), BoxOf(1, 4)}, {BoxOf(1, 4), Pet(3)}},
  };
  // Level 5 twice becomes one 6, but 50 has nothing above it, so two of them swap like pets of
  // different levels. A box is swapped as well and keeps its type and level.
  for (const auto& c : cases) {
    SaveStands(c.before);
    Build();
    auto* dragged = CatAt(0);
    auto* other = CatAt(1);
    DragCatTo(dragged, 1);
    // Lets the slide finish, so that local positions can be compared with exactly zero.
    run->Seconds(0.2);
    auto want = c.after;
    // Pads the list to the six stands of level 1; the default entry that resize adds has to equal
    // Empty.
    want.resize(6);
    EXPECT_EQ(Contents(), want) << c.what;
    EXPECT_EQ(Saved(), want) << c.what;
    // The dragged pet is the one that ends on the target, also after a merge. With two level 50
    // pets the contents look the same before and after, so this is what proves the swap.
    EXPECT_EQ(CatAt(1), dragged) << c.what;
    EXPECT_EQ(dragged->CatSit, Stand(1)->CatSit);
    EXPECT_EQ(dragged->BoxSit, Stand(1)->BoxSit);
    EXPECT_EQ(dragged->transform().localPosition(), Vector3(0, 0, 0)) << c.what;
    // State 2 marks a pet. In the merge case stand 0 is empty afterwards, so this also keeps the
    // pet that was merged away from being touched.
    if (other && c.after[0].State == 2) {
      EXPECT_EQ(CatAt(0), other) << c.what;
      EXPECT_EQ(other->CatSit, Stand(0)->CatSit);
    }
    if (auto* box = BoxAt(0)) {
      EXPECT_EQ(box->BoxSit, Stand(0)->BoxSit);
      EXPECT_EQ(box->CatSit, Stand(0)->CatSit);
      EXPECT_EQ(box->transform().localPosition(), Vector3(0, 0, 0));
    }
    // Only a merge raises the level on stand 1 by exactly one, here from 5 to 6, so the other four
    // cases expect no fuse.
    EXPECT_EQ(PlayerPrefsManager::FuseTimes(), c.after[1].Level == c.before[1].Level + 1 ? 1 : 0) << c.what;
    scene.reset();
    // The fuse count and the saved board outlive the scene and would leak into the next case.
    // Wiping the store also undoes the finished tutorial, so that is set again.
    platform::Services::Store().DeleteAll();
    FinishTutorial();
  }
}

TEST_F(CatTest, AMergeGrantsExperienceAndRecordsANewTopLevel) {
  // With 5 as the top level so far, merging two pets of level 5 gives a 6 that is new.
  PlayerPrefsManager::SetMaxLevel(5);
  SaveStands({Pet(5), Pet(5), Pet(2)});
  Build();
  AddPopups();
  run->Frames(1);
  std::vector<int> levelUps;
  int fuses = 0;
  board::Cat::OnPetLevelUp.Subscribe([&](int lv) { levelUps.push_back(lv); });
  board::Cat::OnPetFuse.Subscribe([&] { ++fuses; });

  DragCatTo(CatAt(0), 1);
  // A merge grants the level of the two pets that went in, 5 here. The second merge below joins
  // two of level 6 and brings the total to 5 + 6 = 11.
  EXPECT_EQ(wallet->Exp(), 5);
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 6);
  EXPECT_TRUE(popups->PopupNewCatScript->IsShow());
  EXPECT_EQ(popups->PopupNewCatScript->ID, 6);
  EXPECT_EQ(levelUps, std::vector<int>{6});
  EXPECT_EQ(fuses, 1);
  EXPECT_EQ(PlayerPrefsManager::FuseTimes(), 1);
  // Both pets of level 5 leave the earnings and one of level 6 comes in, beside the untouched
  // level 2.
  EXPECT_DOUBLE_EQ(PlayerPrefsManager::MoneyEarn(), TableEarn(6) + TableEarn(2));
  EXPECT_EQ(CatAt(1)->CatSpriteRenderer->sprite, "11");
  // The merged pet grows back from nothing.
  EXPECT_LT(CatAt(1)->transform().localScale().x, 1);
  run->Seconds(0.3);
  EXPECT_EQ(CatAt(1)->transform().localScale(), Vector3(1, 1, 1));

  // A level below the top one: experience and the count, but no new top level.
  popups->CloseAllPage();
  SaveStands(Contents());
  // Lifts the recorded top to 9, so that the merge into level 7 below stays under it.
  platform::Services::Store().SetInt("Stage1MaxLevel", 9);
  auto* two = CatAt(2);
  // Turns the level 2 pet into a 6 and seats it on stand 3, giving the merged pet on stand 1 a
  // partner.
  two->SetCatData(6, Stand(3)->CatSit, Stand(3)->BoxSit);
  DragCatTo(two, 1);
  EXPECT_EQ(wallet->Exp(), 11);
  EXPECT_EQ(PlayerPrefsManager::MaxLevel(), 9);
  EXPECT_FALSE(popups->PopupNewCatScript->IsShow());
  EXPECT_EQ(levelUps, std::vector<int>{6});
  EXPECT_EQ(fuses, 2);
}

TEST_F(CatTest, ADropFarFromEveryStandSlidesBackAndStillSaves) {
  SaveStands({Pet(3), Pet(3)});
  Build();
  // Removes the saved board, so that finding the key again proves the drop itself saved, though
  // nothing moved.
  platform::Services::Store().DeleteKey("Stage1StandState");
  auto* cat = CatAt(0);
  Vector3 home = cat->transform().position();
  // The other pet has the same level, so a drop that still counted as being on its stand would
  // merge them instead of sliding back.
  DragCat(cat, home + Vector3{1.6f, 0, 0});
  EXPECT_TRUE(platform::Services::Store().HasKey("Stage1StandState"));
  run->Seconds(0.2);
  EXPECT_EQ(CatAt(0), cat);
  EXPECT_EQ(cat->transform().position(), home);
  EXPECT_EQ(cat->CatSpriteRenderer->sortingLayerName, "Cat");
}

TEST_F(CatTest, PressHighlightsStandsWithTheSameLevelAndReleaseHidesThem) {
  SaveStands({Pet(2), Pet(2), Pet(3), Pet(2)});
  Build();
  auto* cat = CatAt(0);
  scene->PointerDown(&cat->gameObject(), ScreenOf(&cat->gameObject()));
  // The pressed pet matches its own level too, but its own stand must stay dark, as it is no
  // target.
  EXPECT_FALSE(Stand(0)->Mask->activeSelf());
  EXPECT_TRUE(Stand(1)->Mask->activeSelf());
  EXPECT_FALSE(Stand(2)->Mask->activeSelf());
  EXPECT_TRUE(Stand(3)->Mask->activeSelf());
  EXPECT_EQ(cat->CatSpriteRenderer->sortingLayerName, "Drag Cat");
  EXPECT_EQ(cat->CatSpriteRendererWrink->sortingLayerName, "Drag Cat");
  // Dragged off the board and let go (a press let go where it was is a tap, which lifts it).
  const platform::Vector2 away{5, 5};
  scene->PointerDrag(away);
  scene->PointerUp(away, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Stand(i)->Mask->activeSelf());
  EXPECT_EQ(cat->CatSpriteRenderer->sortingLayerName, "Cat");
}

TEST_F(CatTest, TouchesAreIgnoredWhileAPageIsOpenOrTheTutorialRuns) {
  // Each pass blocks touches in one way only: first with an open page, then with the tutorial.
  for (bool tutorial : {false, true}) {
    SaveStands({Pet(2), Pet(2)});
    Build();
    AddPopups();
    run->Frames(1);
    if (tutorial)
      PlayerPrefsManager::SetIsRunTutorial(true);
    else
      popups->Popup2XMoneyActiveScript->MoveInScreen();
    auto* cat = CatAt(0);
    Vector3 home = cat->transform().position();
    scene->PointerDown(&cat->gameObject(), ScreenOf(&cat->gameObject()));
    EXPECT_FALSE(Stand(1)->Mask->activeSelf()) << tutorial;
    EXPECT_EQ(cat->CatSpriteRenderer->sortingLayerName, "Cat");
    EXPECT_FALSE(cat->IsDragging());
    // The target holds a pet of the same level, so if the press were accepted this drag would end
    // in a merge and change both stands.
    Vector3 target = Stand(1)->CatSit->transform().position();
    scene->PointerDrag(ScreenOf(target));
    EXPECT_EQ(cat->transform().position(), home);
    scene->PointerUp(ScreenOf(target), nullptr);
    EXPECT_EQ(Contents()[0], Pet(2)) << tutorial;
    EXPECT_EQ(Contents()[1], Pet(2)) << tutorial;
    // The flag lives in the preferences, so dropping the scene would not clear it.
    PlayerPrefsManager::SetIsRunTutorial(false);
    scene.reset();
  }
}

TEST_F(CatTest, APageOpeningMidDragSendsThePetHome) {
  SaveStands({Pet(2), Pet(2)});
  Build();
  AddPopups();
  run->Frames(1);
  auto* cat = CatAt(0);
  Vector3 home = cat->transform().position();
  scene->PointerDown(&cat->gameObject(), ScreenOf(home));
  scene->PointerDrag(ScreenOf(home + Vector3{0, 2, 0}));
  // Shows that the drag really was under way before the page opened; otherwise the return home
  // would prove nothing.
  EXPECT_NEAR(cat->transform().position().y, home.y + 2, 1e-3f);
  popups->Popup2XMoneyActiveScript->MoveInScreen();
  // No release is sent. The next drag event after the page opens must end the drag, clear the
  // highlight and start the slide home.
  scene->PointerDrag(ScreenOf(home + Vector3{0, 3, 0}));
  run->Seconds(0.2);
  EXPECT_EQ(cat->transform().position(), home);
  EXPECT_FALSE(Stand(1)->Mask->activeSelf());
  EXPECT_EQ(cat->CatSpriteRenderer->sortingLayerName, "Cat");
}

TEST_F(CatTest, PicturesComeInPairsPerLevel) {
  struct Case {
    int id;
    const char *sprite, *blink;
  };
  Build();
  auto* sprites = board::AllCatSprite::Instance();
  // Level n uses pictures 2n - 1 and 2n, so 7 gives 13 and 14, and 50 gives 99 and 100. An id of
  // 101 gives the first pair again.
  for (const Case c : {Case{1, "1", "2"}, Case{7, "13", "14"}, Case{50, "99", "100"}, Case{101, "1", "2"}}) {
    EXPECT_EQ(sprites->GetCatSprite(c.id), c.sprite) << c.id;
    EXPECT_EQ(sprites->GetCatWrinkSprite(c.id), c.blink) << c.id;
  }
  auto* cat = platform::Templates::Instantiate("Prefabs/Cat", nullptr)->GetComponent<board::Cat>();
  // SetCatData clamps the level to 1 through 50 before it picks the pictures, so both pictures
  // must match the clamped level and not the one given.
  for (auto [given, level] : {std::pair{0, 1}, std::pair{7, 7}, std::pair{51, 50}}) {
    cat->SetCatData(given, Stand(0)->CatSit, Stand(0)->BoxSit);
    EXPECT_EQ(cat->Level(), level);
    EXPECT_EQ(cat->CatSpriteRenderer->sprite, sprites->GetCatSprite(level));
    EXPECT_EQ(cat->CatSpriteRendererWrink->sprite, sprites->GetCatWrinkSprite(level));
  }
}

TEST_F(CatTest, PetsBlinkForTheLastFifthOfASecondOfEveryThree) {
  SaveStands({Pet(1)});
  // Frames of a tenth of a second, fine enough to land inside the short blink.
  Build(10);
  auto* blink = CatAt(0)->CatSpriteRendererWrink;
  // The three checks fall at 2.6, 2.9 and 3.3 seconds: before the blink, inside its span from 2.8
  // to 3, and in the next cycle.
  run->Seconds(2.6);
  EXPECT_FALSE(blink->enabled());
  run->Seconds(0.3);
  EXPECT_TRUE(blink->enabled());
  run->Seconds(0.4);
  EXPECT_FALSE(blink->enabled());
}

TEST_F(CatTest, FloatUpOfAPetAtTheScreensEdgeShowsItsWholeAmount) {
  SaveStands({Pet(4)});  // the first stand of the small table stands at the left edge
  Build();
  auto* cat = CatAt(0);
  // Without a pet this close to the edge the float-up would fit anyway and the test would show
  // nothing.
  ASSERT_LT(scene->mainCamera().WorldToScreenPoint(cat->transform().position()).x, 100);
  cat->EarnCheckTimer = 2.99f;
  run->Frames(1);
  auto floats = scene->FindObjectsOfType<board::MoneyEarn>();
  ASSERT_EQ(floats.size(), 1u);
  // The image and the text have rectangles of their own, so each is checked. The casts give the
  // braced list one common type, which the loop needs.
  for (platform::Component* part : {static_cast<platform::Component*>(floats[0]->ImageMoney),
                                    static_cast<platform::Component*>(floats[0]->TextEarn)}) {
    auto b = platform::RectTransform::Of(&part->gameObject())->WorldRect();
    EXPECT_GE(b.x, 0) << part->gameObject().name();
    EXPECT_LE(b.x + b.w, scene->mainCamera().pixelWidth) << part->gameObject().name();
  }
}
