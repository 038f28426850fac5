/*
 * Shows one medal popup per call and keeps the latest in _newest, so that the next call can move
 * it aside. Warm and Show fetch through the same two helpers, so the names warmed are those that
 * play asks for.
 */
#include "levels/play/PopMedalPopups.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/widgets/DestroyObjectTimer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Text.h"
#include "levels/play/GameplayPopups.h"

namespace brisquel {

namespace {

constexpr float kMedalSeconds = 1.5f;

Sprite MedalSprite(int pops) {
  return AssetBundlesManager::GetSprite(kPopupsBundle, fmt::format("ScoreMedal{}", pops));
}

AudioClip MedalSound(int pops) {
  return AssetBundlesManager::GetAsset<AudioClip>("gameplay_sfx_popsmedals", fmt::format("PopMedalSFX{}", pops));
}

}  // namespace

void PopMedalPopups::Warm(int pops) {
  Screen::Warm(MedalSprite(pops));
  // Taking a sound from its bundle begins to decode it.
  MedalSound(pops);
}

void PopMedalPopups::Show(int pops, int points) {
  if (_newest) {
    _newest->Get<Animator>()->Play(_animations.moveAside);
    // The timer component was added when this popup was made, so here it is fetched and set anew.
    _newest->Get<DestroyObjectTimer>()->SetTimer(kMedalSeconds);
  }
  // The handle is replaced after the older popup has been dealt with, since the lines above still
  // need it.
  _newest = AssetBundlesManager::Instantiate(kPopupsBundle, "PopsMedalPopup");
  _newest->Get<Animator>()->Play(_animations.enter);
  _newest->Child<Image>("Medal")->SetSprite(MedalSprite(pops));
  _newest->Child<Text>("Points")->SetText(std::to_string(points));
  _newest->Add<DestroyObjectTimer>()->SetTimer(kMedalSeconds);
  MusicManager::PlayEffect(MedalSound(pops));
}

}  // namespace brisquel
