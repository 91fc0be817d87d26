#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// One slot of the photo book: a pet level, drawn normally once the player has reached it and
// in the undiscovered look before; only a discovered pet opens its photo.
class PhotoElement : public platform::Component {
 public:
  platform::GameObject* ElementBack = nullptr;
  platform::Image* ImageCatIcon = nullptr;
  platform::Text* TextNum = nullptr;
  platform::Text* PetRankText = nullptr;
  // The undiscovered look: a dark silhouette.
  platform::Color CatNotDiscoverMaterial{0.07f, 0.06f, 0.11f, 0.85f};
  int ID = 1;

  void SetElementData(int id);
  bool Discovered() const;
  void OnTouch();
};

// The collection of the fifty pet levels, five pages of ten. The page shown is kept for the
// run (not saved), so the book reopens where it was left.
class PopupPhotoBook : public Popup {
 public:
  platform::GameObject* ButtonNext = nullptr;
  platform::GameObject* ButtonBack = nullptr;
  platform::GameObject* CloseButton = nullptr;
  std::vector<PhotoElement*> PhotoElementList;
  platform::Text* TextPage = nullptr;

  static int NowPage();
  static void SetNowPage(int page);
  static int GetMaxPage() { return 4; }

  void Start() override;
  void ShowPhotoBook();
  void SetPageData();
  void OnClickEvent(platform::GameObject* clicked);
  void UpdateUI() override { SetPageData(); }

 private:
  void ShowArrows();
};

}  // namespace ui
