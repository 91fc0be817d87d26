#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/TSingletonNoInit.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "ui/kit/Popup.h"
#include "ui/kit/TutorialHand.h"

namespace board {
class Box;
}

namespace ui {

// The five first-run lessons: a box is placed and opened, a second one too, the two pets are
// merged, and the spawner is tapped. Most of the HUD stays hidden until the end.
class PopupTutorial : public foundation::TSingletonNoInit<PopupTutorial, Popup> {
 public:
  int Step = 0;
  platform::Text* TextInfo = nullptr;
  platform::Image* ImageTutorialBack = nullptr;
  platform::RectTransform* ImageTutorialBackRectTransform = nullptr;
  std::array<std::string, 4> SpriteTutorialBack{"tutorial_2", "tutorial_3", "tutorial_4", "tutorial_5"};
  platform::RectTransform* ImageHandRectTransform = nullptr;
  platform::Animator* ImageHandAnimator = nullptr;
  // Moves the hand to what each lesson is about (see ShowTutorialStep2..5).
  TutorialHand* Hand = nullptr;
  platform::GameObject* ButtonNext = nullptr;
  platform::GameObject* ImageClickStep2 = nullptr;
  platform::GameObject* ImageClickStep3 = nullptr;
  platform::GameObject* ImageClickStep5 = nullptr;
  platform::GameObject* BottomLeftGroup = nullptr;
  platform::GameObject* BottomRightGroup = nullptr;
  platform::GameObject* TopCenterGroup = nullptr;
  platform::GameObject* TopCenterMoneyGroup = nullptr;
  platform::GameObject* ButtonUpgrade = nullptr;
  platform::GameObject* ButtonSpawnBox = nullptr;
  platform::GameObject* CenterGrayBack1 = nullptr;
  platform::GameObject* CenterGrayBack2 = nullptr;
  // Further HUD parts that belong to the hidden ones (the spawner's switch goes with it).
  std::vector<platform::GameObject*> AlsoHidden;
  platform::Template BoxPrefab;
  board::Box* Box1 = nullptr;
  board::Box* Box2 = nullptr;

  static constexpr unsigned TextStep1 = 1200018;
  // The stands (in board order) the two lesson boxes are placed on.
  static constexpr int FirstBoxStand = 4;
  static constexpr int SecondBoxStand = 5;

  void Start() override;
  // Without a pointer: Enter, Space or the controller's A (and S or X at the spawner's step)
  // take the step the hand points at; the board's own step is played with the highlight.
  void Update() override;

  void ShowTutorialStep1();
  void ShowTutorialStep2();
  void ShowTutorialStep3();
  void ShowTutorialStep4();
  void ShowTutorialStep5();
  void CloseTutorialStep4() { ClosePage(); }
  void Step1Click(platform::GameObject* obj);
  void Step2Click(platform::GameObject* obj);
  void Step3Click(platform::GameObject* obj);
  void Step5Click(platform::GameObject* obj);
  void WaitShow(int step);

 private:
  // Text, picture (index into SpriteTutorialBack, -1: unchanged), hand animation and touch area
  // of a step.
  void ShowStep(int step, int picture, const char* animation, platform::GameObject* area);
  // The screen point of what stands on stand `index`: its pet, else its box, else the stand.
  static platform::Vector2 StandPoint(int index);
  void ShowHud(bool on);
  board::Box* PlaceBox(int standIndex);
  void SetSpawnerEnabled(bool on);
};

}  // namespace ui
