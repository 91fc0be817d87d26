#pragma once
#include <functional>
#include <string>

namespace platform {

enum class VendorAdsResult { Failed = 0, Skipped = 1, Finished = 2 };

// The engine vendor's advertising network. It loads its placements by itself once
// initialised, and reports a shown advert's outcome to the callback handed to Show, on the
// main thread, from DispatchEvents().
class IVendorAdsSdk {
 public:
  virtual ~IVendorAdsSdk() = default;
  virtual void SetDebugMode(bool on) = 0;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& projectId) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId, std::function<void(VendorAdsResult)> resultCallback) = 0;
  virtual void DispatchEvents() = 0;
};

}  // namespace platform
