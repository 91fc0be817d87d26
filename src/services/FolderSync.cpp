/*
 * Compares this computer's save with the one copy in the sync folder and, from the verdict, writes
 * it, takes it or leaves the choice to the player. LookAtFolder reads the file afresh on each
 * call, and the other methods act on the Look it returns. Progress is taken in TakeBeforeStart,
 * not in a running scene: code that wants the folder's copy reloads the scene, and the player's
 * choice and the resulting notice cross that reload in function statics. The stamp under BaseKey
 * is renewed after each write or take, which keeps a copy already dealt with from counting as
 * news.
 */
#include "services/FolderSync.h"

#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "foundation/SystemTools.h"
#include "platform/AppInfo.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/Log.h"
#include "platform/SaveBackups.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"
#include "services/ServiceTexts.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"

namespace services {

namespace fs = std::filesystem;
using state::PlayerPrefsManager;

namespace {

// What the copy in the sync folder may weigh: an export is a few kilobytes.
constexpr std::size_t kMaxCopyBytes = 1024 * 1024;

// What a start (or relaunch) did with the folder, for the scene to say; and the copy the
// player chose to take ("<writer> <time>"), taken at the relaunch that choice asks for.
std::string& StartNotice() {
  static std::string s;
  return s;
}
std::string& ChosenCopy() {
  static std::string s;
  return s;
}

// Names one particular writing of the copy: the same computer writing again later gives a
// different stamp.
std::string Stamp(const state::CloudDataJson::Origin& o) { return o.writer + " " + o.time.ToIso8601(); }

}  // namespace

std::string FolderSync::WhenAndWhere(const state::CloudDataJson::Origin& o) {
  const auto& t = o.time;
  std::string when =
      fmt::format("{:04}-{:02}-{:02} {:02}:{:02} UTC", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
  return o.computer.empty() ? when : o.computer + ", " + when;
}

namespace {

// Progress compared on what a player would miss: level and experience, the best pet, the
// diamonds and the gold.
enum class Order { Same, Behind, Ahead, Mixed };
// The result tells how `there` stands against `here`. With level 5 and 10 diamonds here, level 6
// and 4 diamonds there, one count goes each way and the answer is Mixed.
Order Compare(const state::CloudData& here, const state::CloudData& there) {
  int ahead = 0, behind = 0;
  auto side = [&](auto a, auto b) {
    if (b > a) ++ahead;
    if (b < a) ++behind;
  };
  // A pair compares its first part first, so experience counts only between equal levels: level 5
  // with 10 experience beats level 4 with 900.
  side(std::pair{here.Level, here.Exp}, std::pair{there.Level, there.Exp});
  side(here.MaxLevel, there.MaxLevel);
  side(here.Diamond, there.Diamond);
  side(here.Money, there.Money);
  if (ahead && behind) return Order::Mixed;
  return ahead ? Order::Ahead : behind ? Order::Behind : Order::Same;
}

std::string Text(std::uint32_t id, std::initializer_list<std::string> args = {}) {
  return ui::LocaliztionManager::Format(id, args);
}

}  // namespace

std::string FolderSync::Folder() { return platform::Services::Store().GetString(FolderKey, ""); }

void FolderSync::SetFolder(const std::string& folder) {
  platform::Services::Store().SetString(FolderKey, folder);
  // A new folder shares nothing with this computer yet.
  platform::Services::Store().SetString(BaseKey, "");
  platform::Log::Info("Sync folder: {0}", folder.empty() ? std::string("off") : folder);
  // With no instance running, only the settings change.
  if (auto* sync = InstanceIfExists()) {
    Look look = LookAtFolder();
    // A new folder with nothing there, or only less progress, gets this computer's copy now.
    if (look.verdict == Verdict::Empty || look.verdict == Verdict::LocalAhead || look.verdict == Verdict::Same)
      look = sync->WriteCopy(true);
    // The player has just chosen this folder, so the outcome is said even when it is no trouble;
    // switching sync off is not announced.
    sync->Tell(look, look.verdict != Verdict::Off);
  }
}

std::string FolderSync::CopyPath() {
  const std::string folder = Folder();
  return folder.empty() ? std::string() : (fs::path(folder) / FileName).string();
}

std::string FolderSync::Writer() {
  auto& store = platform::Services::Store();
  std::string id = store.GetString(WriterKey, "");
  if (id.empty()) {
    // Not the game's dice: an id must differ between two data folders whatever their seeds.
    std::random_device rd;
    // Two draws, each padded to eight hex digits, make an id of at least 16 characters. It is
    // stored at once, since a changed id would make this computer's own copies look foreign.
    id = fmt::format("{:08x}{:08x}", rd(), rd());
    store.SetString(WriterKey, id);
  }
  return id;
}

FolderSync::Look FolderSync::LookAtFolder() {
  Look look;
  const std::string folder = Folder();
  if (folder.empty()) return look;
  look.detail = folder;
  std::error_code ec;
  // The error code form does not throw: a folder that cannot be examined counts as missing.
  if (!fs::is_directory(folder, ec)) {
    look.verdict = Verdict::Missing;
    return look;
  }
  // A copy is a few kilobytes; whatever else the sync tool leaves by that name (a folder, a
  // pipe, something huge) is passed over at once rather than read.
  std::string text, why;
  const platform::FileRead read = platform::ReadBoundedFile(CopyPath(), kMaxCopyBytes, text, why);
  if (read == platform::FileRead::Missing) {
    look.verdict = Verdict::Empty;
    return look;
  }
  if (read == platform::FileRead::Ok) look.copy = state::CloudDataJson::ParseExport(text, &why, &look.origin);
  if (!look.copy) {
    look.verdict = Verdict::Unreadable;
    look.detail = why;
    return look;
  }
  const std::string writer = Writer();
  const bool ours = look.origin.writer == writer;
  const bool shared = Stamp(look.origin) == platform::Services::Store().GetString(BaseKey, "");
  // Progress is not compared here, because diamonds and gold also go down. After spending 50
  // diamonds this computer would look behind its own earlier copy, and taking that copy would undo
  // the purchase.
  if (ours || shared) {
    // Nothing new came in since this computer last wrote or took it.
    look.verdict = Verdict::LocalAhead;
    return look;
  }
  const double age = (platform::Services::Clock().UtcNow() - look.origin.time).TotalSeconds();
  // A copy left open 599 seconds ago still blocks, one of 600 seconds does not. The 60 seconds
  // below zero allow for a writer whose clock runs slightly ahead; a time further in the future is
  // not taken as a game playing now.
  if (look.origin.open && age >= -60 && age < AtOnceSeconds) {
    look.verdict = Verdict::OtherOpen;
    return look;
  }
  switch (Compare(PlayerPrefsManager::ToCloudData(), *look.copy)) {
    case Order::Same: look.verdict = Verdict::Same; break;
    case Order::Behind: look.verdict = Verdict::LocalAhead; break;
    case Order::Ahead: look.verdict = Verdict::FolderAhead; break;
    case Order::Mixed: look.verdict = Verdict::Mixed; break;
  }
  return look;
}

void FolderSync::TakeBeforeStart() {
  // Emptied on reading, so a choice counts for one relaunch only, whether or not the copy is then
  // taken.
  const std::string chosen = std::exchange(ChosenCopy(), std::string());
  Look look = LookAtFolder();
  if (!look.copy) return;
  // A choice holds only for the copy the player saw: if the folder's copy was rewritten in the
  // meantime, its stamp differs and the choice no longer applies. A save never played has nothing
  // to lose, so there Mixed and Same are enough.
  const bool wanted =
      look.verdict == Verdict::FolderAhead ||
      ((look.verdict == Verdict::Mixed || look.verdict == Verdict::Same) && PlayerPrefsManager::IsFirstTimeRun()) ||
      (!chosen.empty() && chosen == Stamp(look.origin));
  if (!wanted) return;
  // The backup comes before any change to the save; if it cannot be made, the save and the base
  // stamp stay as they are.
  auto* backups = platform::Services::Get<platform::ISaveBackups>();
  std::string why;
  if (!backups || !backups->BackupNow("before taking the sync folder's copy", &why)) {
    StartNotice() = Text(Texts::SyncFailed, {backups ? why : std::string("no backups")});
    platform::Log::Warning("The sync folder's copy was not taken: this save could not be backed up first ({0})",
                           backups ? why : std::string("no backups"));
    return;
  }
  {
    // All of it or nothing.
    platform::StoreTransaction together;
    PlayerPrefsManager::FromCloudData(*look.copy);
    platform::Services::Store().SetString(BaseKey, Stamp(look.origin));
  }
  // Kept for Start(), as there is no scene yet to show it.
  StartNotice() = Text(Texts::SyncTaken, {WhenAndWhere(look.origin)});
  platform::Log::Info("Progress taken from the sync folder (written on {0}); the save it replaced is in {1}",
                      WhenAndWhere(look.origin), backups->List().empty() ? "" : backups->List().back().path);
}

FolderSync::Look FolderSync::WriteCopy(bool open, bool overFolder) {
  Look look = LookAtFolder();
  // Only FolderAhead and Mixed can be overridden with overFolder; the four verdicts before them
  // stop the write even when the player asked to keep this computer's progress.
  switch (look.verdict) {
    case Verdict::Off:
    case Verdict::Missing:
    case Verdict::Unreadable:
    case Verdict::OtherOpen: Tell(look, false); return look;
    case Verdict::FolderAhead:
    case Verdict::Mixed:
      if (!overFolder) {
        Tell(look, false);
        return look;
      }
      break;
    case Verdict::Empty:
    case Verdict::Same:
    case Verdict::LocalAhead: break;
  }
  std::string why;
  if (overFolder && look.copy) {
    // The copy written over is the player's too: kept beside the backups.
    auto* backups = platform::Services::Get<platform::ISaveBackups>();
    std::string bytes, unread;
    platform::ReadBoundedFile(CopyPath(), kMaxCopyBytes, bytes, unread);
    std::string kept;
    // The first 19 characters of the time reach to the seconds. Colons become dashes below because
    // some file systems refuse them in names: sync-copy-2026-03-14T12-00-00.json.
    const std::string name = "sync-copy-" + look.origin.time.ToIso8601().substr(0, 19) + ".json";
    std::string safeName;
    for (char c : name) safeName += c == ':' ? '-' : c;
    if (!backups || !backups->KeepAside(safeName, bytes, &kept, &why)) {
      look.detail = backups ? why : "there is no backups folder";
      message_ = Text(Texts::SyncFailed, {look.detail});
      platform::Log::Warning("The sync folder's copy could not be kept aside ({0}); nothing was written there",
                             look.detail);
      OnChanged.Invoke();
      return look;
    }
    platform::Log::Info("The sync folder's copy was kept aside as {0}", kept);
  }
  state::CloudDataJson::Origin origin{platform::AppInfo::ComputerName(), platform::Services::Clock().UtcNow(), Writer(),
                                      open};
  const state::CloudData here = PlayerPrefsManager::ToCloudData();
  if (!platform::WriteFileAtomically(CopyPath(), state::CloudDataJson::ExportText(here, origin), &why)) {
    look.detail = why;
    message_ = Text(Texts::SyncFailed, {why});
    platform::Log::Warning("Progress could not be written to the sync folder: {0}", why);
    OnChanged.Invoke();
    return look;
  }
  // Stored only after the file is written; a failed write leaves the previous stamp standing.
  platform::Services::Store().SetString(BaseKey, Stamp(origin));
  // Looks again so that the caller gets the new copy and its origin rather than the state before
  // the write. KeepThisComputer() relies on this.
  look = LookAtFolder();
  message_ = Text(overFolder ? Texts::SyncKept : Texts::SyncWritten);
  platform::Log::Info("Progress written to the sync folder {0}", Folder());
  last_ = look;
  OnChanged.Invoke();
  return look;
}

bool FolderSync::KeepThisComputer() {
  const Look look = WriteCopy(true, true);
  // A blocked write returns the other computer's copy or none at all, so finding our own id on it
  // is the sign that this computer's copy is in the folder.
  const bool done = look.copy && look.origin.writer == Writer();
  if (done) Say(message_);
  return done;
}

void FolderSync::TakeFolderCopy() {
  const Look look = LookAtFolder();
  if (!look.copy) {
    Tell(look, true);
    return;
  }
  // Must be set before the reload, since TakeBeforeStart() compares it with the copy it finds.
  ChosenCopy() = Stamp(look.origin);
  // The scene starts again on the new progress; the taking happens before it does.
  platform::SceneManager::LoadScene(scene().buildIndex());
}

void FolderSync::Say(const std::string& message) {
  platform::Log::Info("Sync folder: {0}", message);
  if (Notice) Notice(message);
}

std::string FolderSync::Describe(const Look& look) {
  switch (look.verdict) {
    case Verdict::Off: return "";
    case Verdict::Missing: return Text(Texts::SyncMissing, {look.detail});
    case Verdict::Empty: return Text(Texts::SyncingThrough, {look.detail});
    case Verdict::Unreadable: return Text(Texts::SyncUnreadable, {look.detail});
    case Verdict::OtherOpen: return Text(Texts::SyncOtherOpen, {look.origin.computer});
    case Verdict::FolderAhead:
    case Verdict::Mixed: return Text(Texts::SyncChoose, {WhenAndWhere(look.origin)});
    case Verdict::Same:
    case Verdict::LocalAhead: return Text(Texts::SyncingThrough, {Folder()});
  }
  return "";
}

void FolderSync::Tell(const Look& look, bool notice) {
  const bool trouble = look.verdict == Verdict::Missing || look.verdict == Verdict::Unreadable ||
                       look.verdict == Verdict::OtherOpen || look.verdict == Verdict::Mixed ||
                       look.verdict == Verdict::FolderAhead;
  // Said once when it starts, not at every backup while it lasts.
  const bool changed = look.verdict != last_.verdict || look.detail != last_.detail;
  // Replaced only after the comparison above; earlier, nothing would ever count as changed.
  last_ = look;
  message_ = Describe(look);
  if (trouble && changed) platform::Log::Warning("Sync folder: {0}", message_);
  OnChanged.Invoke();
  // Off has an empty message and so stays silent even when a notice is asked for.
  if (!message_.empty() && (notice || (trouble && changed))) Say(message_);
}

void FolderSync::Start() {
  // The notice from TakeBeforeStart() goes first and is cleared as it is read, so a later scene
  // does not repeat it. The message is set directly, as Tell() would replace it with the
  // description of the folder.
  if (std::string said = std::exchange(StartNotice(), std::string()); !said.empty()) {
    last_ = LookAtFolder();
    message_ = said;
    OnChanged.Invoke();
    Say(said);
    return;
  }
  Tell(LookAtFolder(), false);
}

void FolderSync::OnApplicationPause(bool paused) {
  if (paused) return;
  const Look look = LookAtFolder();
  // Only a copy ahead in some respect and behind in none restarts the scene unasked. Mixed goes on
  // to Tell() and waits for the player.
  if (look.verdict == Verdict::FolderAhead) {
    // Played on elsewhere while this one was away: start again on that progress.
    platform::SceneManager::LoadScene(scene().buildIndex());
    return;
  }
  Tell(look, false);
}

// Marks the copy as closed, so another computer can compare it at once instead of waiting out
// AtOnceSeconds.
void FolderSync::OnApplicationQuit() { WriteCopy(false); }

}  // namespace services
