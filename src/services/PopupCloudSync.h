#pragma once
#include <memory>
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
// download. There is no cloud storage behind it: without a sync folder the buttons only sound,
// and no snapshot moves. With one (FolderSync), the upper row is the copy in the folder (where
// and when it was written), the buttons keep this computer's progress or take the folder's,
// and a line says how the folder stands.
class PopupCloudSync : public ui::Popup {
 public:
  ~PopupCloudSync() override;
  static constexpr float delay = 1.0f;
  static constexpr const char* CloudDataKey = "player";

  ListItem_CloudData* CloudData = nullptr;
  ListItem_CloudData* LocalData = nullptr;
  platform::GameObject* UploadButton = nullptr;
  platform::GameObject* DownloadButton = nullptr;
  // Choosing the sync folder, or stopping; the line under the buttons; the upper row's caption.
  platform::GameObject* FolderButton = nullptr;
  platform::Text* StatusText = nullptr;
  platform::GameObject* CloudCaption = nullptr;

  // The folder chooser's answer.
  void OnFolderChosen(bool chosen, const std::string& folder, bool unavailable);
  void ToggleFolder();
  // Both rows, the captions and the line, as things stand.
  void ShowFolderData();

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
  // Upload and download reach no cloud here: the player is told so, and how to carry the
  // progress to another computer instead.
  void TellNoCloudStorage();

 private:
  platform::Event<>::Token changed_{};
  bool subscribed_ = false;
  // Whether this screen still exists when the desktop's folder chooser answers.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
