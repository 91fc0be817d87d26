#pragma once

namespace foundation {

// How a configured value changes a base value (OrvTool::ModifyValue).
enum class EModifyAlgorithmType {
  Replace = 0,
  Multiply = 1,
  Add = 2,
};

}  // namespace foundation
