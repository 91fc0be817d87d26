#pragma once
#include "app/UiBuilder.h"

namespace ui {
class PopupManager;
}

namespace app {

// The statistics popup, laid out in its frame, and the button that opens it from the options.
// Control paths, for the automation driver's `click`:
//   Popups/PopupOption/Main/ButtonStatistics
//   Popups/PopupStatistics/Main/Row_<0..9>/TextValue  (read only)
//   Popups/PopupStatistics/Main/ButtonClose
void BuildStatistics(UiBuilder& ui, ui::PopupManager& popups);

namespace StatisticsLayout {
using platform::Vector2;

// White on the rows, as on the achievement rows.
inline constexpr platform::Color OnRow{1, 1, 1, 1};
inline constexpr float RowTop = 400;
inline constexpr float RowStep = 92;
inline constexpr Vector2 RowSize{820, 80};
inline constexpr Vector2 NamePos{-125, 0};
inline constexpr Vector2 NameSize{530, 64};
inline constexpr int NameFontSize = 34;
inline constexpr Vector2 ValuePos{270, 0};
inline constexpr Vector2 ValueSize{240, 64};
}  // namespace StatisticsLayout

}  // namespace app
