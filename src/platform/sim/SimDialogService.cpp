/*
 * Keeps each dialog request as a record and runs its action when a button is pressed, by hand or
 * through the automatic answer.
 */
#include "platform/sim/SimDialogService.h"

#include <functional>
#include <utility>

namespace platform {

void SimDialogService::Show(DialogRequest request) {
  shown_.push_back(Record{std::move(request), Answer::None});
  // An automatic No on a dialog without that button is refused by Press(), so the dialog stays
  // open.
  if (autoAnswer_ != Answer::None) Press(shown_.size() - 1, autoAnswer_);
}

bool SimDialogService::PressYes(std::size_t index) { return Press(index, Answer::Yes); }
bool SimDialogService::PressNo(std::size_t index) { return Press(index, Answer::No); }

bool SimDialogService::Press(std::size_t index, Answer a) {
  if (index == kLatest) {
    if (shown_.empty()) return false;
    index = shown_.size() - 1;
  }
  if (index >= shown_.size()) return false;
  Record& rec = shown_[index];
  if (rec.answered != Answer::None) return false;
  if (a == Answer::No && !rec.request.hasNoButton) return false;
  // Marked before the action runs, so a press made from inside it cannot answer the same dialog
  // twice.
  rec.answered = a;
  // Copy the action first: it may open another dialog and move the records.
  std::function<void()> act = a == Answer::Yes ? rec.request.onYes : rec.request.onNo;
  if (act) act();
  return true;
}

}  // namespace platform
