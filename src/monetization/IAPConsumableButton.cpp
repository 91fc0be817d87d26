/*
 * Ties a store button to PurchaserManager. While enabled it is on the manager's list, which is how
 * it hears about its product's purchase or failure and gets its texts refreshed once the store has
 * started. A tap opens the loading popup and asks the manager to buy; the answer comes back
 * through ProcessPurchase or OnPurchaseFailed, and both close the popup.
 */
#include "monetization/IAPConsumableButton.h"

#include "monetization/IAP_PurchaseDiamonds.h"
#include "monetization/PurchaserManager.h"
#include "monetization/StoreText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/MusicManager.h"
#include "ui/kit/Screens.h"

namespace monetization {
namespace {

void CloseLoading() {
  if (auto* pm = ui::Screens::Popups()) pm->CloseLoading();
}

}  // namespace

void IAPConsumableButton::Awake() {
  // Hooked up on waking, so that a tap in the very frame the shop opens is heard.
  button_ = gameObject().GetComponent<platform::Button>();
  if (button_) clickToken_ = button_->onClick.Subscribe([this] { PurchaseProduct(); });
}

void IAPConsumableButton::Start() {
  if (productId.empty()) platform::Log::Error("IAPButton productId is empty");
}

void IAPConsumableButton::OnEnable() {
  auto* manager = PurchaserManager::Instance();
  if (!manager) return;
  manager->AddButton(this);
  // If the store has not started yet, the manager's OnInitialized refreshes the listed buttons
  // later.
  if (manager->IsInitialized()) UpdateText();
  // A button disabled during its rest comes back ready to tap.
  if (auto* b = gameObject().GetComponent<platform::Button>()) b->interactable = true;
}

void IAPConsumableButton::OnDisable() {
  if (auto* manager = PurchaserManager::InstanceIfExists()) manager->RemoveButton(this);
}

void IAPConsumableButton::OnDestroy() {
  if (button_ && clickToken_) button_->onClick.Unsubscribe(clickToken_);
  clickToken_ = 0;
}

// Without a known product the title stays as it was, and the price shows the plain buy text.
void IAPConsumableButton::UpdateText() {
  auto* manager = PurchaserManager::InstanceIfExists();
  const platform::StoreProduct* product = manager ? manager->GetProduct(productId) : nullptr;
  if (product && titleText) titleText->text = product->localizedTitle;
  if (priceText) priceText->text = manager ? manager->ProductPrice(productId) : ui::LocaliztionManager::Text(TextBuy);
}

void IAPConsumableButton::PurchaseProduct() {
  // Opened before the purchase starts, because BuyProductID closes it at once when the store is
  // not initialized.
  if (auto* pm = ui::Screens::Popups()) pm->ShowLoading(ui::LocaliztionManager::Text(TextPurchasing));
  ui::MusicManager::Play(ui::SoundName::ShopButtons);
  if (auto* manager = PurchaserManager::Instance()) manager->BuyProductID(productId);
  if (button_) {
    button_->interactable = false;
    // Stops an earlier rest, which would otherwise wake the button before this one is over.
    rest_.Cancel();
    rest_ = After(RestSeconds, [this] {
      if (button_) button_->interactable = true;
    });
  }
}

// Always answers Complete, so Grant stops at this button and skips the listeners and its own
// catalogue. For a product that is no diamond pack, the subscribers of onPurchaseComplete do the
// work.
platform::PurchaseProcessingResult IAPConsumableButton::ProcessPurchase(const platform::StoreProduct& product) {
  platform::Log::Info("IAPButton.ProcessPurchase(PurchaseEventArgs {0} - {1})", product.transactionID, productId);
  onPurchaseComplete.Invoke(product);
  IAP_PurchaseDiamonds::OnPurchase(product);
  CloseLoading();
  return platform::PurchaseProcessingResult::Complete;
}

void IAPConsumableButton::OnPurchaseFailed(const platform::StoreProduct& product,
                                           platform::PurchaseFailureReason reason) {
  platform::Log::Info("IAPButton.OnPurchaseFailed(Product {0}, PurchaseFailureReason {1})", product.id,
                      platform::PurchaseFailureReasonName(reason));
  CloseLoading();
  onPurchaseFailed.Invoke(product, reason);
}

void IAPConsumableButton::OnTransactionsRestored(bool success) {
  platform::Log::Info("Transactions restored: {}", success ? "True" : "False");
}

}  // namespace monetization
