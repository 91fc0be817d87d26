#pragma once

#include <string>
#include <vector>

#include "Sprites.h"

namespace tools::art {

// Sprites whose name contains one of `filters`, or equals it when the filter starts with "="
// (all sprites when the list is empty).
std::vector<Sprite> Select(const std::vector<std::string>& filters);

// How the painted sprites differ from the game's list of sprites: a name the game asks for
// that is not painted, one painted that the game does not know, a size other than the listed one.
std::vector<std::string> ContractProblems(const std::vector<Sprite>& sprites);

// Paints each sprite and writes <folder>/<name>.png. Returns false, after writing what it could,
// when the folder or a file cannot be written; `error` says which.
bool WriteSprites(const std::vector<Sprite>& sprites, const std::string& folder, std::string& error);

// One picture with every sprite scaled down into a labelled square cell of `cell` pixels, for
// looking the art over.
bool WriteSheet(const std::vector<Sprite>& sprites, const std::string& file, int cell, std::string& error);

// The application's icon in the freedesktop icon-theme layout under `folder`:
// <N>x<N>/apps/<name>.png for each size, and scalable/apps/<name>.svg.
bool WriteIcons(const std::string& folder, const std::string& name, const std::vector<int>& sizes, std::string& error);

}  // namespace tools::art
