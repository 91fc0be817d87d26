#pragma once
#include <functional>
#include <optional>
#include <string>

#include "foundation/SingletonMono.h"
#include "platform/Event.h"
#include "state/CloudData.h"
#include "state/CloudDataJson.h"

namespace services {

// A save that follows the player between computers through a folder their own sync tool keeps
// (Syncthing, Nextcloud, a network drive). The folder holds one file, the export format with
// where and when it was written. This computer writes its progress there at every backup and
// at quit, and reads the copy there at start and on coming back. The copy with more progress
// wins: one that is ahead is taken (this computer's save goes to backups first); one that is
// behind is written over. When each has progress the other lacks, nothing moves until the
// player has seen both on the cloud-save screen and chosen; the copy set aside stays in
// backups. A file that cannot be read, a folder that is gone and another game open on the same
// folder are each said and change nothing.
class FolderSync : public foundation::SingletonMono<FolderSync> {
 public:
  // Saved with the player's settings: the folder ("" when off), this data folder's own id, and
  // which copy both sides last shared ("<writer> <time>").
  static constexpr const char* FolderKey = "SyncFolder";
  static constexpr const char* WriterKey = "SyncWriter";
  static constexpr const char* BaseKey = "SyncBase";
  static constexpr const char* FileName = "tindlers-progress.json";
  // A copy written this recently by a game that was still open means that game is playing now.
  static constexpr int AtOnceSeconds = 600;

  enum class Verdict {
    Off,          // no folder chosen
    Missing,      // the folder is not there
    Empty,        // no copy there yet
    Unreadable,   // a file that is not a whole copy of ours (foreign, damaged, half copied)
    OtherOpen,    // written by a game that is open elsewhere right now
    Same,         // as much progress as here
    LocalAhead,   // behind this computer (or this computer's own earlier copy)
    FolderAhead,  // ahead of this computer in everything
    Mixed,        // each has progress the other lacks: the player chooses
  };
  struct Look {
    Verdict verdict = Verdict::Off;
    std::optional<state::CloudData> copy;
    state::CloudDataJson::Origin origin;
    std::string detail;  // the folder, or why the file cannot be used
  };

  static std::string Folder();
  // Chooses the folder ("" stops syncing) and looks at it at once.
  static void SetFolder(const std::string& folder);
  static std::string CopyPath();
  static std::string Writer();
  // What the folder holds against this computer's save.
  static Look LookAtFolder();
  // "laptop, 2026-03-14 12:00 UTC": where and when a copy was written.
  static std::string WhenAndWhere(const state::CloudDataJson::Origin& origin);

  // Before the game scene exists (a start or a relaunch): takes the folder's copy when it is
  // ahead, when this save was never played, or when the player chose it. Logs and keeps what
  // to tell the player; the scene's FolderSync says it once it runs.
  static void TakeBeforeStart();

  // This computer's progress into the folder, unless the copy there has progress this one
  // lacks (then only with `overFolder`, the folder's copy going to backups first), or the
  // folder cannot be used. `open`: the game goes on running after it.
  Look WriteCopy(bool open, bool overFolder = false);
  // The player's choices on the cloud-save screen.
  bool KeepThisComputer();
  void TakeFolderCopy();  // the scene starts again on the folder's copy

  // What the player was last told about the folder, and the look it came from.
  const std::string& Message() const { return message_; }
  const Look& Last() const { return last_; }
  // Shows a message the player should see now (the scene's notice, set when it is built).
  std::function<void(const std::string&)> Notice;
  // Any change to what the cloud-save screen shows.
  static inline platform::Event<> OnChanged;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Tell(const Look& look, bool notice);
  void Say(const std::string& message);
  static std::string Describe(const Look& look);
  Look last_;
  std::string message_;
};

}  // namespace services
