#include "platform/FetchedRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace platform {
namespace {

enum class FileRead { Missing, Bad, Ok };

FileRead ReadObject(const std::string& path, nlohmann::json& out) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return FileRead::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileRead::Bad;
  std::stringstream text;
  text << in.rdbuf();
  auto v = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (v.is_discarded() || !v.is_object()) return FileRead::Bad;
  out = std::move(v);
  return FileRead::Ok;
}

}  // namespace

FetchedRemoteConfig::FetchedRemoteConfig(FetchedRemoteConfigOptions options, std::shared_ptr<IHttpClient> http)
    : options_(std::move(options)), http_(std::move(http)) {
  nlohmann::json cached;
  // Values fetched from an address no longer configured are not the operators' any more.
  const std::string cacheFile = options_.url.empty() ? std::string() : options_.cacheFile;
  switch (ReadObject(cacheFile, cached)) {
    case FileRead::Ok: remote_ = std::move(cached); break;
    case FileRead::Bad:
      Log::Warning("The saved remote configuration {0} is damaged; starting without it", options_.cacheFile);
      break;
    case FileRead::Missing: break;
  }
  ReadLocalFile();
  live_.Replace(Merged());
  poll_ = ServiceLoop::AddPoll([this] { Poll(); });
}

FetchedRemoteConfig::~FetchedRemoteConfig() { ServiceLoop::RemovePoll(poll_); }

bool FetchedRemoteConfig::ReadLocalFile() {
  nlohmann::json values;
  switch (ReadObject(options_.localFile, values)) {
    case FileRead::Ok: local_ = std::move(values); return true;
    case FileRead::Missing: local_ = nlohmann::json::object(); return true;
    case FileRead::Bad: break;
  }
  Log::Warning("Remote configuration {0} is not a JSON object; keeping the current values", options_.localFile);
  return false;
}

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
  auto answer = std::move(inFlight_);
  inFlight_ = nullptr;
  TakeAnswer(*answer);
}

void FetchedRemoteConfig::TakeAnswer(const HttpRequest& answer) {
  const std::string& url = options_.url;
  auto keep = [&](const std::string& why) {
    Log::Warning("The remote configuration from {0} {1}; keeping the last good values", url, why);
    Complete(false);
  };
  if (!answer.HasResponse()) return keep("could not be fetched (" + answer.Error() + ")");
  if (answer.Status() != 200) return keep("was answered with HTTP " + std::to_string(answer.Status()));
  if (answer.BodyTruncated()) return keep("is too large");
  auto values = nlohmann::json::parse(answer.Body(), nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded() || !values.is_object()) return keep("is not a JSON object");
  remote_ = std::move(values);
  if (!options_.cacheFile.empty()) {
    std::string why;
    if (!WriteFileAtomically(options_.cacheFile, remote_.dump(2) + "\n", &why))
      Log::Warning("The remote configuration cannot be kept for the next start ({0})", why);
  }
  Complete(true);
}

void FetchedRemoteConfig::Complete(bool fetched) {
  const bool changed = live_.Replace(Merged());
  OnCompleted.Invoke(fetched, changed, KeyCount());
  if (changed) OnChanged.Invoke();
}

}  // namespace platform
