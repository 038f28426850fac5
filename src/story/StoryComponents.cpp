/*
 * Registers the controllers of the prologue and of the guided tour, so that scenes can create
 * them.
 */
#include "story/StoryComponents.h"

#include "story/prologue/TutorialPrologueController.h"
#include "story/tour/TutorialMenuController.h"

namespace brisquel {

void RegisterStoryComponents(ComponentRegistry& registry) {
  registry.Add<TutorialPrologueController>();
  registry.Add<TutorialMenuController>();
}

}  // namespace brisquel
