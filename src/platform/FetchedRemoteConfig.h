#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/HttpClient.h"
#include "platform/RemoteConfig.h"
#include "platform/RemoteValues.h"
#include "platform/ServiceLoop.h"

namespace platform {

struct FetchedRemoteConfigOptions {
  // Where the operators publish the values: a JSON object over http or https. Empty: none.
  std::string url;
  // A JSON object on this machine whose values win over the fetched ones (read on every
  // refresh); a missing file adds nothing.
  std::string localFile;
  // The last good fetched values, so a start without network still has them.
  std::string cacheFile;
};

// The remote configuration as the operators publish it: fetched from a URL on every refresh,
// off the main thread (the HTTP client's worker), the answer taken on a later pass of the
// service loop. A good answer becomes live and is kept on disk; anything else (no network, an
// HTTP error, a body that is not a JSON object, a URL that is not http or https) is one log
// line, and the last good values stay.
class FetchedRemoteConfig : public IRemoteConfig {
 public:
  // `http`: the client to fetch with; null uses the installed one at each refresh.
  explicit FetchedRemoteConfig(FetchedRemoteConfigOptions options, std::shared_ptr<IHttpClient> http = nullptr);
  ~FetchedRemoteConfig() override;
  FetchedRemoteConfig(const FetchedRemoteConfig&) = delete;
  FetchedRemoteConfig& operator=(const FetchedRemoteConfig&) = delete;

  std::int32_t GetInt(const std::string& key, std::int32_t def) override { return live_.GetInt(key, def); }
  float GetFloat(const std::string& key, float def) override { return live_.GetFloat(key, def); }
  bool GetBool(const std::string& key, bool def) override { return live_.GetBool(key, def); }
  std::string GetString(const std::string& key, const std::string& def) override { return live_.GetString(key, def); }
  bool HasKey(const std::string& key) override { return live_.HasKey(key); }
  int KeyCount() override { return live_.KeyCount(); }
  // Starts a fetch (unless one is under way) and reads the local file again. Without a URL the
  // refresh ends at once.
  void Refresh() override;

  // Takes the answer of the fetch under way once it is there.
  void Poll();
  bool Fetching() const { return inFlight_ != nullptr; }
  const FetchedRemoteConfigOptions& Options() const { return options_; }

 private:
  bool ReadLocalFile();
  void Complete(bool fetched);
  void TakeAnswer(const HttpRequest& answer);
  nlohmann::json Merged() const;

  FetchedRemoteConfigOptions options_;
  std::shared_ptr<IHttpClient> http_;
  nlohmann::json remote_ = nlohmann::json::object();
  nlohmann::json local_ = nlohmann::json::object();
  std::string localProblem_;
  RemoteValues live_;
  std::shared_ptr<HttpRequest> inFlight_;
  ServiceLoop::Token poll_ = 0;
};

}  // namespace platform
