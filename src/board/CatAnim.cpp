/*
 * Counts time each frame and toggles the blink renderer only when its visibility has to change;
 * Start must find that renderer first.
 */
#include "board/CatAnim.h"

namespace board {

void CatAnim::Start() {
  if (!WrinkImg) return;
  WrinkImg->SetActive(true);
  Render = WrinkImg->GetComponent<platform::SpriteRenderer>();
}

void CatAnim::Update() {
  DelayTimer += DeltaTime();
  if (DelayTimer > BlinkPeriod) {
    DelayTimer = 0;
    return;
  }
  bool shown = DelayTimer > BlinkStart;
  if (Render && Render->enabled() != shown) Render->SetEnabled(shown);
}

}  // namespace board
