/*
 * Forwards reads to the configuration that Services holds at the moment of the call. No pointer is
 * kept between calls, so a newly installed configuration answers from the next read on.
 */
#include "platform/RemoteSettings.h"

#include "platform/Services.h"

namespace platform {

IRemoteConfig* RemoteSettings::Current() { return Services::Get<IRemoteConfig>(); }

// Null uninstalls the current configuration, after which reads return the caller's default.
void RemoteSettings::Install(std::shared_ptr<IRemoteConfig> config) {
  if (config)
    Services::Install<IRemoteConfig>(std::move(config));
  else
    Services::Remove<IRemoteConfig>();
}

std::int32_t RemoteSettings::GetInt(const std::string& key, std::int32_t def) {
  auto* c = Current();
  return c ? c->GetInt(key, def) : def;
}

float RemoteSettings::GetFloat(const std::string& key, float def) {
  auto* c = Current();
  return c ? c->GetFloat(key, def) : def;
}

bool RemoteSettings::GetBool(const std::string& key, bool def) {
  auto* c = Current();
  return c ? c->GetBool(key, def) : def;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& def) {
  auto* c = Current();
  return c ? c->GetString(key, def) : def;
}

void RemoteSettings::Refresh() {
  if (auto* c = Current()) c->Refresh();
}

}  // namespace platform
