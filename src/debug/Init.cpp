/*
 * Hands over to the game scene by its build index.
 */
#include "debug/Init.h"

#include "platform/SceneManager.h"

namespace debug {

void Init::Start() { platform::SceneManager::LoadScene(GameSceneIndex); }

}  // namespace debug
