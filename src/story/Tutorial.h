#pragma once

#include <string>

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

// What the prologue and the guided tour share.
namespace brisquel::tutorial {

inline constexpr char kBundle[] = "intro_ui_tutorial";

// The points from which a restart resumes. The server keeps them too.
enum Step { kStarted, kSummoned, kNamed, kEvolved };

// The caller syncs.
inline void SaveStep(Step step) {
  GameSaveManager::SaveKeyToFile(keys::kTutorialStep, step);
}

inline std::string DialogueCode(int number) {
  return "tutDial." + std::to_string(number);
}

}  // namespace brisquel::tutorial
