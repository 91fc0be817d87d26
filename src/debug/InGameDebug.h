#pragma once
#include <string>

#include "debug/DebugInstance.h"

namespace debug {

// The camera panel: moves and zooms the board's camera and keeps what the tester chose as the
// preferred view in the save.
class InGameDebug : public DebugInstance<InGameDebug> {
 public:
  static constexpr float MinCameraSize = 8;
  static constexpr float MaxCameraSize = 26;

  // "Y:… S:…": the camera's height and size.
  std::string CameraSize;

  void IncCameraSize();
  void DecCameraSize();
  void MoveUpCamera();
  void MoveDownCamera();
  void Close();
  void UpdateUI();

  bool IsOpen() const;
  void OnEnable() override { UpdateUI(); }
};

}  // namespace debug
