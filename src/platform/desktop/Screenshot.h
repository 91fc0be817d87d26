#pragma once
#include <functional>
#include <string>

#include <SDL.h>

namespace platform {

class Scene;

// Draws the scene as it stands into a width × height PNG at `path`, with the software
// renderer: no window or display needed. The scene's screen (its camera's pixel size) is
// fitted into the picture. Sprites come from `artDir` (empty: fallback tiles). On failure
// returns false with the reason in `error`. `overlay` draws over the finished scene (the debug
// panels), with the same renderer.
bool RenderToPng(Scene& scene, const std::string& path, int width, int height, std::string* error,
                 const std::string& artDir = {}, const std::function<void(SDL_Renderer*)>& overlay = {});

}  // namespace platform
