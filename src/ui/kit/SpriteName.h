#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One picture the game draws, by the name the renderer loads it by, with the size its art is
// painted at (0 × 0: any size, the game scales it).
struct SpriteSpec {
  std::string name;
  int width = 0;
  int height = 0;
};

// Every sprite of the game, in one list: the art tool paints exactly these (its build step fails
// on a name missing from either side or a size that differs), the art test reads them back, and
// a test of the assembled scene finds every sprite it names here. Plain data, so the art tool
// includes it without linking the game.
inline const std::vector<SpriteSpec>& GameSprites() {
  static const std::vector<SpriteSpec> all = [] {
    std::vector<SpriteSpec> s;
    // Pets: level L opens its eyes as 2L - 1 and blinks as 2L.
    for (int i = 1; i <= 100; ++i) s.push_back({std::to_string(i), 256, 256});
    for (int i = 0; i <= 8; ++i) {
      s.push_back({"stand_" + std::to_string(i), 360, 240});
      s.push_back({"stand_" + std::to_string(i) + "_front", 360, 120});
    }
    s.push_back({"stand_mask", 360, 240});
    // Play without dragging: the highlight's ring, a lifted pet's glow, what a drop would do.
    s.push_back({"stand_cursor", 360, 240});
    s.push_back({"pet_glow", 256, 256});
    for (const char* badge : {"cursor_move", "cursor_swap", "cursor_merge"}) s.push_back({badge, 128, 128});
    for (const char* box : {"box_normal", "box_lowreward", "box_gift", "box_goldengift"}) s.push_back({box, 220, 220});
    s.push_back({"board", 1024, 1024});
    s.push_back({"ring", 256, 256});
    s.push_back({"panel", 920, 1200});
    s.push_back({"shade", 1, 1});
    for (const char* b : {"btn_shop", "btn_shop_locked", "btn_achievement", "btn_options", "btn_upgrade",
                          "btn_doublemoney", "btn_album", "btn_share", "btn_spawn", "btn_gift", "btn_gift_grey",
                          "btn_video", "btn_daily", "btn_breadmaker"})
      s.push_back({b, 200, 200});
    for (const char* b : {"btn_green", "btn_grey", "btn_blue"}) s.push_back({b, 400, 140});
    // The tutorial's pictures, one for each lesson after the welcome.
    for (int i = 2; i <= 5; ++i) s.push_back({"tutorial_" + std::to_string(i), 256, 256});
    for (const char* n :
         {"coin",        "diamond",   "badge",      "hand",       "lock",         "full",       "panel_money",
          "panel_level", "btn_close", "icon_speed", "icon_money", "icon_openall", "icon_merge", "slider_back",
          "slider_fill", "star",      "confetti",   "glow",       "panel_row",    "question"})
      s.push_back({n, 0, 0});
    // The daily rewards, the balloon, the slot box's reel window and the house advert.
    for (const char* n : {"icon_time", "icon_play", "balloon", "check", "panel_day", "panel_day_current", "slot_window",
                          "house_advert"})
      s.push_back({n, 0, 0});
    // Achievements, options, the photo book and the notices.
    for (int tier = 1; tier <= 4; ++tier) s.push_back({"trophy_" + std::to_string(tier), 160, 160});
    for (const char* b : {"btn_music", "btn_music_off", "btn_sound", "btn_sound_off", "btn_vibrate", "mark_off",
                          "btn_fps", "btn_cloud", "btn_restore"})
      s.push_back({b, 200, 200});
    for (const char* n : {"btn_next", "btn_prev", "photo_frame", "icon_timeout", "icon_error", "spinner"})
      s.push_back({n, 0, 0});
    // The marks that a list goes on above or below its view.
    for (const char* n : {"scroll_up", "scroll_down"}) s.push_back({n, 120, 72});
    // The plus beside an amount, and the spawner's on/off switch.
    s.push_back({"btn_add", 96, 96});
    for (const char* n : {"toggle_on", "toggle_off"}) s.push_back({n, 200, 110});
    // Drawn instead of the badge and the full tag while high contrast is on.
    for (const char* n : {"badge_contrast", "full_contrast"}) s.push_back({n, 0, 0});
    // The toys a stand can hold.
    for (const char* n : {"wool_green", "wool_purple", "ball_blue", "ball_yellow", "bell", "stair_left", "stair_right"})
      s.push_back({n, 0, 0});
    return s;
  }();
  return all;
}

inline const SpriteSpec* FindGameSprite(std::string_view name) {
  for (const auto& s : GameSprites())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace ui
