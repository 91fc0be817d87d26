#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "ui/PopupManager.h"
#include "ui/kit/Popup.h"

namespace testsupport {

// Whether a text inside a scrolling list lies within the list's window (one outside it is not
// seen, whatever it says).
inline bool InItsScrollWindow(const platform::Text& t) {
  auto box = platform::RectTransform::Of(const_cast<platform::GameObject*>(&t.gameObject()))->WorldRect();
  for (const platform::GameObject* o = t.gameObject().parent(); o; o = o->parent())
    if (o->GetComponent<platform::ScrollRect>()) {
      auto w = platform::RectTransform::Of(const_cast<platform::GameObject*>(o))->WorldRect();
      return box.y >= w.y && box.y + box.h <= w.y + w.h;
    }
  return true;
}

// Every text a player sees under `root`: shown, saying something, drawn with at least
// `leastAlpha`, and inside its list's window.
inline std::vector<platform::Text*> ShownTexts(platform::GameObject* root, float leastAlpha) {
  std::vector<platform::Text*> texts;
  std::vector<platform::GameObject*> todo{root};
  while (!todo.empty()) {
    auto* o = todo.back();
    todo.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (auto* c : o->children()) todo.push_back(c);
    if (auto* t = o->GetComponent<platform::Text>();
        t && !t->text.empty() && t->color.a > leastAlpha && InItsScrollWindow(*t))
      texts.push_back(t);
  }
  return texts;
}

// Each popup of the game shown on its own, in the state the save gives it: `frames` plays the
// frames that let it come in, `look` is handed its path while it shows.
inline void EachPopupOnItsOwn(app::GameScene& game, const std::function<void()>& frames,
                              const std::function<void(const std::string&)>& look) {
  // A copy: showing a popup may add objects to the canvas.
  const std::vector<platform::GameObject*> popups = game.scene().Find("Popups")->children();
  for (auto* c : popups) {
    auto* p = c->GetComponent<ui::Popup>();
    if (!p) continue;
    game.Popups()->CloseAllPage();
    p->Show();
    frames();
    if (p->IsShow()) look("Popups/" + c->name());
    p->ClosePageNoSound();
  }
  game.Popups()->CloseAllPage();
}

}  // namespace testsupport
