/*
 * Reads the player's profile from single keys, each with a fallback for a save that lacks it, such
 * as level 1 or 3 lives. Of these values only the claimed steps are written here.
 */
#include "data/save/Profile.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel::save {

namespace {

constexpr int kStartingLives = 3;

}  // namespace

std::string PublicId() {
  return GameSaveManager::LoadValueFromFile(keys::kPublicId, "P000001");
}

std::string PlayerName() {
  return GameSaveManager::LoadValueFromFile(keys::kPlayerName, "Alpha Tester");
}

int PlayerLevel() {
  return GameSaveManager::LoadValueFromFile(keys::kPlayerLevel, 1);
}

int Lives() {
  return GameSaveManager::LoadValueFromFile(keys::kLives, kStartingLives);
}

int TutorialStep() {
  return GameSaveManager::LoadValueFromFile(keys::kTutorialStep, 0);
}

int ClaimedSteps(std::string_view ladder) {
  return GameSaveManager::LoadValueFromFile(keys::kClaimedSteps(ladder), 0);
}

// Stores the new count itself and adds nothing: after the third gift the caller passes 3.
void SetClaimedSteps(std::string_view ladder, int steps) {
  GameSaveManager::SaveKeyToFile(keys::kClaimedSteps(ladder), steps);
}

}  // namespace brisquel::save
