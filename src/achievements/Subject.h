#pragma once
#include <cstddef>
#include <vector>

namespace achievements {

class Observer;

// Observers are told by position: each counter of the subject has a fixed index, the
// position of its observer in the list.
class Subject {
 public:
  virtual ~Subject() = default;
  void Attach(Observer* observer) { observers.push_back(observer); }
  void Detach(Observer* observer);
  void DetachAll() { observers.clear(); }
  // Updates the observer at `index`; an index past the list is the caller's error, logged.
  void Notify(int index);

  std::vector<Observer*> observers;
};

// The six counts the achievements compare against their targets.
class SubjectAchievement : public Subject {
 public:
  int BuyCatsTimes = 0;
  int FuseTimes = 0;
  int OpenBoxes = 0;
  int ReachCatLevel = 1;
  int ReachLevel = 1;
  int TapBox = 0;

  // The counter of an achievement index: 0 TapBox, 1 ReachLevel, 2 BuyCatsTimes, 3 OpenBoxes,
  // 4 FuseTimes, 5 ReachCatLevel.
  int Counter(int index) const;
};

}  // namespace achievements
