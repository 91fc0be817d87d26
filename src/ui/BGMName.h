#pragma once

namespace ui {

// Music; the clip slot is the value minus one.
enum class BGMName { None = 0, Stage1 = 1, Stage2 = 2 };

}  // namespace ui
