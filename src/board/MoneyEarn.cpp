#include "board/MoneyEarn.h"

#include <algorithm>

#include "board/CatObjectGroup.h"
#include "foundation/PrefabObjectPool.h"
#include "foundation/SystemTools.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/MusicManager.h"

namespace board {

void MoneyEarn::Awake() {
  if (!ThisRectTransform) ThisRectTransform = gameObject().GetComponent<platform::RectTransform>();
  // Sized once, for the zoom of the board at the time: the pool hands it out again as it is.
  // Full size on the closest view, smaller as the view takes in more of the board.
  float scale = 1;
  const float cameraSize = scene().mainCamera().orthographicSize;
  if (cameraSize > CatObjectGroup::MinRestoredCameraSize)
    scale = (CatObjectGroup::MinRestoredCameraSize - 3) / (cameraSize - 3);
  transform().SetLocalScale({scale, scale, 1});
}

void MoneyEarn::KeepOnScreen() {
  // A pet at the screen's edge still shows its whole amount: the coin and the number move in.
  float lo = 0, hi = 0;
  bool any = false;
  for (platform::Component* part : {static_cast<platform::Component*>(ImageMoney), static_cast<platform::Component*>(TextEarn)}) {
    auto* rect = part ? platform::RectTransform::Of(&part->gameObject()) : nullptr;
    if (!rect) continue;
    auto b = rect->WorldRect();
    lo = any ? std::min(lo, b.x) : b.x;
    hi = any ? std::max(hi, b.x + b.w) : b.x + b.w;
    any = true;
  }
  if (!any) return;
  const float width = scene().mainCamera().pixelWidth;
  float shift = 0;
  if (lo < 0) shift = -lo;
  else if (hi > width) shift = width - hi;
  if (shift == 0) return;
  auto p = transform().position();
  transform().SetPosition({p.x + shift, p.y, p.z});
}

void MoneyEarn::SetMoenyEarn(platform::Vector3 spawnpos, double earn) {
  auto& t = transform();
  t.SetPosition({spawnpos.x, spawnpos.y, 0});
  KeepOnScreen();
  if (TextEarn) {
    TextEarn->text = foundation::SystemTools::ToUnitString(earn);
    TextEarn->color.a = 1;
  }
  if (ImageMoney) ImageMoney->color.a = 1;
  if (auto* m = ui::MusicManager::Instance()) m->PlayGameSound(ui::SoundName::CatEarnMoney);

  auto& tweens = scene().tweens();
  platform::Vector3 up = t.localPosition() + platform::Vector3{0, MoveDistance, 0};
  tweens.MoveLocal(t, up, TweenTime)->OnComplete([this] {
    auto& tw = scene().tweens();
    if (ImageMoney) tw.Fade(*ImageMoney, 0, TweenFadeTime)->SetDelay(delay);
    if (TextEarn) {
      tw.Fade(*TextEarn, 0, TweenFadeTime)->SetDelay(delay).OnComplete([this] {
        foundation::PrefabObjectPool::Destroy(&gameObject(), PoolPath);
      });
    } else {
      foundation::PrefabObjectPool::Destroy(&gameObject(), PoolPath);
    }
  });
}

}  // namespace board
