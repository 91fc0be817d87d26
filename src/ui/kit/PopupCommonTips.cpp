/*
 * Fills a notice with its picture and texts, shows it, and on close runs the stored action before
 * telling the action queue that this step is done.
 */
#include "ui/kit/PopupCommonTips.h"

#include "foundation/ActionQueue.h"

namespace ui {

void PopupCommonTips::Start() {
  AddClickEvent(ButtonClose, [this](platform::GameObject*) { _ClosePage(); });
}

void PopupCommonTips::ShowPopupTips(const std::string& icon, const std::string& title, const std::string& detail,
                                    std::function<void()> afterClose) {
  DoAfterClose = std::move(afterClose);
  Icon = icon;
  Title = title;
  Detail = detail;
  if (ImageIcon) ImageIcon->sprite = icon;
  if (TextTitle) TextTitle->text = title;
  if (TextDetail) TextDetail->text = detail;
  MoveInScreen();
}

void PopupCommonTips::_ClosePage() {
  ClosePage();
  // Taken out and cleared before it runs, so an action that opens this notice again keeps its new
  // follow-up.
  auto after = std::move(DoAfterClose);
  DoAfterClose = nullptr;
  if (after) after();
  foundation::ActionQueue::OnActionExecuted();
}

}  // namespace ui
