/*
 * Pairs a scene load with a sound that is started first. Both directions load alike and differ
 * only in the sound and its volume.
 */
#include "core/navigation/SceneChange.h"

#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"

namespace brisquel {
namespace {

constexpr char kSoundsBundle[] = "ui_sfx_generic";
constexpr float kBackVolume = 0.6f;

}  // namespace

void SceneChange::Forward(std::string_view scene) {
  PlayForwardSound();
  GameManagerScript::LoadScene(scene);
}

void SceneChange::Back(std::string_view scene) {
  MusicManager::PlayBundleEffect(kSoundsBundle, "BackButtonSFX", kBackVolume);
  GameManagerScript::LoadScene(scene);
}

void SceneChange::PlayForwardSound() {
  // Callable without a load, for a button that loads later.
  MusicManager::PlayBundleEffect(kSoundsBundle, "LoadSceneSFX");
}

}  // namespace brisquel
