/*
 * Draws scenes into a memory surface with SDL's software renderer and saves that surface as a PNG.
 * The constructor makes the surface, then the SDL renderer over it, then the scene renderer, and
 * stops at the first failure with the reason in error_. After such a failure Draw returns without
 * doing anything.
 */
#include "platform/desktop/OffscreenRenderer.h"

#include "platform/desktop/PictureReader.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(int width, int height, const std::string& artDir) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    error_ = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is not between 1 and 8192";
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("cannot make a picture surface: ") + SDL_GetError();
    return;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, artDir);
  SDL_Surface* surface = surface_;
  renderer_->SetTargetSurface([surface] { return surface; });
}

OffscreenRenderer::~OffscreenRenderer() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(Scene& scene) {
  if (!renderer_) return;
  renderer_->Draw(scene);
  // SDL may batch its drawing, so the flush is what puts the pixels in the surface before anyone
  // reads them.
  SDL_RenderFlush(sdl_);
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = error_;
    return false;
  }
  return WritePng(surface_, path, error);
}

}  // namespace platform
