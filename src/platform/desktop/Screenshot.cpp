/*
 * Sets up an offscreen renderer, draws a single frame with the overlay last, then saves it,
 * stopping early if setup fails.
 */
#include "platform/desktop/Screenshot.h"

#include "platform/desktop/OffscreenRenderer.h"

namespace platform {

bool RenderToPng(Scene& scene, const std::string& path, int width, int height, std::string* error,
                 const std::string& artDir, const std::function<void(SDL_Renderer*)>& overlay) {
  OffscreenRenderer out(width, height, artDir);
  if (!out.ok()) {
    if (error) *error = out.error();
    return false;
  }
  // Must precede Draw: it raises the resample budget for this only frame.
  out.renderer().SetStill(true);
  out.Draw(scene);
  if (overlay) {
    overlay(out.renderer().sdl());
    // SDL may have queued the overlay's drawing; this carries it out before saving.
    SDL_RenderFlush(out.renderer().sdl());
  }
  return out.SavePng(path, error);
}

}  // namespace platform
