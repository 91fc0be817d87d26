#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/desktop/SdlRenderer.h"

namespace platform {

class Scene;

// SDL's software renderer drawing into a plain memory surface: pictures of a scene without a
// window, a display or a GPU.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height, const std::string& artDir = {});
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False when the surface or the renderer could not be made; error() says why.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Draws one frame and waits until every pixel is in the surface.
  void Draw(Scene& scene);
  bool SavePng(const std::string& path, std::string* error) const;

  SDL_Surface* surface() const { return surface_; }
  SdlRenderer& renderer() { return *renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string error_;
};

}  // namespace platform
