#pragma once
#include <cstdint>
#include <string>

#include "platform/Event.h"

namespace platform {

// Switches and tuning values that the operators change without a new build. Every read names
// its built-in default, which answers whenever the key is absent or holds another type.
// Values change only on a refresh.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual std::int32_t GetInt(const std::string& key, std::int32_t def) = 0;
  virtual float GetFloat(const std::string& key, float def) = 0;
  virtual bool GetBool(const std::string& key, bool def) = 0;
  virtual std::string GetString(const std::string& key, const std::string& def) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual int KeyCount() = 0;

  // Fetch now, instead of waiting for the service's own schedule.
  virtual void Refresh() = 0;

  // Raised at the start of every refresh.
  Event<> OnBeforeFetch;
  // Raised at the end of every refresh: whether new values were fetched, whether any value
  // changed, and how many keys the configuration now holds.
  Event<bool, bool, int> OnCompleted;
  // Raised after a refresh that changed at least one value.
  Event<> OnChanged;
};

}  // namespace platform
