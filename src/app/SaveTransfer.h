#pragma once
#include <iosfwd>
#include <string>

namespace app {

// Moving progress between machines: the saved progress as one file (the snapshot the cloud
// save uses), written so that a crash never leaves a half file in its place, and read back
// only when it is whole, ours, and not behind this machine's save (unless forced). The save
// that an import replaces is kept as a backup first. Both run on the installed services with
// the save of the data folder open; each returns the process's exit code, having told the
// player what happened.
int ExportSave(const std::string& file, std::ostream& out, std::ostream& err);
int ImportSave(const std::string& file, bool force, std::ostream& out, std::ostream& err);

}  // namespace app
