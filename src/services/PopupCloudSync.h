#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/CloudData.h"
#include "ui/kit/Popup.h"

namespace services {

// One row of the cloud-save screen: a snapshot's time, gold, diamonds, highest pet and level.
class ListItem_CloudData : public platform::Component {
 public:
  platform::Text* TimeText = nullptr;
  platform::Text* GoldText = nullptr;
  platform::Text* DiamondText = nullptr;
  platform::Text* PetLevelText = nullptr;
  platform::Text* LevelText = nullptr;
  platform::Image* PetIcon = nullptr;
  platform::GameObject* LoadSaveButton = nullptr;

  void SetCloudData(const state::CloudData& dat);
  // A row with no snapshot behind it.
  void SetNoData(const std::string& caption);
};

// The cloud-save screen: the cloud's copy and the device's side by side, with upload and
// download. There is no cloud storage behind it: the buttons only sound, and no snapshot moves.
class PopupCloudSync : public ui::Popup {
 public:
  static constexpr float delay = 1.0f;
  static constexpr const char* CloudDataKey = "player";

  ListItem_CloudData* CloudData = nullptr;
  ListItem_CloudData* LocalData = nullptr;
  platform::GameObject* UploadButton = nullptr;
  platform::GameObject* DownloadButton = nullptr;

  void Start() override;
  void OnDestroy() override;
  void Show() override;

  void SaveToCloud();
  void LoadFromCloud();
  void InitCloudStorage();
  void UnInitCloudStorage();
  void SyncOK();
  static void QuitApp();
  void SaveToCloud(const std::string& key) { (void)key; }
  void SyncCloudStorage() {}
  void _SyncToWithBackup() {}
  void _SyncTo() {}
  void NullAction() {}
  // A repeating step of one second that does nothing; nothing starts it.
  void UpdateLocalData();

  // Refreshes the device's row from the saved state (the cloud's row stays empty).
  void ShowLocalData();
};

}  // namespace services
