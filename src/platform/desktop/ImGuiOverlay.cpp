/*
 * Runs a Dear ImGui context on top of an SDL renderer, with or without a window. Events go through
 * ProcessEvent, which records the pointer and answers whether the panels claim the event; Frame
 * then feeds that pointer state to ImGui, runs the caller's draw function and may render the
 * result. The answers rest on what the latest Frame left behind, so events are judged against the
 * panels already built. Without TINDLERS_HAS_IMGUI the same methods do nothing.
 */
#include "platform/desktop/ImGuiOverlay.h"

#include "platform/desktop/TextCache.h"

#ifdef TINDLERS_HAS_IMGUI
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <cfloat>
#include <fstream>
#endif

namespace platform {

#ifdef TINDLERS_HAS_IMGUI

namespace {

constexpr float kFontPixels = 16;

bool Readable(const char* path) { return std::ifstream(path).good(); }

}  // namespace

bool ImGuiOverlay::Available() { return true; }

ImGuiOverlay::ImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer) : window_(window) { Setup(renderer); }

ImGuiOverlay::ImGuiOverlay(SDL_Renderer* renderer) { Setup(renderer); }

// A null renderer returns before a context is made; ProcessEvent, Frame and the destructor test
// context_ for that case.
void ImGuiOverlay::Setup(SDL_Renderer* renderer) {
  if (!renderer) return;
  renderer_ = renderer;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written beside the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
  style.Colors[ImGuiCol_WindowBg].w = 0.94f;
  // The game's own face where it is installed; ImGui's built-in one otherwise.
  if (Readable(TextCache::kRegularFont)) io.Fonts->AddFontFromFileTTF(TextCache::kRegularFont, kFontPixels);
  if (window_) platformBackend_ = ImGui_ImplSDL2_InitForSDLRenderer(window_);
  ImGui_ImplSDLRenderer_Init(renderer_);
  // A context that was current before is put back, so creating an overlay does not redirect
  // another user's ImGui calls.
  ImGui::SetCurrentContext(previous ? previous : context_);
}

// The backends keep their data in the context, so they are shut down while it is current and
// before it is destroyed.
ImGuiOverlay::~ImGuiOverlay() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDLRenderer_Shutdown();
  if (platformBackend_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

void ImGuiOverlay::MakeCurrent() const { ImGui::SetCurrentContext(context_); }

bool ImGuiOverlay::ProcessEvent(const SDL_Event& e) {
  if (!context_ || !platformBackend_) return false;
  MakeCurrent();
  ImGui_ImplSDL2_ProcessEvent(&e);
  switch (e.type) {
    case SDL_MOUSEMOTION:
      pointerX_ = static_cast<float>(e.motion.x);
      pointerY_ = static_cast<float>(e.motion.y);
      pointerIn_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      pointerX_ = static_cast<float>(e.button.x);
      pointerY_ = static_cast<float>(e.button.y);
      pointerIn_ = true;
      if (e.button.button == SDL_BUTTON_LEFT) {
        buttonDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        pressed_ = pressed_ || buttonDown_;
      }
      break;
    case SDL_WINDOWEVENT:
      // A held button keeps the pointer in, so a drag past the window's edge goes on from its last
      // position.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE && !buttonDown_) pointerIn_ = false;
      // The release may go to another window, which would leave the button stuck down.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) buttonDown_ = false;
      break;
    default: break;
  }
  ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN: return hasWindows_ && io.WantCaptureMouse;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A drag that began on a panel stays with it; one that began on the board goes on there.
      return hasWindows_ && io.WantCaptureMouse && ImGui::IsAnyItemActive();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return hasWindows_ && io.WantTextInput;
    default: return false;
  }
}

void ImGuiOverlay::Frame(float dt, const std::function<void()>& draw, bool render) {
  if (!context_) return;
  MakeCurrent();
  ImGuiIO& io = ImGui::GetIO();
  ImGui_ImplSDLRenderer_NewFrame();
  if (platformBackend_) {
    ImGui_ImplSDL2_NewFrame();
    io.MousePos = pointerIn_ ? ImVec2(pointerX_, pointerY_) : ImVec2(-FLT_MAX, -FLT_MAX);
    // A press and release within one frame still counts as a click.
    io.MouseDown[0] = buttonDown_ || pressed_;
    // After a quick down and up, buttonDown_ is false and pressed_ true: this frame reports a
    // press, and clearing it makes the next one report the release.
    pressed_ = false;
  } else {
    // With no platform backend, the display size must be set here before ImGui::NewFrame.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DisplayFramebufferScale = ImVec2(1, 1);
  }
  // ImGui needs a positive time step, so a dt of 0 becomes 1/60 second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60;
  ImGui::NewFrame();
  if (draw) draw();
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  // Updated even when render is false; with nothing to draw, ProcessEvent claims no events.
  hasWindows_ = data && data->CmdListsCount > 0;
  if (render && data) ImGui_ImplSDLRenderer_RenderDrawData(data);
}

#else  // no Dear ImGui in this build

bool ImGuiOverlay::Available() { return false; }
ImGuiOverlay::ImGuiOverlay(SDL_Window* window, SDL_Renderer*) : window_(window) {}
ImGuiOverlay::ImGuiOverlay(SDL_Renderer*) {}
ImGuiOverlay::~ImGuiOverlay() = default;
void ImGuiOverlay::Setup(SDL_Renderer*) {}
void ImGuiOverlay::MakeCurrent() const {}
bool ImGuiOverlay::ProcessEvent(const SDL_Event&) { return false; }
void ImGuiOverlay::Frame(float, const std::function<void()>&, bool) {}

#endif

}  // namespace platform
