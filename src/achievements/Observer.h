#pragma once

namespace achievements {

class PopupAchievement;
class SubjectAchievement;

// Compares one achievement's count with its four targets and marks newly reached tiers
// claimable in the saved claim state.
class Observer {
 public:
  Observer(PopupAchievement* screen, SubjectAchievement* subject) : popupAchievement(screen), subject(subject) {}
  virtual ~Observer() = default;

  // Every tier whose target `checkValue` has reached and that is still open becomes claimable
  // and lights the HUD badge; the claim list is saved whether anything changed or not.
  void CheckFinish(int index, int checkValue);
  virtual void Update() = 0;

 protected:
  // CheckFinish with the index's counter, then the screen redraws that row.
  void UpdateIndex(int index);
  PopupAchievement* popupAchievement;
  SubjectAchievement* subject;
};

// One observer per achievement; they differ only in their index (= achievement id - 1).
template <int Index>
class ObserverAt : public Observer {
 public:
  using Observer::Observer;
  static constexpr int index = Index;
  void Update() override { UpdateIndex(Index); }
};

class ObserverTapBox : public ObserverAt<0> {
 public:
  using ObserverAt::ObserverAt;
};
class ObserverReachLevel : public ObserverAt<1> {
 public:
  using ObserverAt::ObserverAt;
};
class ObserverBuyCatTimes : public ObserverAt<2> {
 public:
  using ObserverAt::ObserverAt;
};
class ObserverOpenBoxes : public ObserverAt<3> {
 public:
  using ObserverAt::ObserverAt;
};
class ObserverFuseTimes : public ObserverAt<4> {
 public:
  using ObserverAt::ObserverAt;
};
class ObserverReachCatLevel : public ObserverAt<5> {
 public:
  using ObserverAt::ObserverAt;
};

}  // namespace achievements
