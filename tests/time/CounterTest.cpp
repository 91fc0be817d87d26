#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/headless/HeadlessRunner.h"
#include "time/OrvCounterManager.h"
#include "time/OrvTimeBasedCounter.h"
#include "time/OrvTimeBasedCounterUpdater_Progressbar.h"
#include "time/OrvTimeBasedCounterUpdater_Text.h"

using namespace platform;
using gametime::OrvCounterManager;
using gametime::OrvTimeBasedCounter;

namespace platform {
// Lets gtest print a date as ISO text when a comparison fails. It must be in the namespace of
// DateTime, because gtest finds it through argument-dependent lookup.
inline void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToIso8601(); }
}  // namespace platform

namespace {

const DateTime kNow(2026, 12, 23, 8, 0, 0);

class CounterFixture : public ::testing::Test {
 protected:
  void SetUp() override { Services::Clock().SetFixed(kNow); }
  // With zero seconds nothing is added, so the counter keeps what it loaded from the store and
  // writes nothing. Any other amount is added and saved at once.
  std::unique_ptr<OrvTimeBasedCounter> Make(const std::string& id, int seconds, int capacity = 7200) {
    auto c = std::make_unique<OrvTimeBasedCounter>(id, capacity);
    if (seconds) c->AddSeconds(seconds);
    return c;
  }
  // The fallback is a value that the tests never store, so a missing key cannot pass for a saved
  // 0.
  int Stored(const std::string& id) { return Services::Store().GetInt(id, -999); }
  Scene scene{1};
  HeadlessRunner run{scene, 60};
};

}  // namespace

TEST_F(CounterFixture, RunsOutOnTheLastTickAndFiresItsTimeOutOnce) {
  auto c = Make("SpeedUp", 3);
  int fired = 0;
  c->CounterTimeOut = [&](OrvTimeBasedCounter& who) {
    ++fired;
    EXPECT_EQ(&who, c.get());
  };
  c->Tick(1);
  c->Tick(1);
  EXPECT_EQ(c->TimeLeftSeconds(), 1);
  EXPECT_EQ(fired, 0);
  c->Tick(1);
  EXPECT_EQ(c->TimeLeftSeconds(), 0);
  EXPECT_EQ(fired, 1);
  // Ticks at zero neither push the value below zero nor raise the time-out a second time.
  c->Tick(1);
  c->Tick(5);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Stored("SpeedUp"), 3);  // ticking changes only the value in memory
}

TEST_F(CounterFixture, AddingTimeStartsFromZeroOrExtendsAndSaves) {
  auto stopped = Make("A", 0);
  EXPECT_EQ(stopped->AddSeconds(30), kNow + TimeSpan(0, 0, 30));
  EXPECT_EQ(Stored("A"), 30);

  auto running = Make("B", 10);
  running->AddSeconds(30);
  EXPECT_EQ(running->TimeLeftSeconds(), 40);
  EXPECT_EQ(Stored("B"), 40);

  auto past = Make("C", 0);
  // An end time in the past is kept as a negative raw count but shown as 0. Adding time then
  // starts from zero: 30 more seconds give 30, not -20.
  past->SetFunctionEndTime(kNow - TimeSpan(0, 0, 50));
  EXPECT_EQ(past->RawSeconds(), -50);
  EXPECT_EQ(past->TimeLeftSeconds(), 0);
  past->AddSeconds(30);
  EXPECT_EQ(past->TimeLeftSeconds(), 30);

  auto units = Make("D", 0);
  units->AddMinutes(2);
  units->AddHours(1);
  units->AddDays(1);
  EXPECT_EQ(units->TimeLeftSeconds(), 120 + 3600 + 86400);
  // Far too much time stops at the largest count instead of wrapping into the past.
  units->AddDays(std::numeric_limits<int>::max());
  // The largest int times 86400 seconds is far beyond the int range, so the sum has to be limited
  // before it is narrowed.
  EXPECT_EQ(units->TimeLeftSeconds(), std::numeric_limits<int>::max());
}

TEST_F(CounterFixture, EndTimeIsNowPlusWhatIsLeftAndWritingItTruncatesAndSaves) {
  auto c = Make("E", 90);
  EXPECT_EQ(c->FunctionEndTime(), kNow + TimeSpan(0, 1, 30));
  // Fractions are cut off, not rounded: 12.9 gives 12. For a past time the cut is toward zero, so
  // -3.7 gives -3, where rounding down would give -4.
  c->SetFunctionEndTime(kNow + TimeSpan::FromSeconds(12.9));
  EXPECT_EQ(c->TimeLeftSeconds(), 12);
  EXPECT_EQ(Stored("E"), 12);
  c->SetFunctionEndTime(kNow - TimeSpan::FromSeconds(3.7));
  EXPECT_EQ(c->RawSeconds(), -3);  // toward zero
  c->SetFunctionEndTime(kNow);
  EXPECT_EQ(c->RawSeconds(), 0);
  EXPECT_EQ(Stored("E"), 0);
}

TEST_F(CounterFixture, CalendarViewsOfTheEndTime) {
  auto c = Make("F", 0);
  struct Case {
    DateTime now;
    int weekIndex, weekOfMonth;
  };
  // The counter holds no time here, so its end time equals the clock. Weekdays run from 0 for
  // Monday to 6 for Sunday. The week is the day of the month divided by 7 without remainder, so it
  // changes on the 7th, 14th, 21st and 28th: the 27th gives 3 and the 28th gives 4.
  const Case cases[] = {
      {DateTime(2024, 1, 1), 0, 0},   // a Monday
      {DateTime(2024, 1, 6), 5, 0},   // Saturday the 6th
      {DateTime(2024, 1, 7), 6, 1},   // Sunday the 7th
      {DateTime(2024, 1, 13), 5, 1},
      {DateTime(2024, 1, 27), 5, 3},
      {DateTime(2024, 1, 28), 6, 4},
      {DateTime(2024, 1, 31), 2, 4},
  };
  for (const auto& k : cases) {
    Services::Clock().SetFixed(k.now);
    EXPECT_EQ(c->DayOfWeekIndex(), k.weekIndex) << k.now.ToIso8601();
    EXPECT_EQ(c->WeekOfMonth(), k.weekOfMonth) << k.now.ToIso8601();
  }
  // The end time counts, not today: 2024-01-31 plus a day is the 1st.
  c->AddDays(1);
  EXPECT_EQ(c->WeekOfMonth(), 0);
  // 1 February 2024 is a Thursday, index 3.
  EXPECT_EQ(c->DayOfWeekIndex(), 3);

  // Days left are rounded up: one second counts as a day, and 86401 seconds count as two.
  const std::pair<int, int> days[] = {{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {3 * 86400, 3}};
  for (auto [seconds, want] : days) {
    // Sets the counter back to zero first, since the seconds would otherwise pile up from case to
    // case.
    c->FromNowOn();
    c->AddSeconds(seconds);
    EXPECT_EQ(c->TimeLeftDays(), want) << seconds;
  }
}

TEST_F(CounterFixture, RecoveryReloadsThenRunsDownAndNeverLengthens) {
  auto shortOne = Make("Short", 60);
  auto longOne = Make("Long", 500);
  auto stopped = Make("Stopped", 0);
  int fired = 0;
  shortOne->CounterTimeOut = [&](OrvTimeBasedCounter&) { ++fired; };
  longOne->Tick(7);  // unsaved ticks are replaced by the stored value
  auto* m = OrvCounterManager::Instance();

  // Only a counter that was running and ran out is told as ended: not the stopped one.
  EXPECT_EQ(m->CheckRecover(100), std::vector<std::string>{"Short"});
  EXPECT_EQ(shortOne->TimeLeftSeconds(), 0);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(longOne->TimeLeftSeconds(), 400);
  EXPECT_EQ(stopped->TimeLeftSeconds(), 0);

  // The device clock set back: the stored values come back, and time that ran backwards gives
  // no boost time.
  longOne->Save();
  longOne->Tick(5);
  EXPECT_TRUE(m->CheckRecover(-30).empty());
  EXPECT_EQ(longOne->TimeLeftSeconds(), 400);
  EXPECT_EQ(stopped->TimeLeftSeconds(), 0);
  EXPECT_EQ(shortOne->TimeLeftSeconds(), 60);  // its stored 60 was never overwritten
  longOne->Tick(-100);
  EXPECT_EQ(longOne->TimeLeftSeconds(), 400);
}

TEST_F(CounterFixture, RestoreGivesBackWhatRanOffDuringThePause) {
  auto c = Make("P", 50);
  EXPECT_FALSE(c->HasPaused());
  // Remembers the 50 seconds left at this moment, and Restore later returns to them and saves.
  c->Pause();
  EXPECT_TRUE(c->HasPaused());
  EXPECT_EQ(c->PauseSecondsLeft(), 50);
  for (int i = 0; i < 20; ++i) c->Tick(1);
  EXPECT_EQ(c->TimeLeftSeconds(), 30);  // a pause does not stop the ticking
  c->Restore();
  EXPECT_EQ(c->TimeLeftSeconds(), 50);
  EXPECT_EQ(Stored("P"), 50);
  EXPECT_FALSE(c->HasPaused());

  c->Tick(5);
  c->Restore();  // nothing pending: nothing changes, nothing saved
  EXPECT_EQ(c->TimeLeftSeconds(), 45);
  EXPECT_EQ(Stored("P"), 50);
}

TEST_F(CounterFixture, CapacityIsAtLeastOneAndDrivesProgress) {
  auto c = Make("Cap", 30, 120);
  // Progress is time left over capacity, here 30 / 120.
  EXPECT_FLOAT_EQ(c->Progress(), 0.25f);
  EXPECT_TRUE(c->CanCharge());
  c->AddSeconds(200);  // nothing caps the time itself
  EXPECT_EQ(c->TimeLeftSeconds(), 230);
  EXPECT_FALSE(c->CanCharge());
  for (int v : {0, -5}) {
    c->SetMaxTimeInSeconds(v);
    EXPECT_EQ(c->MaxTimeInSeconds(), 1);
  }
  // Capacity is now 1, so 230 seconds give 230. Progress is not limited to 1, which code that
  // draws it has to expect.
  EXPECT_FLOAT_EQ(c->Progress(), 230.0f);
  OrvTimeBasedCounter plain;
  EXPECT_EQ(plain.MaxTimeInSeconds(), 7200);
  auto empty = Make("NoCap", 0, 0);  // the same floor from the constructor: no 0/0 fill
  EXPECT_EQ(empty->MaxTimeInSeconds(), 1);
  EXPECT_FLOAT_EQ(empty->Progress(), 0.0f);
}

TEST_F(CounterFixture, StorageUnderTheBareIdAndNothingWithoutOne) {
  Services::Store().SetInt("MoneyXTimer", 77);
  auto c = Make("MoneyXTimer", 0);
  EXPECT_EQ(c->TimeLeftSeconds(), 77);  // loaded when created
  // Only the key is removed here. The load that follows finds nothing stored and sets the counter
  // to 0.
  c->DeleteSave();
  EXPECT_FALSE(Services::Store().HasKey("MoneyXTimer"));
  c->Load();
  EXPECT_EQ(c->TimeLeftSeconds(), 0);

  // A counter without an id works in memory, but saving and deleting do nothing, because there is
  // no key to use.
  OrvTimeBasedCounter anonymous;
  anonymous.AddSeconds(10);
  anonymous.Save();
  anonymous.DeleteSave();
  EXPECT_TRUE(Services::Store().All().empty());
  EXPECT_EQ(OrvCounterManager::Instance()->Counters().size(), 1u);  // only the named one registered
}

TEST_F(CounterFixture, ATakenNameIsRefusedAndTheFirstCounterStaysInCharge) {
  auto first = Make("Dup", 10);
  auto second = Make("Dup", 0);
  EXPECT_EQ(Log::Count(LogLevel::Error, "OrvCounterManager::AddCounter Counter Dup already exists!"), 1);
  auto* m = OrvCounterManager::Instance();
  ASSERT_EQ(m->Counters().size(), 1u);
  EXPECT_EQ(m->Counters()[0], first.get());
  EXPECT_EQ(second->TimeLeftSeconds(), 10);  // it still loads the shared key
  second->AddSeconds(90);  // and writes it, but the manager neither ticks nor saves it
  // Only the registered counter ticks, from 10 to 9, while the second stays at 10 + 90 = 100.
  m->TickTimers();
  EXPECT_EQ(first->TimeLeftSeconds(), 9);
  EXPECT_EQ(second->TimeLeftSeconds(), 100);
  m->SaveCounters();
  // Both counters write to the same key, so the manager's save replaces the 100 stored by the
  // second one.
  EXPECT_EQ(Stored("Dup"), 9);

  second.reset();  // the refused one leaving does not unregister the first
  EXPECT_EQ(m->Counters().size(), 1u);
  m->RemoveCounter("Nope");
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "OrvCounterManager::AddCounter Counter Nope not found!"));
  m->RemoveCounter("Dup");
  EXPECT_TRUE(m->Counters().empty());
  // The manager no longer knows this counter, so its destructor has to cope with finding no entry.
  first.reset();
}

TEST_F(CounterFixture, SaveLoadAndDeleteCoverEveryRegisteredCounter) {
  auto a = Make("SA", 10);
  auto b = Make("SB", 20);
  auto* m = OrvCounterManager::Instance();
  m->TickTimers();
  m->SaveCounters();
  EXPECT_EQ(Stored("SA"), 9);
  EXPECT_EQ(Stored("SB"), 19);
  // Clears the value in memory, so the 9 read afterwards must come from the store.
  a->FromNowOn();
  m->LoadCounters();
  EXPECT_EQ(a->TimeLeftSeconds(), 9);
  // Removes the saved keys but not the registrations: both counters stay with the manager until
  // they are destroyed.
  m->DeleteCounters();
  EXPECT_FALSE(Services::Store().HasKey("SA"));
  EXPECT_FALSE(Services::Store().HasKey("SB"));
  b.reset();  // a destroyed counter leaves the manager
  ASSERT_EQ(m->Counters().size(), 1u);
  EXPECT_EQ(m->Counters()[0], a.get());
}

TEST_F(CounterFixture, TheManagerTicksOncePerSecondOfGameTimeFromOneSecondAfterStart) {
  auto c = Make("Tick", 10);
  // The runner makes 60 frames per second. The first tick falls in frame 61 and the next 120
  // frames bring two more, which takes 10 to 9 and then to 7.
  run.Frames(60);  // starts in the first frame; first tick one second later
  EXPECT_EQ(c->TimeLeftSeconds(), 10);
  run.Frames(1);
  EXPECT_EQ(c->TimeLeftSeconds(), 9);
  run.Frames(120);
  EXPECT_EQ(c->TimeLeftSeconds(), 7);
  // The test adds no manager to the scene itself, yet exactly one must be there.
  EXPECT_EQ(scene.FindObjectsOfType<OrvCounterManager>().size(), 1u);
  EXPECT_NE(scene.Find("OrvCounterManager"), nullptr);
}

TEST_F(CounterFixture, ProgressBarFollowsItsCounterEveryFrameAndStopsWithItsSlider) {
  auto c = Make("Bar", 60, 120);
  auto* sliderObj = scene.CreateObject("Bar");
  auto* slider = sliderObj->AddComponent<Slider>();
  auto bar = std::make_unique<gametime::OrvTimeBasedCounterUpdater_Progressbar>(slider, c.get());
  auto* m = OrvCounterManager::Instance();
  // The updater registers itself when it is built, and stays registered after its slider is gone
  // until it is destroyed itself.
  ASSERT_EQ(m->Updaters().size(), 1u);
  run.Frames(1);
  // One frame is too short for a tick, so the bar shows 60 / 120.
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  c->FromNowOn();
  run.Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);

  scene.Destroy(sliderObj);
  run.Frames(2);  // a freed slider is skipped, not touched
  EXPECT_EQ(bar->Control(), nullptr);
  bar.reset();
  EXPECT_TRUE(m->Updaters().empty());
}

TEST_F(CounterFixture, TimeTextsShowWhatIsLeftOnTheCounterAndItsLabel) {
  auto c = Make("Label", 90);
  EXPECT_EQ(c->DisplayString(), "01:30");
  auto* text = scene.CreateObject("Time")->AddComponent<Text>();
  // Declared after the counter, so it is destroyed first and never holds a pointer to a counter
  // that is gone.
  gametime::OrvTimeBasedCounterUpdater_Text label(text, c.get());
  run.Frames(1);
  EXPECT_EQ(text->text, "01:30");
  // Taking off the 90 seconds already present leaves 86400 + 3600 + 61 = 90061 in total. Hours and
  // days appear in the text only when the time is long enough, as 01:30 above shows.
  c->AddSeconds(86400 + 3600 - 90 + 61);  // 1 day, 1 hour, 1 minute, 1 second
  run.Frames(1);
  EXPECT_EQ(text->text, c->DisplayString());
  EXPECT_EQ(text->text, "1d 01:01:01");
  c->FromNowOn();
  label.SetCounter(nullptr);  // no counter: the text is left alone
  run.Frames(1);
  EXPECT_EQ(text->text, "1d 01:01:01");
}
