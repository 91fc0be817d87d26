/*
 * Shows the pet levels ten to a page by refilling the same slots whenever the page changes. The
 * page number lives outside the popup and is the one state that the arrows, the slots and the page
 * text all read, so it is set first and they are redrawn after it. A touch on a discovered slot
 * goes through PopupManager to the large photo.
 */
#include "ui/PopupPhotoBook.h"

#include <string>

#include "board/AllCatSprite.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/ScreenTexts.h"

namespace ui {
namespace {

// The first call sets the page to 0 and registers a hook that does so again on a process reset.
// The hook calls Page() itself, so it must not run while that first call is still initialising the
// static.
int& Page() {
  static int page = [] {
    platform::ProcessState::OnReset([] { Page() = 0; });
    return 0;
  }();
  return page;
}

}  // namespace

bool PhotoElement::Discovered() const { return state::PlayerPrefsManager::MaxLevel() >= ID; }

// Ids below 1 become 1. Ids above 50 are held at 50 and the slot is hidden, so ID stays a valid
// level either way.
void PhotoElement::SetElementData(int id) {
  gameObject().SetActive(true);
  ID = id <= 0 ? 1 : id;
  if (id > 50) {
    ID = 50;
    gameObject().SetActive(false);
  }
  // Pads to two digits: 7 is written "07", 10 stays "10".
  if (TextNum) TextNum->text = (ID <= 9 ? "0" : "") + std::to_string(ID);
  if (auto* pets = board::AllCatSprite::Instance(); pets && ImageCatIcon) ImageCatIcon->sprite = pets->GetCatSprite(ID);
  if (PetRankText) PetRankText->text = "0";
  // Discovered() compares against ID, so ID must be set before the colour is chosen.
  if (ImageCatIcon) ImageCatIcon->color = Discovered() ? platform::Color::White() : CatNotDiscoverMaterial;
}

void PhotoElement::OnTouch() {
  if (!Discovered()) return;
  MusicManager::Play(SoundName::Buttons);
  if (auto* pm = PopupManager::Instance()) pm->ShowPopupSharePhoto(ID);
}

int PopupPhotoBook::NowPage() { return Page(); }
void PopupPhotoBook::SetNowPage(int page) { Page() = page; }

void PopupPhotoBook::Start() {
  auto click = [this](platform::GameObject* o) { OnClickEvent(o); };
  AddClickEvent(ButtonNext, click);
  AddClickEvent(ButtonBack, click);
  AddClickEvent(CloseButton, click);
  // The slots lie hidden until the book opens; their touches are hooked now, with the scene.
  for (auto* e : PhotoElementList)
    if (e) AddClickEvent(e->ElementBack, [e](platform::GameObject*) { e->OnTouch(); });
}

void PopupPhotoBook::ShowArrows() {
  if (ButtonBack) ButtonBack->SetActive(NowPage() != 0);
  if (ButtonNext) ButtonNext->SetActive(NowPage() < GetMaxPage());
}

void PopupPhotoBook::ShowPhotoBook() {
  MoveInScreen();
  ShowArrows();
  SetPageData();
}

void PopupPhotoBook::SetPageData() {
  // Slots count from 1 and pages from 0: slot 3 on page 2 shows level 3 + 2 * 10 = 23, and slot 10
  // on page 4 shows level 50.
  for (std::size_t k = 1; k <= PhotoElementList.size(); ++k)
    if (auto* e = PhotoElementList[k - 1]) e->SetElementData(static_cast<int>(k) + NowPage() * 10);
  if (TextPage)
    TextPage->text = LocaliztionManager::Format(ScreenTexts::PageFmt, {std::to_string(NowPage() + 1), std::to_string(GetMaxPage() + 1)});
}

void PopupPhotoBook::OnClickEvent(platform::GameObject* clicked) {
  if (!clicked) return;
  if (clicked == ButtonNext) {
    MusicManager::Play(SoundName::Buttons);
    // The limit is checked here as well as by hiding the arrow, so the page cannot pass the last
    // one.
    if (NowPage() >= GetMaxPage()) return;
    SetNowPage(NowPage() + 1);
    platform::Log::Info("Max photobook page:{1}/{0}", GetMaxPage(), NowPage());
    ShowArrows();
    SetPageData();
  } else if (clicked == ButtonBack) {
    MusicManager::Play(SoundName::Buttons);
    if (NowPage() <= 0) return;
    SetNowPage(NowPage() - 1);
    platform::Log::Info("Max photobook page:{1}/{0}", GetMaxPage(), NowPage());
    ShowArrows();
    SetPageData();
  } else if (clicked == CloseButton) {
    ClosePage();
  }
}

}  // namespace ui
