#pragma once
#include <functional>
#include <string>

namespace platform {

// Replaces `path` with `bytes` so that a reader, or the next start after a crash or a power cut,
// finds either the old file or the whole new one, never a part: the bytes go to a temporary
// file beside it, are synced, and the temporary file is renamed over the old one (then the
// folder is synced). False with `why` set when any step fails; the old file is then untouched.
//
// Only a regular file is ever replaced: a path that names a link, a folder, a pipe or a device
// is refused, so the bytes can never land anywhere but in a new file of the player's at `path`
// (with `mode`, the save's own by default). `sync` off leaves out the syncs, for a cache that
// may as well be made again.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* why, int mode = 0600,
                         bool sync = true);

// Tests only: called once the temporary file holds half the bytes, so a test can kill the
// writer there.
void SetAtomicWriteHalfwayHookForTest(std::function<void()> hook);

}  // namespace platform
