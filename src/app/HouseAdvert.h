#pragma once
#include <memory>

#include "app/UiBuilder.h"
#include "foundation/SingletonMono.h"
#include "platform/AdViewer.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace app {

// The window's "house advert": what a simulated network shows when it plays an advert, over
// the whole game. A countdown runs for the advert's length; the close control skips it before
// the end and closes it after (it closes by itself a little later). Scripted outcomes end it
// as the network was told. Control path: AdvertOverlay/Main/Card/ButtonClose.
class HouseAdvertOverlay : public foundation::SingletonMono<HouseAdvertOverlay> {
 public:
  // A watched advert the player leaves open closes by itself after this long.
  static constexpr float LingerSeconds = 10;

  platform::GameObject* Main = nullptr;
  platform::Text* TextNetwork = nullptr;
  platform::Text* TextCountdown = nullptr;
  platform::Text* TextWarning = nullptr;
  platform::Slider* Progress = nullptr;
  platform::Button* ButtonClose = nullptr;

  void Present(platform::AdViewRequest request);
  bool IsPresenting() const { return presenting_; }
  // The close control: a skip before the end, the close after.
  void Close();

  void Awake() override { SetInstance(this); }
  void Update() override;
  void OnDestroy() override;

 private:
  void End(platform::AdViewEnd how);
  void Refresh();
  platform::AdViewRequest request_;
  bool presenting_ = false;
  float elapsed_ = 0;
};

// Puts the networks' adverts on the overlay of the running game scene; with no scene to show
// them in, an advert ends at once as closed early.
class HouseAdvertViewer : public platform::IAdViewer {
 public:
  void Present(platform::AdViewRequest request) override;
  bool IsPresenting() const override;
};

// The overlay's objects, on a canvas above every popup (built with every game scene; idle
// until a network shows an advert through the viewer).
HouseAdvertOverlay* BuildHouseAdvert(UiBuilder& ui);

}  // namespace app
