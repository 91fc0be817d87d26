/*
 * Command-line front end that turns options into calls on the art tool, which paints application
 * icons, single sprites and a contact sheet. Icons come first and need no sprite selection; the
 * list, the PNG files and the sheet share one selection. The first failure ends the run with 1,
 * leaving earlier output in place, and a call that asks for nothing returns 2.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "ArtTool.h"

namespace {

int Paint(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
  // Paint is a separate function so that its locals are destroyed before the caches go: cairo's
  // reset requires that no cairo objects are still alive.
  int rc = Paint(argc, argv);
  // Hand back the font and drawing caches, so a leak checker sees only real leaks.
  cairo_debug_reset_static_data();
  FcFini();
  return rc;
}

namespace {

int Paint(int argc, char** argv) {
  CLI::App app{"Paints every Tindlers sprite into PNG files."};
  std::string out, sheet, icons, iconName = "tindlers";
  std::vector<int> iconSizes{16, 24, 32, 48, 64, 128, 256, 512};
  std::vector<std::string> only;
  int cell = 180;
  bool list = false;
  app.add_option("--out", out, "Folder for the sprites (<name>.png)");
  app.add_option("--sheet", sheet, "Also write one contact sheet of the sprites to this PNG file");
  app.add_option("--cell", cell, "Cell size of the contact sheet in pixels")->check(CLI::Range(32, 1200));
  app.add_option("--only", only, "Keep only sprites whose name contains one of these texts");
  app.add_flag("--list", list, "Print the sprite names with their sizes");
  app.add_option("--icons", icons,
                 "Write the application icon into this icon-theme folder (<N>x<N>/apps/, scalable/apps/)");
  app.add_option("--icon-name", iconName, "File name of the icon, without extension");
  app.add_option("--icon-sizes", iconSizes, "Pixel sizes of the icon's pictures")->check(CLI::Range(8, 1024));
  // On --help or a bad option this macro returns from Paint with CLI11's exit code, so main still
  // does its cleanup.
  CLI11_PARSE(app, argc, argv);

  if (out.empty() && sheet.empty() && !list && icons.empty()) {
    std::cerr << "tindlers-art: give --out, --sheet, --list or --icons\n" << app.help();
    return 2;
  }
  if (!icons.empty()) {
    std::string error;
    if (!tools::art::WriteIcons(icons, iconName, iconSizes, error)) {
      std::cerr << "tindlers-art: " << error << "\n";
      return 1;
    }
    // With --icons alone the work ends here; --icons with --list goes on to the sprites.
    if (out.empty() && sheet.empty() && !list) return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto sprites = tools::art::Select(only);
  // Only the full set is checked; a selection narrowed by --only skips this. Every problem is
  // printed before giving up.
  if (only.empty()) {
    const auto problems = tools::art::ContractProblems(sprites);
    for (const auto& p : problems) std::cerr << "tindlers-art: " << p << "\n";
    if (!problems.empty()) return 1;
  }
  if (list)
    for (const auto& s : sprites) std::cout << s.name << " " << s.width << "x" << s.height << "\n";
  std::string error;
  if (!out.empty() && !tools::art::WriteSprites(sprites, out, error)) {
    std::cerr << "tindlers-art: " << error << "\n";
    return 1;
  }
  if (!sheet.empty() && !tools::art::WriteSheet(sprites, sheet, cell, error)) {
    std::cerr << "tindlers-art: " << error << "\n";
    return 1;
  }
  // Covers selection, checks, listing and sheet too, but not the icons.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (!out.empty()) std::cout << "tindlers-art: " << sprites.size() << " sprites in " << ms.count() << " ms\n";
  return 0;
}

}  // namespace
