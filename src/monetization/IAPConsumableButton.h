#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PurchaseStore.h"
#include "platform/Text.h"

namespace monetization {

// A store button: it sells one product, shows the store's title and price, and hears the
// purchase of that product while it is enabled. After a tap it rests for 3 seconds, so a
// double tap cannot start two purchases.
class IAPConsumableButton : public platform::Component {
 public:
  static constexpr float RestSeconds = 3;

  std::string productId;
  platform::Event<const platform::StoreProduct&> onPurchaseComplete;
  platform::Event<const platform::StoreProduct&, platform::PurchaseFailureReason> onPurchaseFailed;
  platform::Text* titleText = nullptr;
  platform::Text* descriptionText = nullptr;  // never written: the row has its own text
  platform::Text* priceText = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PurchaseProduct();
  void UpdateText();
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product);
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
  void OnTransactionsRestored(bool success);

 private:
  platform::Button* button_ = nullptr;
  platform::Event<>::Token clickToken_ = 0;
  platform::TimerHandle rest_;
};

}  // namespace monetization
