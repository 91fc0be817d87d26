/*
 * Serves configuration values merged from two JSON objects: the fetched one and a local file that
 * overrides it. The constructor fills both from disk without touching the network. Refresh rereads
 * the local file and starts a GET; the service loop's poll later passes the finished answer to
 * TakeAnswer. Complete then merges, makes the result live and raises the events. A failed step
 * leaves remote_ or local_ as it was, which is how the last good values survive.
 */
#include "platform/FetchedRemoteConfig.h"

#include <utility>

#include "platform/AtomicFile.h"
#include "platform/BoundedFile.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace platform {
namespace {

// The operators' values are a flat object of switches and numbers: a few kilobytes. Whatever
// is kept of them, and whatever is read back, stays within this.
constexpr std::size_t kMaxBytes = 1024 * 1024;

// Missing, Ok with `out` set, or Refused with `why` set.
FileRead ReadObject(const std::string& path, nlohmann::json& out, std::string& why) {
  // An option left empty behaves like a file that is not there, without a warning.
  if (path.empty()) return FileRead::Missing;
  std::string text;
  const FileRead read = ReadBoundedFile(path, kMaxBytes, text, why);
  if (read != FileRead::Ok) return read;
  auto v = ParseBoundedJson(text, why);
  if (!v) return FileRead::Refused;
  if (!v->is_object()) {
    why = "it is not a JSON object";
    return FileRead::Refused;
  }
  // Written only after every check, so a refused file leaves the caller's object untouched.
  out = std::move(*v);
  return FileRead::Ok;
}

}  // namespace

FetchedRemoteConfig::FetchedRemoteConfig(FetchedRemoteConfigOptions options, std::shared_ptr<IHttpClient> http)
    : options_(std::move(options)), http_(std::move(http)) {
  nlohmann::json cached;
  // Values fetched from an address no longer configured are not the operators' any more.
  const std::string cacheFile = options_.url.empty() ? std::string() : options_.cacheFile;
  std::string why;
  switch (ReadObject(cacheFile, cached, why)) {
    case FileRead::Ok: remote_ = std::move(cached); break;
    case FileRead::Refused:
      Log::Warning("The saved remote configuration {0} is not used ({1}); starting without it", options_.cacheFile,
                   why);
      break;
    case FileRead::Missing: break;
  }
  ReadLocalFile();
  live_.Replace(Merged());
  // The callback holds a bare `this`, so the destructor has to remove it.
  poll_ = ServiceLoop::AddPoll([this] { Poll(); });
}

FetchedRemoteConfig::~FetchedRemoteConfig() { ServiceLoop::RemovePoll(poll_); }

// False only for a refused file, which leaves local_ alone. A missing file is a success that
// empties local_, so deleting the file withdraws its overrides.
bool FetchedRemoteConfig::ReadLocalFile() {
  nlohmann::json values;
  std::string why;
  switch (ReadObject(options_.localFile, values, why)) {
    case FileRead::Ok:
      localProblem_.clear();
      local_ = std::move(values);
      return true;
    case FileRead::Missing:
      localProblem_.clear();
      local_ = nlohmann::json::object();
      return true;
    case FileRead::Refused: break;
  }
  // Read at start and at every refresh: the same fault is said once.
  if (std::exchange(localProblem_, why) == why) return false;
  Log::Warning("Remote configuration {0} is not a JSON object ({1}); keeping the current values", options_.localFile,
               why);
  return false;
}

// Merges top-level keys only: {"a":1,"b":2} fetched and {"b":5} local give {"a":1,"b":5}. A nested
// object in the local file replaces the fetched one whole.
nlohmann::json FetchedRemoteConfig::Merged() const {
  nlohmann::json all = remote_;
  for (auto it = local_.begin(); it != local_.end(); ++it) all[it.key()] = it.value();
  return all;
}

void FetchedRemoteConfig::Refresh() {
  if (inFlight_) return;  // the answer under way completes this refresh too
  OnBeforeFetch.Invoke();
  const bool localOk = ReadLocalFile();
  if (options_.url.empty()) {
    // Without a URL the local file alone decides success; with one, only the fetch does.
    Complete(localOk);
    return;
  }
  const std::string scheme = UrlScheme(options_.url);
  if (scheme != "http" && scheme != "https") {
    Log::Warning("The remote configuration address {0} is not an http or https address; keeping the last good values",
                 options_.url);
    Complete(false);
    return;
  }
  IHttpClient* http = http_ ? http_.get() : Services::Get<IHttpClient>();
  if (!http) {
    Log::Warning("No HTTP client to fetch the remote configuration with; keeping the last good values");
    Complete(false);
    return;
  }
  inFlight_ = http->Get(options_.url);
}

void FetchedRemoteConfig::Poll() {
  if (!inFlight_ || !inFlight_->IsDone()) return;
  // inFlight_ is emptied before the answer is handled, so an event handler that calls Refresh can
  // start a new fetch instead of returning early. The local pointer keeps the request alive
  // meanwhile.
  auto answer = std::move(inFlight_);
  inFlight_ = nullptr;
  TakeAnswer(*answer);
}

void FetchedRemoteConfig::TakeAnswer(const HttpRequest& answer) {
  const std::string& url = options_.url;
  // Complete(false) still merges, so edits to the local file go live even when the fetch fails.
  auto keep = [&](const std::string& why) {
    Log::Warning("The remote configuration from {0} {1}; keeping the last good values", url, why);
    Complete(false);
  };
  if (!answer.HasResponse()) return keep("could not be fetched (" + answer.Error() + ")");
  if (answer.Status() != 200) return keep("was answered with HTTP " + std::to_string(answer.Status()));
  if (answer.BodyTruncated() || answer.Body().size() > kMaxBytes) return keep("is too large");
  std::string why;
  auto values = ParseBoundedJson(answer.Body(), why);
  if (!values) return keep("is not a JSON object (" + why + ")");
  if (!values->is_object()) return keep("is not a JSON object");
  // Kept compact: indenting multiplies the size of anything nested.
  std::string kept = values->dump() + "\n";
  // ReadObject applies the same limit to the cache file, so a longer text would be refused at the
  // next start. A compact body of exactly 1048576 bytes passes the check above but fails here,
  // because of the added newline.
  if (kept.size() > kMaxBytes) return keep("is too large");
  remote_ = std::move(*values);
  // A failed write costs only the copy for the next start; the new values go live all the same.
  if (!options_.cacheFile.empty() && !WriteFileAtomically(options_.cacheFile, kept, &why))
    Log::Warning("The remote configuration cannot be kept for the next start ({0})", why);
  Complete(true);
}

void FetchedRemoteConfig::Complete(bool fetched) {
  // Replaced before the events, so handlers already read the new values. OnCompleted comes first
  // and is raised for failures too; OnChanged follows only if something changed.
  const bool changed = live_.Replace(Merged());
  OnCompleted.Invoke(fetched, changed, KeyCount());
  if (changed) OnChanged.Invoke();
}

}  // namespace platform
