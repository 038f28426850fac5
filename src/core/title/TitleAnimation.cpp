/*
 * Plays the title as a table of timed beats. PlayTitleAnimation loads the bundle, warms the
 * template and lets a frame pass before it builds the title and starts the sound effect. It then
 * walks kBeats in order, and its caller resumes after the last hold.
 */
#include "core/title/TitleAnimation.h"

#include <vector>

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/render/Screen.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "intro_ui_anim";

// Each piece brings its own entrance when it is shown.
struct Beat {
  // Seconds to wait after this beat's changes, before the next beat.
  float hold;
  std::vector<const char*> shown = {};
  std::vector<const char*> hidden = {};
  bool startsMusic = false;
};

// The holds add up to about 2.09 seconds. The music comes in with "Impact", after the five holds
// before it: 0.35 + 0.034 + 0.067 + 0.2 + 0.1833 = 0.8343 seconds.
const Beat kBeats[] = {
    {.hold = 0.35f},
    {.hold = 0.034f, .shown = {"BerryPop"}},
    {.hold = 0.067f, .shown = {"IcePop"}},
    {.hold = 0.2f, .shown = {"CornPop"}},
    {.hold = 0.1833f, .shown = {"BucketGlow", "Logo", "SteamLeft", "SteamRight"}},
    {.hold = 0.067f, .shown = {"Impact"}, .startsMusic = true},
    {.hold = 0.167f,
     .shown = {"CheeringPop", "Flash", "Confetti", "Shroomy", "Poppy", "Hero", "Meadow", "CloudLeft", "CloudRight"},
     .hidden = {"SteamLeft", "SteamRight"}},
    {.hold = 0.167f, .shown = {"Rays", "Motes"}},
    {.hold = 0.35f, .shown = {"LogoTwinkle"}},
    {.hold = 0.5f, .shown = {"Tagline"}},
};

}  // namespace

Routine PlayTitleAnimation(Handle<Node> parent) {
  co_await AssetBundlesManager::LoadAssetBundleAsync(kBundle);
  const auto source = AssetBundlesManager::GetAsset<Template>(kBundle, "IntroAnim");
  const auto music = AssetBundlesManager::GetAsset<AudioClip>(kBundle, "IntroLoop");
  // Decoding in the middle of the animation would put it out of step with its sound.
  Screen::Warm(source);
  co_await NextFrame();

  const auto title = source.Instantiate(parent);
  MusicManager::PlayBundleEffect(kBundle, "IntroSFX");
  for (const Beat& beat : kBeats) {
    if (beat.startsMusic) MusicManager::PlayMusic("IntroSoundtrack", music);
    // There is no wait between hiding and showing, so "SteamLeft" and "SteamRight" go in the same
    // frame in which the cheering pieces appear.
    for (const char* piece : beat.hidden) title->Child(piece)->Hide();
    for (const char* piece : beat.shown) title->Child(piece)->Show();
    co_await Seconds(beat.hold);
  }
}

}  // namespace brisquel
