/*
 * Keeps one pointer to the current source of boosts, which it does not own, and forwards each
 * query to it, or answers with neutral values when none is installed.
 */
#include "board/BoardBoosts.h"

#include "platform/Services.h"

namespace board::Boosts {
namespace {

const IBoardBoosts*& Installed() {
  static const IBoardBoosts* installed = [] {
    // Registered once, on first use; a process reset then drops the pointer.
    platform::ProcessState::OnReset([] { Installed() = nullptr; });
    return nullptr;
  }();
  return installed;
}

}  // namespace

void Install(const IBoardBoosts* boosts) { Installed() = boosts; }

void Uninstall(const IBoardBoosts* boosts) {
  // If B was installed over A, A's later removal leaves B in place.
  if (Installed() == boosts) Installed() = nullptr;
}

float SpeedUpRatio() {
  const IBoardBoosts* b = Installed();
  return b ? b->SpeedUpRatio() : 1.0f;
}

double TotalMoneyXRate() {
  const IBoardBoosts* b = Installed();
  return b ? b->TotalMoneyXRate() : 1.0;
}

bool IsAutoComposing() {
  const IBoardBoosts* b = Installed();
  return b && b->IsAutoComposing();
}

}  // namespace board::Boosts
