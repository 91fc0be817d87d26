#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SoundSynth.h"

namespace platform {

// Clips of a sound bank as rendered samples kept in a folder between runs, so that a start
// reads them (a millisecond) instead of synthesising them again (a song takes a tenth of a
// second). Each clip is one file under its name, holding the key it was made under: a digest of
// everything its samples follow from (the program's build, which holds the recipes and the
// synthesiser, the clip's name and length, the sample rate), so a new build or a changed
// recipe renders afresh and replaces it. A file that is cut short or damaged is never played:
// it is rendered again. The folder may be missing or unwritable; then nothing is kept.
//
// Safe to use from a worker thread; the bank's recipes are plain functions of their inputs.
class SoundCache {
 public:
  // `folder` empty: nothing is kept, every clip is rendered.
  explicit SoundCache(std::string folder, std::string build = ProgramBuild());

  // The per-user cache folder of the desktop for an application: $XDG_CACHE_HOME/<app> when
  // that is an absolute path, else ~/.cache/<app>.
  static std::string UserCacheFolder(std::string_view app);
  // What tells one build of the running program from another: its ELF build id where it has
  // one, else its size and modification time; empty when neither can be read.
  static std::string ProgramBuild();

  std::uint64_t Key(const SoundRecipe& recipe) const;
  // The clip's samples: from its file when that holds this key and is whole, else rendered by
  // the bank and written for the next start. Empty for a name the bank does not have.
  std::vector<std::int16_t> Get(const SoundBank& bank, const std::string& name);

  // The samples in the clip's file, if it holds `key` and is whole.
  bool Load(const std::string& name, std::uint64_t key, std::vector<std::int16_t>* samples) const;
  // Writes the clip's file (atomically); false when the folder cannot take it.
  bool Save(const std::string& name, std::uint64_t key, const std::vector<std::int16_t>& samples) const;
  std::string PathOf(const std::string& name) const;

  const std::string& folder() const { return folder_; }
  int loaded() const { return loaded_; }
  int rendered() const { return rendered_; }

 private:
  std::string folder_;
  std::string build_;
  int loaded_ = 0;
  int rendered_ = 0;
};

}  // namespace platform
