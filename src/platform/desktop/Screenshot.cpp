/*
 * Builds a temporary offscreen renderer, switches it to still mode before its only frame, then
 * saves the surface, stopping early when setup failed.
 */
#include "platform/desktop/Screenshot.h"

#include "platform/desktop/OffscreenRenderer.h"

namespace platform {

bool RenderToPng(Scene& scene, const std::string& path, int width, int height, std::string* error,
                 const std::string& artDir) {
  OffscreenRenderer out(width, height, artDir);
  if (!out.ok()) {
    if (error) *error = out.error();
    return false;
  }
  out.renderer().SetStill(true);
  out.Draw(scene);
  return out.SavePng(path, error);
}

}  // namespace platform
