/*
 * Draws the debug panel and the camera panel with Dear ImGui, from the debug objects of the
 * running scene. Draw looks those objects up anew each frame, and its sections turn button presses
 * into calls on them, so the game's state lives there and not here. AttachDebugOverlay hooks the
 * view into a desktop window through its event and overlay callbacks, while DrawDebugPanels draws
 * it once onto a given renderer. In a build without Dear ImGui the same functions exist but draw
 * nothing.
 */
#include "app/DebugPanelView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boosts/AutoComposePet.h"
#include "boosts/PerksManager.h"
#include "debug/Button_OpenURL.h"
#include "debug/DebugAdsStaus.h"
#include "debug/DebugCommands.h"
#include "debug/DebugGame.h"
#include "debug/DebugGamePanel.h"
#include "debug/DebugTools.h"
#include "debug/InGameDebug.h"
#include "debug/TestMode.h"
#include "economy/GameInfo.h"
#include "foundation/SystemTools.h"
#include "monetization/AdsScript.h"
#include "platform/AdNetworkControl.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/ImGuiOverlay.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"

#ifdef TINDLERS_HAS_IMGUI
#include <imgui.h>
#include <imgui_stdlib.h>
#endif

namespace app {

// What has to last from one frame to the next. cameraWasOpen is how Draw tells a camera panel that
// has just opened from one that was open already.
struct DebugPanelView::State {
  bool autoScroll = true;
  bool cameraWasOpen = false;
};

DebugPanelView::DebugPanelView() : state_(std::make_unique<State>()) {}
// Defined here and not in the class, because the unique_ptr can delete State only where the type
// is complete.
DebugPanelView::~DebugPanelView() = default;

// A tool that the scene does not have counts as closed.
bool DebugPanelView::AnyOpen() {
  auto t = debug::DebugToolSet::Find();
  return (t.panel && t.panel->IsOpen()) || (t.camera && t.camera->IsOpen());
}

#ifdef TINDLERS_HAS_IMGUI

namespace {

// Buttons side by side, wrapping to the next line when the window is too narrow.
class Flow {
 public:
  bool Button(const char* label) {
    // The width the button will take: its text without any part after a double hash, plus the
    // padding on both sides.
    Place(ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2);
    return ImGui::Button(label);
  }
  // Has to be called right before the item it places, since it measures from the last item drawn.
  // With a right edge at 450, a last item ending at 380 and a spacing of 8, an item 60 wide ends
  // at 448 and stays on the line; one 70 wide would end at 458 and wraps. The first item of a Flow
  // is left where ImGui puts it.
  void Place(float width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    if (!first_) {
      float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
      if (ImGui::GetItemRectMax().x + style.ItemSpacing.x + width <= right) ImGui::SameLine();
    }
    first_ = false;
  }

 private:
  bool first_ = true;
};

// The order has to match the values of AdPlayOutcome, since AdvertRow casts between the combo's
// index and that type.
const char* kOutcomes[] = {"finished", "skipped", "failed", "leave"};

void AdvertRow(debug::DebugAdsStaus& row, int index) {
  // The rows repeat the same labels, and ImGui tells widgets apart by label. The pushed index
  // keeps a click in one row from counting for another.
  ImGui::PushID(index);
  ImGui::TextUnformatted(row.AdsName.c_str());
  ImGui::TextDisabled("remote %s  rewarded %s  interstitial %s  last %s", row.AdsRemoteOn.c_str(), row.IsReady.c_str(),
                      row.IsInterstitialVideoReady.c_str(), row.LastShown.empty() ? "none" : row.LastShown.c_str());
  Flow flow;
  if (flow.Button("Rewarded")) row.OnClickReady();
  if (flow.Button("Interstitial")) row.OnClickInterstitial();
  // How the simulated network plays its next adverts, where the networks are simulated.
  auto* control = platform::Services::Get<platform::IAdNetworkControl>();
  auto* ads = row.Adapter();
  // Empty when there is no network control or the row has no adapter; the outcome and fill widgets
  // are then left out.
  auto status = control && ads ? control->Status(ads->NetworkName()) : std::nullopt;
  if (status) {
    int outcome = static_cast<int>(status->outcome);
    flow.Place(110);
    ImGui::SetNextItemWidth(110);
    if (ImGui::Combo("##outcome", &outcome, kOutcomes, IM_ARRAYSIZE(kOutcomes)))
      control->SetOutcome(ads->NetworkName(), static_cast<platform::AdPlayOutcome>(outcome));
    // Status is a copy, so the widgets edit a local value, and it goes back through the control
    // only in a frame in which it was changed.
    float fill = static_cast<float>(status->fill);
    flow.Place(120);
    ImGui::SetNextItemWidth(120);
    if (ImGui::SliderFloat("##fill", &fill, 0, 1, "fill %.2f")) control->SetFill(ads->NetworkName(), fill);
  }
  ImGui::PopID();
  ImGui::Separator();
}

void ProgressSection(debug::DebugGamePanel& panel) {
  // Without a GameInfo the summary line is missing, but the buttons below are still drawn.
  if (auto* wallet = economy::GameInfo::InstanceIfExists())
    ImGui::TextWrapped("Level %d, experience %d, gold %s, diamonds %d, best pet %d", wallet->Level(), wallet->Exp(),
                       foundation::SystemTools::ToUnitString(wallet->Money()).c_str(), wallet->Diamond(),
                       state::PlayerPrefsManager::MaxLevel());
  Flow pets;
  if (pets.Button("Best pet +1")) panel.AddPetLevel();
  if (pets.Button("Best pet back to 1")) panel.ZeroPetLevel();
  ImGui::SetNextItemWidth(120);
  // The typed text goes straight into the panel's own field, so it is kept there between frames
  // and needs no copy in the view.
  ImGui::InputTextWithHint("##exp", "experience", &panel.ExpAdd);
  ImGui::SameLine();
  // A new Flow does not move its first button, so the SameLine above keeps that button next to the
  // input box; the next one may wrap.
  Flow exp;
  if (exp.Button("Add experience")) panel.AddExp();
  if (exp.Button("Level up")) panel.LevelUp();
  Flow wallet;
  if (wallet.Button("A year of gold")) panel.AddGolds();
  if (wallet.Button("Free gift in 3 s")) panel.FreeGiftNow();
  if (wallet.Button("+30 diamonds")) panel.AddDiamonds();
  if (wallet.Button("No diamonds")) panel.ZeroDiamonds();
}

void BoostSection(debug::DebugGamePanel& panel) {
  ImGui::Text("Speed-up ratio %s, factor %g, time left %s", panel.SpeedUpText.c_str(),
              static_cast<double>(boosts::PerksManager::SpeedUpMultiplyTimes()), panel.SpeedUpTime.c_str());
  Flow speed;
  if (speed.Button("Speed up")) panel.SpeedUp();
  if (speed.Button("Speed down")) panel.SpeedDown();
  if (speed.Button("+1 minute of speed-up")) panel.AddSpeedUpTime();
  Flow other;
  // Read before the button is drawn, so after a click the new state shows in the label from the
  // next frame on.
  const bool composing = boosts::AutoComposePet::IsAutoComposing();
  if (other.Button(composing ? "Automatic merging: on" : "Automatic merging: off")) panel.ToggleAutoCompose();
  if (other.Button("End every boost")) panel.ResetBoosts();
}

void OfferSection(debug::DebugGamePanel& panel) {
  Flow vip;
  if (vip.Button("VIP discount over")) panel.VIPDiscountTimeOver();
  if (vip.Button("VIP discount from now")) panel.VIPDiscountTimeOn();
  Flow rate;
  if (rate.Button("Rate us")) panel.ShowRateUs();
  if (rate.Button("Forget the rating")) panel.ResetRateUs();
  ImGui::TextUnformatted("Daily reward day:");
  Flow daily;
  if (daily.Button("+1 day")) panel.DailyRewardAdvanceToday();
  if (daily.Button("-1 day")) panel.DailyRewardDecToday();
  if (daily.Button("Start again")) panel.DailyRewardReset();
  // Buttons of the design with nothing behind them: there is no cloud storage.
  ImGui::BeginDisabled();
  Flow none;
  none.Button("Save to cloud");
  none.Button("Reset cloud");
  none.Button("VIP next day");
  ImGui::EndDisabled();
}

void ConsoleSection(debug::DebugGamePanel& panel, bool& autoScroll);

void AdvertSection(debug::DebugGamePanel& panel, bool& autoScroll) {
  Flow ask;
  if (ask.Button("Rewarded advert")) panel.ShowRewardVideoAds();
  if (ask.Button("Interstitial")) panel.ShowInterstitialAds();
  // Starting and stopping share one place in the row, so only the one that applies can be pressed.
  if (panel.LoopingAds()) {
    if (ask.Button("Stop the loop")) panel.StopLoopShowAds();
  } else if (ask.Button("Adverts in a loop")) {
    panel.LoopShowAds();
  }
  // What the mediation answered, right under the buttons that asked.
  ConsoleSection(panel, autoScroll);
  ImGui::Separator();
  int i = 0;
  for (auto* row : panel.Rows()) AdvertRow(*row, i++);
}

void ConsoleSection(debug::DebugGamePanel& panel, bool& autoScroll) {
  ImGui::BeginChild("console", ImVec2(0, 100), true, ImGuiWindowFlags_HorizontalScrollbar);
  // Given by its begin and end, the text is not read as a format, so percent signs in an advert's
  // answer print as they are.
  ImGui::TextUnformatted(panel.DebugConsole.c_str(), panel.DebugConsole.c_str() + panel.DebugConsole.size());
  // Follows new lines only while the view is already at the bottom. Scrolling up to read therefore
  // holds the place even with Follow ticked.
  if (autoScroll && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  if (ImGui::Button("Clear the console")) panel.DebugConsole.clear();
  ImGui::SameLine();
  ImGui::Checkbox("Follow", &autoScroll);
}

void RemoteSection(debug::DebugGamePanel& panel) {
  if (panel.RemoteSettingsLog.empty()) {
    ImGui::TextDisabled("No remote settings event since the panel started.");
    return;
  }
  ImGui::BeginChild("remote", ImVec2(0, 90), true, ImGuiWindowFlags_HorizontalScrollbar);
  for (auto& line : panel.RemoteSettingsLog) ImGui::TextUnformatted(line.c_str());
  ImGui::EndChild();
}

void TestSection(debug::TestMode& test) {
  Flow flow;
  if (flow.Button("Player level +1")) test.AddLevel();
  if (flow.Button("+1M gold")) test.AddMoney();
  ImGui::SetNextItemWidth(80);
  ImGui::InputTextWithHint("##level", "pet level", &test.InputFieldLv);
  ImGui::SameLine();
  if (ImGui::Button("Box of that level")) test.SpawnCat();
}

void LinkSection(debug::Button_OpenURL& link) {
  // A negative width counts from the right edge: the box leaves 90 pixels there for the button.
  ImGui::SetNextItemWidth(-90);
  ImGui::InputText("##url", &link.URL);
  ImGui::SameLine();
  if (ImGui::Button("Open link")) link.OpenURL();
}

void CameraWindow(debug::InGameDebug& camera, bool justOpened) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // The pivot of 1, 1 makes this the window's lower right corner, 8 pixels in from that of the
  // work area. It applies to the first use only, so a window the tester has moved stays put.
  ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + vp->WorkSize.x - 8, vp->WorkPos.y + vp->WorkSize.y - 8),
                          ImGuiCond_FirstUseEver, ImVec2(1, 1));
  // Opened from the main panel, it comes up in front of it.
  if (justOpened) ImGui::SetNextWindowFocus();
  // ImGui sets this to false when the window's close cross is pressed, and the camera tool is
  // closed after the window has ended.
  bool open = true;
  if (ImGui::Begin("Camera", &open, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse)) {
    ImGui::TextUnformatted(camera.CameraSize.c_str());
    if (ImGui::Button("Up")) camera.MoveUpCamera();
    ImGui::SameLine();
    if (ImGui::Button("Down")) camera.MoveDownCamera();
    if (ImGui::Button("Wider")) camera.IncCameraSize();
    ImGui::SameLine();
    if (ImGui::Button("Closer")) camera.DecCameraSize();
    ImGui::TextDisabled("kept as the preferred view");
  }
  // Belongs outside the if: ImGui wants an End for every Begin, even when Begin returns false.
  ImGui::End();
  if (!open) camera.Close();
}

}  // namespace

void DebugPanelView::Draw() {
  auto t = debug::DebugToolSet::Find();
  const bool cameraOpen = t.camera && t.camera->IsOpen();
  if (cameraOpen) CameraWindow(*t.camera, !state_->cameraWasOpen);
  // Stored before the early return below, so the camera's opening and closing are noticed while
  // the main panel is shut as well.
  state_->cameraWasOpen = cameraOpen;
  if (!t.panel || !t.panel->IsOpen()) return;
  auto& panel = *t.panel;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // It first opens over the lower part of the window, so the HUD's top row (gold, diamonds,
  // the boosts running) stays readable while the tester changes them; it can be moved from there.
  const float height = std::min(vp->WorkSize.y - 16, std::max(vp->WorkSize.y * 0.6f, 320.0f));
  ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + 8, vp->WorkPos.y + vp->WorkSize.y - 8), ImGuiCond_FirstUseEver,
                          ImVec2(0, 1));
  // A work area 1000 tall gives a height of 600, one 400 tall gives the minimum of 320, and one
  // 1400 tall gives 840, which is cut to 700 here.
  ImGui::SetNextWindowSize(ImVec2(std::min(vp->WorkSize.x - 16, 460.0f), std::min(height, 700.0f)),
                           ImGuiCond_FirstUseEver);
  bool open = true;
  if (ImGui::Begin("Debug tools (F12)", &open, ImGuiWindowFlags_NoCollapse)) {
    if (ImGui::CollapsingHeader("Progress", ImGuiTreeNodeFlags_DefaultOpen)) ProgressSection(panel);
    if (ImGui::CollapsingHeader("Boosts", ImGuiTreeNodeFlags_DefaultOpen)) BoostSection(panel);
    if (ImGui::CollapsingHeader("Offers and daily reward")) OfferSection(panel);
    if (ImGui::CollapsingHeader("Adverts", ImGuiTreeNodeFlags_DefaultOpen)) AdvertSection(panel, state_->autoScroll);
    if (ImGui::CollapsingHeader("Remote settings")) RemoteSection(panel);
    if (t.test && t.test->IsShown() && ImGui::CollapsingHeader("Test mode")) TestSection(*t.test);
    if (t.link && ImGui::CollapsingHeader("Link")) LinkSection(*t.link);
    ImGui::Separator();
    if (ImGui::Button("Camera panel")) {
      if (auto* popups = ui::PopupManager::InstanceIfExists()) popups->ShowInGameDebugPanel();
    }
    ImGui::SameLine();
    if (ImGui::Button("Close")) open = false;
  }
  ImGui::End();
  // The title bar's cross and the Close button both end up here, after End, so the panel is not
  // closed halfway through being drawn.
  if (!open) panel.Close();
}

struct DebugOverlay::Parts {
  std::unique_ptr<platform::ImGuiOverlay> imgui;
  DebugPanelView view;
  // The performance counter at the previous frame; 0 means that there has been none yet.
  Uint64 last = 0;
};

DebugOverlay::DebugOverlay() : parts_(std::make_unique<Parts>()) {}
DebugOverlay::~DebugOverlay() = default;

std::unique_ptr<DebugOverlay> AttachDebugOverlay(platform::DesktopApp& window) {
  std::unique_ptr<DebugOverlay> overlay(new DebugOverlay());
  // The two callbacks below hold this plain pointer, while the returned overlay owns the object.
  // The caller has to keep the overlay for as long as the window may call them.
  auto* parts = overlay->parts_.get();
  parts->imgui = std::make_unique<platform::ImGuiOverlay>(window.window(), window.renderer()->sdl());
  // Checked before the callbacks are set, so on failure the window keeps the ones it had.
  if (!parts->imgui->ok()) {
    platform::Log::Error("The debug panel cannot be drawn in this window");
    return nullptr;
  }
  window.onEvent = [parts](const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12) {
      // A held key sends repeats, which would switch the panel on and off quickly. They are
      // ignored but still reported as handled, so they go no further.
      if (!e.key.repeat) debug::ToggleDebugPanel();
      return true;
    }
    return parts->imgui->ProcessEvent(e);
  };
  window.onOverlay = [parts](SDL_Renderer*) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // Seconds since the last frame: 200000 counts at 10 million a second make 0.02. The first
    // frame gets 0, as there is nothing to measure from.
    const float dt = parts->last ? static_cast<float>(static_cast<double>(now - parts->last) /
                                                      static_cast<double>(SDL_GetPerformanceFrequency()))
                                 : 0;
    parts->last = now;
    parts->imgui->Frame(dt, [parts] { parts->view.Draw(); });
    // Asked after the frame, so a panel closed during it already counts as closed.
    return DebugPanelView::AnyOpen();
  };
  return overlay;
}

void DrawDebugPanels(SDL_Renderer* renderer) {
  if (!DebugPanelView::AnyOpen()) return;
  platform::ImGuiOverlay imgui(renderer);
  if (!imgui.ok()) return;
  // One view serves both frames, so it remembers from the first that the camera panel is open and
  // does not treat it as newly opened again.
  DebugPanelView view;
  // A window is measured on its first frame and drawn from the second.
  imgui.Frame(
      1.0f / 60, [&] { view.Draw(); }, false);
  imgui.Frame(1.0f / 60, [&] { view.Draw(); });
}

#else  // no Dear ImGui in this build

void DebugPanelView::Draw() {}

struct DebugOverlay::Parts {};
DebugOverlay::DebugOverlay() = default;
DebugOverlay::~DebugOverlay() = default;

// Returns null like a failed attach in the other build, and leaves the window's callbacks
// untouched, so callers need just one check for both.
std::unique_ptr<DebugOverlay> AttachDebugOverlay(platform::DesktopApp&) {
  platform::Log::Error(
      "This build has no Dear ImGui: the debug panel cannot be drawn (the driver's 'debug' commands still work)");
  return nullptr;
}

void DrawDebugPanels(SDL_Renderer*) {}

#endif

}  // namespace app
