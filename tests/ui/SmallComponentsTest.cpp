#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "ui/kit/SmallComponents.h"

namespace {

TEST(SmallComponents, AtlasPicturesSafeAreaAndRotator) {
  platform::Scene scene{1};
  // A picture from an atlas, and one whose atlas was never given.
  auto* named = scene.CreateObject("Named");
  auto* atlas = named->AddComponent<ui::AtlasImage>();
  atlas->Atlas = "ui";
  atlas->ImageName = "coin";
  atlas->UIImage = named->AddComponent<platform::Image>();
  auto* bare = scene.CreateObject("Bare")->AddComponent<ui::AtlasImage>();
  bare->UIImage = bare->gameObject().AddComponent<platform::Image>();
  bare->ImageName = "coin";

  // The top edge 85 units below the parent's, the right edge on it.
  auto* parent = scene.CreateObject("Parent")->AddComponent<platform::RectTransform>();
  parent->sizeDelta = {1080, 1920};
  auto* safe = scene.CreateObject("Safe", &parent->gameObject());
  auto* rect = safe->AddComponent<platform::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  safe->AddComponent<ui::AutoAdaptiveSafeArea>();
  EXPECT_EQ(rect->offsetMax(), (platform::Vector2{0, -85}));

  auto* spinner = scene.CreateObject("Spinner");
  spinner->AddComponent<platform::RectTransform>();
  spinner->AddComponent<ui::UIRotator>();
  platform::HeadlessRunner(scene, 64).Frames(64);  // one second

  EXPECT_EQ(atlas->UIImage->sprite, "coin");
  EXPECT_EQ(bare->UIImage->sprite, "");
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Error, "Atlas is null:Bare"));
  // A quarter turn a second, clockwise.
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, -90, 1.5);
}

}  // namespace
