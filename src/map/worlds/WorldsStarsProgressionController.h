#pragma once

#include <string>

#include "core/link/Field.h"
#include "engine/base/Json.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace brisquel {

class WorldsSelectDifficultyController;

// A bar with a gift for every twelve stars, seen two gifts at a time. On the worlds screen it counts all stars; on
// the acts screen, those of the world and difficulty in view.
class WorldsStarsProgressionController final : public Component {
 public:
  void ReloadDifficulty();
  // Claims the next gift.
  void GetReward();

 private:
  void Awake() override;
  struct Ladder {
    std::string name;
    std::string badgeGroup;
    std::string path;
    // What follows the claimed count in a request.
    Fields fields;
    int stars = 0;
    int gifts = 0;
    Json rewards;
  };

  void Start() override;
  void SetSteps() const;
  void SetStep(int slot, int step, int claimed) const;
  void GetRewardCallback(int step) const;

  Handle<Image> _rewardsBarImage;
  // The acts' screen's, which shows the gifts' badges too.
  Handle<WorldsSelectDifficultyController> _difficultySelector;
  Ladder _ladder;
};

}  // namespace brisquel
