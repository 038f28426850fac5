/*
 * Brings up one run of the game on top of the engine: components and platform first, then the core
 * services, then the first scene. StartCoreServices configures Platform::Accounts(), so the
 * platform has to be installed before it.
 */
#include "app/Game.h"

#include "app/AppComponents.h"
#include "core/CoreServices.h"
#include "engine/audio/Audio.h"
#include "engine/base/Shared.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopPlatform.h"

namespace brisquel {
namespace {

constexpr std::string_view kFirstScene = "Intro";
constexpr std::string_view kAnalyticsPrivacyLink = "analyticsPrivacy";

}  // namespace

Game::Game(const GameOptions& options)
    : Engine({.dataFolder = options.dataFolder,
              .shippedBundleFolders = {PackedContent() / "shipped"},
              .clock = options.clock,
              .seed = options.seed}) {
  if (options.usesDesktop) Audio::OpenDevice();
  RegisterGameComponents(Shared<ComponentRegistry>());
  // The link comes from the options because Shared<Settings>() is filled only by
  // StartCoreServices, further down. Without such a link the address is empty.
  InstallDesktopPlatform(
      {.opensBrowser = options.usesDesktop, .analyticsPrivacyUrl = options.settings.Link(kAnalyticsPrivacyLink)});
  StartCoreServices(options.settings);
  Scenes::Load(kFirstScene);
}

std::filesystem::path Game::PackedContent() {
  return ProgramFolder() / "content";
}

}  // namespace brisquel
