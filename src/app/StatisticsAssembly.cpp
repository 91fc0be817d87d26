/*
 * Builds the rows of the statistics popup and, separately, the button in the options popup that
 * opens it. The rows get their names here, while their value texts start empty and are handed to
 * the popup through Values. Either half is skipped without the other when its popup is absent.
 */
#include "app/StatisticsAssembly.h"

#include <string>

#include "app/ProgressAssembly.h"
#include "ui/PopupManager.h"
#include "ui/PopupOption.h"
#include "ui/kit/PopupStatistics.h"

namespace app {

namespace L = StatisticsLayout;
using platform::GameObject;

namespace {

void BuildRows(UiBuilder& ui, ui::PopupStatistics* p) {
  GameObject* main = p->MainGroup;
  const auto& names = ui::PopupStatistics::RowTexts();
  for (int i = 0; i < ui::PopupStatistics::RowCount; ++i) {
    // Rows run downwards from the top: row 0 is at 400, row 1 at 308, row 2 at 216. A step of 92
    // with rows 80 high leaves 12 between them.
    const float y = L::RowTop - L::RowStep * static_cast<float>(i);
    auto* back = ui.Image(main, "Row_" + std::to_string(i), "panel_row", {0, y}, L::RowSize);
    back->raycastTarget = false;
    GameObject* row = &back->gameObject();
    auto* name =
        ui.Label(row, "TextName", names[static_cast<std::size_t>(i)], L::NamePos, L::NameSize, L::NameFontSize);
    name->color = L::OnRow;
    name->alignment = platform::TextAlign::Left;
    auto* value = ui.Text(row, "TextValue", "", L::ValuePos, L::ValueSize, 40);
    value->color = L::OnRow;
    value->bold = true;
    value->alignment = platform::TextAlign::Right;
    // Values is indexed like RowTexts, so name i and value i must describe the same statistic.
    p->Values[static_cast<std::size_t>(i)] = value;
  }
}

void BuildOptionsButton(UiBuilder& ui, ui::PopupManager& pm) {
  auto* options = pm.PopupOptionScript;
  if (!options || !options->MainGroup) return;
  // The place the options keep for it, under the services' row.
  const platform::Vector2 size = ProgressLayout::OptionStatisticsSize;
  auto* b = ui.Button(options->MainGroup, "ButtonStatistics", "btn_blue", ProgressLayout::OptionStatisticsPos, size);
  // Inside the button's rounded ends and rim, as the other wide buttons' captions.
  auto* t = ui.Label(&b->gameObject(), "Text", ui::StatisticsTexts::Title, {0, 4}, {size.x - 48, size.y - 34}, 44);
  t->bold = true;
  // The handler keeps a reference to the popup manager, which must therefore outlive the button.
  ui::Popup::AddClickEvent(&b->gameObject(), [&pm](GameObject*) { pm.ShowPopupStatistics(); });
}

}  // namespace

void BuildStatistics(UiBuilder& ui, ui::PopupManager& popups) {
  if (popups.PopupStatistics) BuildRows(ui, popups.PopupStatistics);
  BuildOptionsButton(ui, popups);
}

}  // namespace app
