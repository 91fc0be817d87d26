#pragma once
#include <cstddef>
#include <vector>

#include "platform/DialogService.h"

namespace platform {

// Dialogs that are recorded instead of shown. By default they stay open until a test presses
// a button; configured with an automatic answer, each dialog is answered as soon as it opens.
class SimDialogService : public IDialogService {
 public:
  enum class Answer { None, Yes, No };

  struct Record {
    DialogRequest request;
    Answer answered = Answer::None;
  };

  void Show(DialogRequest request) override;

  void SetAutoAnswer(Answer a) { autoAnswer_ = a; }
  const std::vector<Record>& Shown() const { return shown_; }
  const Record* Last() const { return shown_.empty() ? nullptr : &shown_.back(); }
  // Press a button of an open dialog (the latest by default); false when there is no such
  // open dialog or it has no negative button.
  bool PressYes(std::size_t index = kLatest);
  bool PressNo(std::size_t index = kLatest);

  static constexpr std::size_t kLatest = static_cast<std::size_t>(-1);

 private:
  bool Press(std::size_t index, Answer a);
  std::vector<Record> shown_;
  Answer autoAnswer_ = Answer::None;
};

}  // namespace platform
