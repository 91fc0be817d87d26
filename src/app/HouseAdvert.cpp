/*
 * Shows one advert at a time over the game and reports how it ended. The viewer hands each request
 * to the scene's overlay, or answers it at once when there is none. The overlay keeps the request,
 * adds up frame time in Update and redraws the countdown and bar from that one clock. The close
 * button, the timer, a second request and the scene's end all finish through End, which hides the
 * screen and then calls the request's onEnd.
 */
#include "app/HouseAdvert.h"

#include <cmath>
#include <string>

#include "app/HudLayout.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/TextLocalization.h"

namespace app {

using platform::AdViewEnd;
using platform::GameObject;

namespace {

constexpr std::uint32_t kNetworkTextId = 2140011;
constexpr std::uint32_t kCountdownTextId = 2140012;
constexpr std::uint32_t kDoneTextId = 2140013;
constexpr std::uint32_t kHeadlineTextId = 2140014;
constexpr std::uint32_t kWarningTextId = 2140015;
constexpr int kSortingOrder = 200;  // above the popups and the store's sheet

// A table text with its "{0}" filled in.
std::string Filled(std::uint32_t id, const std::string& value) {
  std::string s = ui::LocaliztionManager::Text(id);
  // Just the first "{0}" is replaced; a text without one comes back unchanged.
  if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, value);
  return s;
}

}  // namespace

void HouseAdvertOverlay::Present(platform::AdViewRequest request) {
  // A second advert while one shows ends the first as skipped: one screen, one advert.
  if (presenting_) End(AdViewEnd::ClosedEarly);
  request_ = std::move(request);
  presenting_ = true;
  // The clock restarts before Refresh draws, so a new advert opens on its full countdown and not
  // on the time of the last one.
  elapsed_ = 0;
  if (Main) Main->SetActive(true);
  if (TextNetwork) TextNetwork->text = Filled(kNetworkTextId, request_.network);
  Refresh();
}

void HouseAdvertOverlay::Close() {
  if (!presenting_) return;
  // For a 30 second advert, a press at 29.9 counts as a skip and a press at 30 as a full view.
  End(elapsed_ >= request_.seconds ? AdViewEnd::Completed : AdViewEnd::ClosedEarly);
}

void HouseAdvertOverlay::End(AdViewEnd how) {
  presenting_ = false;
  if (Main) Main->SetActive(false);
  // The callback is moved out and the request emptied before the call, so onEnd can itself present
  // another advert without this method wiping it afterwards. presenting_ is already false by then,
  // so that advert is not taken for a second one on screen.
  auto onEnd = std::move(request_.onEnd);
  request_ = {};
  if (onEnd) onEnd(how);
}

void HouseAdvertOverlay::Update() {
  if (!presenting_) return;
  elapsed_ += DeltaTime();
  // The scripted end is tested first, so it wins when both ends fall due in the same frame.
  if (request_.autoEnd && elapsed_ >= request_.autoEndAt) {
    End(request_.autoEndHow);
    return;
  }
  // A 30 second advert left open ends here at 40 seconds, still as completed.
  if (elapsed_ >= request_.seconds + LingerSeconds) {
    End(AdViewEnd::Completed);
    return;
  }
  Refresh();
}

void HouseAdvertOverlay::Refresh() {
  const bool done = elapsed_ >= request_.seconds;
  const bool rewarded = request_.format == platform::AdFormat::Rewarded;
  if (TextCountdown) {
    // Rounding up keeps 0 off the screen while the advert runs: with 0.4 seconds left it shows 1,
    // and then the done text takes over.
    const int left = static_cast<int>(std::ceil(request_.seconds - elapsed_));
    TextCountdown->text =
        done ? ui::LocaliztionManager::Text(kDoneTextId) : Filled(kCountdownTextId, std::to_string(left));
    TextCountdown->gameObject().SetActive(rewarded);
  }
  if (TextWarning) TextWarning->gameObject().SetActive(rewarded && !done);
  // An advert of zero length gets a full bar instead of a division by zero.
  if (Progress) Progress->SetValue(request_.seconds > 0 ? elapsed_ / request_.seconds : 1);
}

void HouseAdvertOverlay::OnDestroy() {
  // The game is going: the network hears that its advert was left.
  if (presenting_) End(AdViewEnd::ClosedEarly);
}

void HouseAdvertViewer::Present(platform::AdViewRequest request) {
  if (auto* overlay = HouseAdvertOverlay::InstanceIfExists()) {
    overlay->Present(std::move(request));
    return;
  }
  if (request.onEnd) request.onEnd(AdViewEnd::ClosedEarly);
}

bool HouseAdvertViewer::IsPresenting() const {
  auto* overlay = HouseAdvertOverlay::InstanceIfExists();
  return overlay && overlay->IsPresenting();
}

HouseAdvertOverlay* BuildHouseAdvert(UiBuilder& ui) {
  GameObject* canvas = ui.Canvas("AdvertOverlay", kSortingOrder);
  auto* main = ui.Stretch(canvas, "Main");
  auto* shade = ui.Image(&main->gameObject(), "Shade", "shade", {0, 0}, {1080, 1920});
  shade->color = {0.02f, 0.02f, 0.05f, 0.92f};
  auto* card = ui.Image(&main->gameObject(), "Card", "shade", {0, 40}, {960, 1280});
  card->color = {1, 1, 1, 1};
  GameObject* c = &card->gameObject();
  // The component sits on the canvas and not on Main, so hiding Main between adverts leaves the
  // overlay's own object active.
  auto* overlay = canvas->AddComponent<HouseAdvertOverlay>();
  overlay->Main = &main->gameObject();
  overlay->TextNetwork = ui.Text(c, "TextNetwork", "", {-120, 580}, {640, 60}, 36);
  overlay->TextNetwork->color = {0.45f, 0.45f, 0.5f, 1};
  overlay->TextNetwork->alignment = platform::TextAlign::Left;
  ui.Image(c, "ImageAdvert", "house_advert", {0, 220}, {900, 562});
  auto* headline = ui.Text(c, "TextHeadline", "", {0, -170}, {860, 200}, 50);
  headline->color = HudLayout::PopupTitleColor;
  headline->bold = true;
  headline->gameObject().AddComponent<ui::TextLocalization>()->ID = kHeadlineTextId;
  ui.Image(c, "ImagePet", "1", {-300, -380}, {200, 200});
  ui.Image(c, "ImageBox", "box_gift", {300, -380}, {180, 180});
  overlay->Progress = ui.Slider(c, "Progress", {0, -540}, {880, 24});
  // Between the pet and the gift: a larger text size shrinks it to the room there.
  overlay->TextCountdown = ui.Text(c, "TextCountdown", "", {0, -480}, {400, 60}, 44);
  overlay->TextCountdown->color = HudLayout::PopupTitleColor;
  overlay->TextWarning = ui.Text(c, "TextWarning", "", {0, -595}, {800, 50}, 32);
  overlay->TextWarning->color = {0.6f, 0.2f, 0.2f, 1};
  overlay->TextWarning->gameObject().AddComponent<ui::TextLocalization>()->ID = kWarningTextId;
  overlay->ButtonClose = ui.Button(c, "ButtonClose", "btn_close", {400, 580}, {100, 100});
  overlay->ButtonClose->onClick.Subscribe([overlay] { overlay->Close(); });
  main->gameObject().SetActive(false);
  return overlay;
}

}  // namespace app
