#pragma once
#include <memory>
#include <string>

#include "platform/Event.h"

namespace platform {

// One advert placement configured at Tapjoy, by name.
class ITapjoyPlacement {
 public:
  virtual ~ITapjoyPlacement() = default;
  virtual const std::string& Name() const = 0;
  virtual void RequestContent() = 0;
  // Content has been fetched and can be shown now.
  virtual bool IsContentReady() const = 0;
  // The network has content for this placement (it may still be downloading).
  virtual bool IsContentAvailable() const = 0;
  virtual void ShowContent() = 0;
};

// The Tapjoy SDK as the game uses it. Events are delivered on the main thread, from
// DispatchEvents().
class ITapjoySdk {
 public:
  virtual ~ITapjoySdk() = default;
  virtual void SetDebugEnabled(bool on) = 0;
  virtual void Connect(const std::string& sdkKey) = 0;
  virtual bool IsConnected() const = 0;
  virtual std::shared_ptr<ITapjoyPlacement> CreatePlacement(const std::string& name) = 0;
  // A purchase or reward request of a placement, confirmed as done.
  virtual void CompleteActionRequest(const std::string& requestId) = 0;
  virtual void ShowDefaultEarnedCurrencyAlert() = 0;
  virtual void DispatchEvents() = 0;

  Event<> OnConnectSuccess;
  Event<> OnConnectFailure;

  Event<ITapjoyPlacement*> OnRequestSuccess;
  Event<ITapjoyPlacement*, std::string> OnRequestFailure;
  Event<ITapjoyPlacement*> OnContentReady;
  Event<ITapjoyPlacement*> OnContentShow;
  Event<ITapjoyPlacement*> OnContentDismiss;
  Event<ITapjoyPlacement*, std::string, std::string> OnPurchaseRequest;        // request id, product id
  Event<ITapjoyPlacement*, std::string, std::string, int> OnRewardRequest;     // request id, item, quantity
  Event<ITapjoyPlacement*> OnVideoStart;
  Event<ITapjoyPlacement*, std::string> OnVideoError;
  Event<ITapjoyPlacement*> OnVideoComplete;

  // Virtual currency: currency name and balance, or the failure's message.
  Event<std::string, int> OnAwardCurrencyResponse;
  Event<std::string> OnAwardCurrencyResponseFailure;
  Event<std::string, int> OnSpendCurrencyResponse;
  Event<std::string> OnSpendCurrencyResponseFailure;
  Event<std::string, int> OnGetCurrencyBalanceResponse;
  Event<std::string> OnGetCurrencyBalanceResponseFailure;
  Event<std::string, int> OnEarnedCurrency;
};

}  // namespace platform
