/*
 * Creates the objects of the debug tools and links them: DebugGame to the panel, the popup manager
 * to the camera panel and the test object to the board's box prefab. The tools are made on every
 * call; the debug switch itself is read here only for the test mode.
 */
#include "app/DebugAssembly.h"

#include "board/CatObjectGroup.h"
#include "debug/Button_OpenURL.h"
#include "debug/DebugAdsStaus.h"
#include "debug/DebugGame.h"
#include "debug/DebugGamePanel.h"
#include "debug/DebugTools.h"
#include "debug/InGameDebug.h"
#include "debug/TestMode.h"
#include "monetization/VersionUpdate.h"
#include "platform/RectTransform.h"
#include "ui/PopupManager.h"

namespace app {

void BuildDebugTools(platform::Scene& scene, ui::PopupManager& popups, board::CatObjectGroup* board) {
  auto* panelObject = scene.CreateObject("DebugGamePanel");
  auto* panel = panelObject->AddComponent<debug::DebugGamePanel>();
  panel->DebugAdsList = scene.CreateObject("DebugAdsList", panelObject);
  panel->DebugAdsList->AddComponent<platform::RectTransform>();
  // The rows are not made here. The panel calls this when it needs one, with the scene and parent
  // to use, so the function captures nothing.
  panel->AdsRowTemplate = [](platform::Scene& s, platform::GameObject* parent) {
    auto* row = s.CreateObject("AdsRow", parent);
    row->AddComponent<debug::DebugAdsStaus>();
    return row;
  };
  auto* link = scene.CreateObject("ButtonOpenURL", panelObject)->AddComponent<debug::Button_OpenURL>();
  link->URL = monetization::VersionUpdate::StorePageUrl();

  scene.CreateObject("DebugGame")->AddComponent<debug::DebugGame>()->DebugPanel = panelObject;

  auto* camera = scene.CreateObject("InGameDebug");
  camera->AddComponent<debug::InGameDebug>();
  // Stays inactive until the popup manager shows it.
  camera->SetActive(false);
  popups.InGameDebugPanel = camera;

  auto* test = scene.CreateObject("TestMode")->AddComponent<debug::TestMode>();
  // Without a board the tools are still built, just with no box prefab set here.
  if (board) test->BoxPrefab = board->BoxPrefab;
  test->IsTestMode = debug::DebugTools::Enabled();
  auto* group = scene.CreateObject("TestGroup", &test->gameObject());
  test->TestGroupRectTransform = group->AddComponent<platform::RectTransform>();
}

}  // namespace app
