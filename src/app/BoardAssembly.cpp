/*
 * Assembles the board scene in code: templates for stands, pets, boxes and earnings labels, then
 * the board group, the backdrop, the highlight ring and the spawner on the HUD. BuildBoard
 * registers the templates before anything else because the group and the spawner fetch them by
 * path, and a box fetches the pet template when it is made. Positions and sizes come from one
 * block of constants shared by the builders. The make functions return the root object of the
 * piece they build, with its component already wired to its children.
 */
#include "app/BoardAssembly.h"

#include "app/BoardSpace.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/AllCatSprite.h"
#include "board/BoardCursor.h"
#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatAnim.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "board/MoneyEarn.h"
#include "board/PlaceManager.h"
#include "board/SpawnBox.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "ui/kit/TextLocalization.h"

namespace app {

using platform::Vector2;
using platform::Vector3;

// Where the board's pieces sit. World units for the board (a stand is about 3 units wide and
// its anchors sit on its floor), reference-canvas units for the spawner on the HUD.
namespace BoardLayout {
inline constexpr float CameraStartSize = 13;

// A stand picture is 3:2; its lower half is drawn again in front of the pet's feet, which
// stand a little below the middle of the picture.
inline constexpr Vector2 StandSize{3.2f, 2.1333f};
inline constexpr Vector3 StandPos{0, 0, 0};
inline constexpr Vector2 StandFrontSize{3.2f, 1.0667f};
// Half the front picture's height below the middle: at 1.0667 high it covers -1.0667 to 0, which
// is the lower half of the 2.1333 high stand. Change the stand's height and this has to follow.
inline constexpr Vector3 StandFrontPos{0, -0.5333f, 0};
// Slightly below 0, where the front picture ends, so the feet fall behind it.
inline constexpr Vector3 CatSitPos{0, -0.15f, 0};
inline constexpr Vector3 BoxSitPos{0, -0.15f, 0};
// Taken from the stand's own size and position, so the mask keeps covering the picture if those
// change.
inline constexpr Vector2 MaskSize = StandSize;
inline constexpr Vector3 MaskPos = StandPos;
inline constexpr Vector2 ToySize{0.6f, 0.6f};
inline constexpr Vector3 BallBluePos{-1.1f, 0.3f, 0};
inline constexpr Vector3 BallYellowPos{1.1f, 0.3f, 0};
inline constexpr Vector3 BellPos{0, 2.4f, 0};
inline constexpr Vector3 StairLPos{-1.5f, 0.5f, 0};
inline constexpr Vector3 StairRPos{1.5f, 0.5f, 0};
inline constexpr Vector3 WoolGreenPos{-1.05f, 0.25f, 0};
inline constexpr Vector3 WoolPurplePos{1.05f, 0.25f, 0};

inline constexpr Vector2 CatSpriteSize{2.2f, 2.2f};
// Half the sprite's height, which puts the bottom edge of the picture at the pet's origin, the
// point that goes on the stand's anchor. The box below does the same with 0.9 for a height of 1.8.
inline constexpr Vector3 CatSpritePos{0, 1.1f, 0};
inline constexpr Vector2 CatTouchSize{2.2f, 2.4f};
// Half the touch height, so the area runs from 0 to 2.4 above the origin, a little past the top of
// the 2.2 high picture.
inline constexpr Vector2 CatTouchOffset{0, 1.2f};
inline constexpr Vector2 BoxSpriteSize{1.8f, 1.8f};
inline constexpr Vector3 BoxSpritePos{0, 0.9f, 0};
inline constexpr Vector2 BoxTouchSize{2.0f, 2.0f};
// Half of 2.0, so the box's touch area also starts at its origin.
inline constexpr Vector2 BoxTouchOffset{0, 1.0f};
// An empty stand takes taps on its platform and the space a pet would fill.
inline constexpr Vector2 StandTouchSize{3.0f, 3.4f};
// With a height of 3.4 the area reaches from 0.6 - 1.7 = -1.1, just under the stand's lower edge,
// up to 2.3.
inline constexpr Vector2 StandTouchOffset{0, 0.6f};
// A lifted pet's glow, behind it; the highlight's ring around a stand's top.
inline constexpr Vector2 GlowSize{3.0f, 3.0f};
inline constexpr Vector3 GlowPos{0, 1.1f, 0};
// A little larger than the 3.2 by 2.1333 stand, so the ring shows around it.
inline constexpr Vector2 CursorRingSize{3.5f, 2.4f};

// Used where the place table gives no width; the height covers the screen at every zoom.
inline constexpr Vector2 BoardStartSize{25, 80};
inline constexpr int BoardSortingOrder = -1000;

// The spawner, bottom centre of the HUD, above the shop button.
inline constexpr Vector2 SpawnerAnchor{0, 0};
inline constexpr Vector2 SpawnerPos{540, 360};
inline constexpr Vector2 SpawnerSize{240, 240};
inline constexpr Vector2 TimerTextPos{0, -4};
inline constexpr Vector2 TimerTextSize{160, 80};
inline constexpr int TimerFontSize = 60;
inline constexpr Vector2 FullMarkSize{190, 90};
inline constexpr Vector2 LockIconPos{84, 84};
inline constexpr Vector2 LockIconSize{72, 72};
inline constexpr Vector2 TipsHandPos{70, -80};
inline constexpr Vector2 TipsHandSize{120, 120};
// Shares the spawner's anchor. At 140 wide it starts at 675, which leaves 15 units beside the
// spawner's right edge at 540 + 120 = 660.
inline constexpr Vector2 LockButtonPos{745, 330};
inline constexpr Vector2 LockButtonSize{140, 77};
inline constexpr const char* ToggleOnSprite = "toggle_on";
inline constexpr const char* ToggleOffSprite = "toggle_off";
inline constexpr std::uint32_t ToggleOnText = 1400112;   // "Boxes on"
inline constexpr std::uint32_t ToggleOffText = 1400113;  // "Boxes paused"
// Puts the caption right under the switch: its top is at -62 + 26 = -36, against the switch's
// lower edge at -38.5.
inline constexpr Vector2 ToggleCaptionPos{0, -62};
inline constexpr Vector2 ToggleCaptionSize{170, 52};
inline constexpr int ToggleCaptionFontSize = 26;
inline constexpr platform::Color ToggleCaptionColor{1, 1, 1, 1};
inline constexpr float ToggleCaptionOutline = 3;
inline constexpr platform::Color ToggleCaptionOutlineColor{0.12f, 0.16f, 0.10f, 1};

inline constexpr Vector2 MoneyEarnSize{280, 80};
// Over the left half of the pet, clear of the level badge at its top right.
inline constexpr Vector2 MoneyEarnCoinPos{-150, 0};
inline constexpr Vector2 MoneyEarnCoinSize{60, 60};
// The text starts at -30 - 70 = -100 and the coin ends at -120, a gap of 20. Both need to move
// together.
inline constexpr Vector2 MoneyEarnTextPos{-30, 0};
inline constexpr Vector2 MoneyEarnTextSize{140, 70};
inline constexpr float TextOutline = 4;
inline constexpr platform::Color TextOutlineColor{0.16f, 0.10f, 0.06f, 1};
inline constexpr int MoneyEarnFontSize = 44;
}  // namespace BoardLayout

namespace {

namespace L = BoardLayout;

// The position is local to the parent, so the piece moves with it. Returns the renderer; callers
// that need the object take it through gameObject().
platform::SpriteRenderer* Sprite(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                 const std::string& sprite, const std::string& layer, Vector2 size, Vector3 pos) {
  auto* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* r = o->AddComponent<platform::SpriteRenderer>();
  r->sprite = sprite;
  r->sortingLayerName = layer;
  r->size = size;
  return r;
}

// The type only selects the pictures: type 3 uses "stand_3" and "stand_3_front". Anchors, touch
// area and toys are the same for each type.
platform::GameObject* MakeStand(platform::Scene& scene, platform::GameObject* parent, int type) {
  auto* root = scene.CreateObject("CatStand", parent);
  auto* touch = root->AddComponent<platform::Collider2D>();
  touch->size = L::StandTouchSize;
  touch->offset = L::StandTouchOffset;
  auto* stand = root->AddComponent<board::CatStand>();
  stand->CatStandTransform = root;
  std::string art = "stand_" + std::to_string(type);
  stand->StandSprite = Sprite(scene, root, "StandSprite", art, "Stand", L::StandSize, L::StandPos);
  // Goes on a layer of its own, apart from the stand's back picture, because the pet has to be
  // drawn between the two.
  stand->StandFrontSprite =
      Sprite(scene, root, "StandFrontSprite", art + "_front", "Stand Front", L::StandFrontSize, L::StandFrontPos);
  stand->MaskSprite = Sprite(scene, root, "Mask", "stand_mask", "Stand", L::MaskSize, L::MaskPos);
  stand->Mask = &stand->MaskSprite->gameObject();
  stand->Mask->SetActive(false);
  // The two sit anchors are empty objects that carry nothing but a position, one for a pet and one
  // for a box.
  stand->CatSit = scene.CreateObject("CatSit", root);
  stand->CatSit->transform().SetLocalPosition(L::CatSitPos);
  stand->BoxSit = scene.CreateObject("BoxSit", root);
  stand->BoxSit->transform().SetLocalPosition(L::BoxSitPos);
  // Hands back the object rather than the renderer, as the stand's toy fields hold objects. Toys
  // share the front picture's layer.
  auto toy = [&](const char* name, const char* sprite, Vector3 pos) {
    return &Sprite(scene, root, name, sprite, "Stand Front", L::ToySize, pos)->gameObject();
  };
  stand->BallBlue = toy("BallBlue", "ball_blue", L::BallBluePos);
  stand->BallYellow = toy("BallYellow", "ball_yellow", L::BallYellowPos);
  stand->Bell = toy("Bell", "bell", L::BellPos);
  stand->StairL = toy("StairL", "stair_left", L::StairLPos);
  stand->StairR = toy("StairR", "stair_right", L::StairRPos);
  stand->WoolGreen = toy("WoolGreen", "wool_green", L::WoolGreenPos);
  stand->WoolPurple = toy("WoolPurple", "wool_purple", L::WoolPurplePos);
  return root;
}

// The pictures "1" and "2" are only what the renderers start with. The touch area sits on the
// root, so it moves with the whole pet.
platform::GameObject* MakeCat(platform::Scene& scene, platform::GameObject* parent) {
  auto* root = scene.CreateObject("Cat", parent);
  auto* touch = root->AddComponent<platform::Collider2D>();
  touch->size = L::CatTouchSize;
  touch->offset = L::CatTouchOffset;
  auto* cat = root->AddComponent<board::Cat>();
  cat->CatTransform = root;
  cat->CatSpriteRenderer = Sprite(scene, root, "CatSprite", "1", "Cat", L::CatSpriteSize, L::CatSpritePos);
  cat->CatSpriteRendererWrink = Sprite(scene, root, "CatSpriteWrink", "2", "Cat", L::CatSpriteSize, L::CatSpritePos);
  // Both pet pictures have the same size and place; the higher order puts this one on top when it
  // is enabled.
  cat->CatSpriteRendererWrink->sortingOrder = 1;
  // Only the renderer is switched off. The object stays active, and that object is what CatAnim
  // receives as WrinkImg.
  cat->CatSpriteRendererWrink->SetEnabled(false);
  auto* glow = Sprite(scene, root, "Glow", "pet_glow", "Drag Cat", L::GlowSize, L::GlowPos);
  // Within the "Drag Cat" layer a negative order keeps the glow behind a picture of order 0 or
  // more.
  glow->sortingOrder = -1;
  cat->Glow = &glow->gameObject();
  cat->Glow->SetActive(false);
  auto* anim = root->AddComponent<board::CatAnim>();
  anim->WrinkImg = &cat->CatSpriteRendererWrink->gameObject();
  return root;
}

platform::GameObject* MakeBox(platform::Scene& scene, platform::GameObject* parent) {
  auto* root = scene.CreateObject("Box", parent);
  auto* touch = root->AddComponent<platform::Collider2D>();
  touch->size = L::BoxTouchSize;
  touch->offset = L::BoxTouchOffset;
  auto* box = root->AddComponent<board::Box>();
  // The picture hangs on this inner object while the touch area stays on the root, so moving or
  // scaling the inner one animates the box without shifting where it takes taps.
  box->BoxTransform = scene.CreateObject("BoxTransform", root);
  box->BoxSpriteRenderer =
      Sprite(scene, box->BoxTransform, "BoxSprite", box->BoxSprite[0], "Box", L::BoxSpriteSize, L::BoxSpritePos);
  // Looked up when a box is made, so the pet template must be registered by then;
  // RegisterTemplates sees to that before the board is built.
  box->CatPrefab = platform::Templates::Get("Prefabs/Cat");
  return root;
}

platform::GameObject* MakeMoneyEarn(platform::Scene& scene, platform::GameObject* parent) {
  UiBuilder ui(scene);
  auto* rect = ui.Rect(parent, "MoneyEarn", {0, 0}, L::MoneyEarnSize);
  auto* earn = rect->gameObject().AddComponent<board::MoneyEarn>();
  earn->ThisRectTransform = rect;
  earn->ImageMoney = ui.Image(&rect->gameObject(), "ImageMoney", "coin", L::MoneyEarnCoinPos, L::MoneyEarnCoinSize);
  // Keeps the coin from taking taps meant for what lies beneath it.
  earn->ImageMoney->raycastTarget = false;
  earn->TextEarn =
      ui.Text(&rect->gameObject(), "TextEarn", "", L::MoneyEarnTextPos, L::MoneyEarnTextSize, L::MoneyEarnFontSize);
  // It rises over pets and stands of every colour.
  earn->TextEarn->bold = true;
  earn->TextEarn->alignment = platform::TextAlign::Left;
  earn->TextEarn->outlineWidth = L::TextOutline;
  earn->TextEarn->outlineColor = L::TextOutlineColor;
  return &rect->gameObject();
}

void RegisterTemplates() {
  // Registers "Prefabs/CatStand_0" to "Prefabs/CatStand_8". The count must match the loop in
  // BuildBoard that fetches them. The lambda copies t, because it runs after the loop has ended
  // and needs its own number.
  for (int t = 0; t < 9; ++t)
    platform::Templates::Register("Prefabs/CatStand_" + std::to_string(t),
                                  [t](platform::Scene& s, platform::GameObject* p) { return MakeStand(s, p, t); });
  platform::Templates::Register("Prefabs/Cat", MakeCat);
  platform::Templates::Register("Prefabs/Box", MakeBox);
  platform::Templates::Register(board::MoneyEarn::PoolPath, MakeMoneyEarn);
}

// The view before any level-up: the camera looks at the origin and the group of stands sits
// where the starting places want it, as every later level moves it (the camera never moves).
void PlaceStartView(platform::Camera& camera, board::CatObjectGroup& group) {
  auto& places = board::PlaceManager::Instance();
  const std::string first = "Default_1";
  // Set before the backdrop is sized, since BackdropWidth below is given this value.
  camera.orthographicSize = L::CameraStartSize;
  // Only x and y are reset; the camera keeps its depth.
  camera.position = {0, 0, camera.position.z};
  Vector2 move = places.MoveTarget(first);
  group.ThisTransform->transform().SetPosition({move.x, move.y, 0});
  // The backdrop is a child of the group, so the group's sideways move is taken back here. With a
  // move of (2, -1) the group stands at (2, -1) and the backdrop at (0, -1): centred across, but
  // following up and down.
  group.BoardTransform->transform().SetLocalPosition({-move.x, 0, 0});
  float width = places.BoardWidth(first);
  group.BoardSpriteRenderer->size = {
      group.BackdropWidth(width > 0 ? width : L::BoardStartSize.x, camera.orthographicSize), L::BoardStartSize.y};
}

// Makes the pictures first, then adds the SpawnBox component to the button's own object and wires
// them in. The marks, the timer and the hand are children of the button and move with it; the
// switch hangs on the HUD beside it.
board::SpawnBox* BuildSpawner(UiBuilder& ui, platform::GameObject* hud) {
  auto* button = ui.Image(hud, "ButtonSpawnBox", "btn_spawn", L::SpawnerPos, L::SpawnerSize, L::SpawnerAnchor);
  auto* obj = &button->gameObject();
  auto* ring = ui.Image(obj, "ImageSpawnBox", "ring", {0, 0}, L::SpawnerSize);
  // Lets the ring be drawn as part of a circle. It covers the whole button, so it must not catch
  // taps itself.
  ring->fillMethod = platform::FillMethod::Radial360;
  ring->raycastTarget = false;
  auto* timer = ui.Text(obj, "TextSpawnTimer", "", L::TimerTextPos, L::TimerTextSize, L::TimerFontSize);
  timer->bold = true;
  // Over the box art: a dark ring keeps the white digits readable.
  timer->outlineWidth = L::TextOutline;
  timer->outlineColor = L::TextOutlineColor;
  auto* full = ui.Image(obj, "ImageFull", "full", {0, 0}, L::FullMarkSize);
  full->raycastTarget = false;
  // The full mark, the lock and the hand start hidden, which matches a spawner that has just been
  // made.
  full->gameObject().SetActive(false);
  auto* lock = ui.Image(obj, "ImageLock", "lock", L::LockIconPos, L::LockIconSize);
  lock->raycastTarget = false;
  lock->gameObject().SetActive(false);
  auto* hand = ui.Image(obj, "ImageTipsHand", "hand", L::TipsHandPos, L::TipsHandSize);
  hand->raycastTarget = false;
  hand->gameObject().SetActive(false);

  auto* spawner = obj->AddComponent<board::SpawnBox>();
  spawner->ButtonSpawnBox = obj;
  spawner->ImageSpawnBox = ring;
  spawner->ImageSpawnBoxRectTransform = platform::RectTransform::Of(&ring->gameObject());
  spawner->TextSpawnTimer = timer;
  spawner->TimerRectTransform = &timer->gameObject();
  spawner->FullRectTransform = &full->gameObject();
  spawner->LockIcon = &lock->gameObject();
  spawner->TipsHandRectTransform = &hand->gameObject();
  spawner->BoxPrefab = platform::Templates::Get("Prefabs/Box");
  // The ring and text were filled before they were wired in.
  spawner->SetSpawnTimer(spawner->SpawnTimer());

  // The spawner's switch: on while boxes drop, paused while the player holds them back. Its
  // picture and caption say which, so it never reads as "the game has stopped".
  auto* toggle =
      ui.Button(hud, "ButtonLockSpawnBox", L::ToggleOnSprite, L::LockButtonPos, L::LockButtonSize, L::SpawnerAnchor);
  auto* caption = ui.Label(&toggle->gameObject(), "TextLockSpawnBox", L::ToggleOnText, L::ToggleCaptionPos,
                           L::ToggleCaptionSize, L::ToggleCaptionFontSize);
  caption->bold = true;
  caption->color = L::ToggleCaptionColor;
  caption->outlineWidth = L::ToggleCaptionOutline;
  caption->outlineColor = L::ToggleCaptionOutlineColor;
  // The click handler keeps these two pointers. Both belong to the switch or its child, so they
  // last as long as the switch does.
  auto* image = toggle->gameObject().GetComponent<platform::Image>();
  auto* label = caption->gameObject().GetComponent<ui::TextLocalization>();
  toggle->onClick.Subscribe([spawner, image, label] {
    // The switch is not a child of the spawner, so it can still be clicked after the spawner is
    // gone.
    if (spawner->IsDestroyed()) return;
    spawner->OnToggleLock();
    // Read after OnToggleLock, so picture and caption show the new state: locked gives the off
    // picture and text 1400113.
    image->sprite = spawner->IsLocked ? L::ToggleOffSprite : L::ToggleOnSprite;
    label->ID = spawner->IsLocked ? L::ToggleOffText : L::ToggleOnText;
    label->SetLocalization(label->ID);
  });
  return spawner;
}

}  // namespace

// The order matters: templates, then the group with its fields, then the start view, and last the
// HUD pieces. Returns the group; the other objects stay in the scene.
board::CatObjectGroup* BuildBoard(platform::Scene& scene, UiBuilder& ui, platform::GameObject* hud) {
  RegisterTemplates();
  scene.CreateObject("AllCatSprite")->AddComponent<board::AllCatSprite>();

  auto* root = scene.CreateObject("Board");
  auto* group = root->AddComponent<board::CatObjectGroup>();
  group->MainCamera = &scene.mainCamera();
  group->ThisTransform = root;
  // Slot t must hold the stand of type t, as the template's number picks its art.
  for (int t = 0; t < 9; ++t)
    group->CatStandPrefab[static_cast<std::size_t>(t)] =
        platform::Templates::Get("Prefabs/CatStand_" + std::to_string(t));
  group->BoxPrefab = platform::Templates::Get("Prefabs/Box");
  group->CatPrefab = platform::Templates::Get("Prefabs/Cat");
  group->BoardSpriteRenderer = Sprite(scene, root, "BoardSprite", "board", "Board", L::BoardStartSize, {0, 0, 0});
  group->BoardSpriteRenderer->sliced = true;
  group->BoardSpriteRenderer->sortingOrder = L::BoardSortingOrder;
  group->BoardTransform = &group->BoardSpriteRenderer->gameObject();
  // Needs ThisTransform, BoardTransform and BoardSpriteRenderer, so it comes after all three are
  // set.
  PlaceStartView(scene.mainCamera(), *group);

  // Playing without dragging: the highlight's ring follows the stand it is on.
  auto* cursorRoot = scene.CreateObject("BoardCursor");
  auto* cursor = cursorRoot->AddComponent<board::BoardCursor>();
  // Hangs on the cursor's own root, not on the board, so moving the group does not carry the ring
  // along. It stays hidden until it is activated.
  cursor->Ring = Sprite(scene, cursorRoot, "Ring", "stand_cursor", "Stand", L::CursorRingSize, {0, 0, 0});
  cursor->Ring->gameObject().SetActive(false);

  // A null HUD gets a canvas of its own. This is settled before BoardArea captures the pointer;
  // that lambda also holds the scene by reference, so both must outlive its use. It measures the
  // room afresh at each call.
  if (!hud) hud = ui.Canvas("HUD", 0);
  BuildSpawner(ui, hud);
  // The board stands in the room the HUD leaves, under the balloon's lane.
  group->BoardArea = [hud, &scene] { return BoardSpace::Of(scene, hud).board; };
  return group;
}

}  // namespace app
