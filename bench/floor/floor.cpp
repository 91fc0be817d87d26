// The floor the window is measured against: a bare SDL2 program that opens the game's window
// (the same size, the same software renderer drawing into the window's own surface) and draws
// one full-screen picture every frame at 60 frames a second, paced as the game paces its frames
// (a steady beat, sleeping to it). Whatever the game costs above this is the game's own.
//   tindlers-floor [WIDTH HEIGHT]   (default 540 960)
// It writes the moment its first frame is on the screen as the game does, to standard error:
//   First frame drawn … (at <seconds since 1970> s)
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double EpochSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A picture of the window's size with something in every pixel, as the game's backdrop has.
SDL_Texture* Picture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          0xFF000000u | (static_cast<std::uint32_t>(x * 255 / w) << 16) |
          (static_cast<std::uint32_t>(y * 255 / h) << 8) | 0x80u;
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  int w = argc > 2 ? std::atoi(argv[1]) : 540, h = argc > 2 ? std::atoi(argv[2]) : 960;
  if (w < 1 || h < 1) return 2;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  int tw = 0, th = 0;
  SDL_Texture* picture = nullptr;
  const double period = 1.0 / 60;
  double next = 0;
  long frames = 0;
  for (bool running = true; running;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (!picture || ow != tw || oh != th) {
      if (picture) SDL_DestroyTexture(picture);
      picture = Picture(renderer, ow, oh);
      tw = ow;
      th = oh;
    }
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (++frames == 1) std::fprintf(stderr, "First frame drawn (at %.6f s)\n", EpochSeconds());
    double now = SteadySeconds();
    next = next > 0 ? next + period : now + period;
    if (next < now - period) next = now;
    if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
  }
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
