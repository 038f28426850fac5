/*
 * Registers the playfield's components, from the pool and the powers to the shooters and level
 * effects, so that scene data can refer to them. Most pop behaviours are absent, because
 * PopcornGameplayPool attaches them to its templates by type.
 */
#include "playfield/PlayfieldComponents.h"

#include "playfield/PopcornGameplayPool.h"
#include "playfield/effects/InvertedGravityEffect.h"
#include "playfield/effects/SpeedGauge.h"
#include "playfield/effects/UnderwaterBubble.h"
#include "playfield/effects/W1Effect.h"
#include "playfield/effects/W2Effect.h"
#include "playfield/effects/W3Effect.h"
#include "playfield/effects/WaterfallEffect.h"
#include "playfield/pops/PopChest.h"
#include "playfield/pops/PopsCollector.h"
#include "playfield/powers/GameplayPowerButton.h"
#include "playfield/powers/GameplayPowersManager.h"
#include "playfield/prototypes/ArmorPopTEST.h"
#include "playfield/prototypes/ShooterTEST.h"
#include "playfield/shooters/PopcornShooterBalloonsLevel.h"
#include "playfield/shooters/PopcornShooterClassicLevel.h"
#include "playfield/shooters/PopcornShooterClonationLevel.h"
#include "playfield/shooters/PopcornShooterInvertedGravityLevel.h"
#include "playfield/shooters/PopcornShooterLimitsRemovalLevel.h"
#include "playfield/shooters/PopcornShooterUnderwaterLevel.h"
#include "playfield/shooters/PopcornShooterWaterfallLevel.h"

namespace brisquel {

void RegisterPlayfieldComponents(ComponentRegistry& registry) {
  registry.Add<PopcornGameplayPool>();
  registry.Add<PopsCollector>();
  registry.Add<PopChest>();
  registry.Add<GameplayPowersManager>();
  registry.Add<GameplayPowerButton>();
  // This type has no header of its own name above; it comes in with one of the others.
  registry.Add<PowerCooldownTimer>();
  registry.Add<PopcornShooterClassicLevel>();
  registry.Add<PopcornShooterBalloonsLevel>();
  registry.Add<PopcornShooterInvertedGravityLevel>();
  registry.Add<PopcornShooterLimitsRemovalLevel>();
  registry.Add<PopcornShooterWaterfallLevel>();
  registry.Add<PopcornShooterClonationLevel>();
  registry.Add<PopcornShooterUnderwaterLevel>();
  // CreateLevelEffect adds a component named after the level type with "Effect" at the end, so
  // renaming an effect class here can break that lookup.
  registry.Add<W1Effect>();
  registry.Add<W2Effect>();
  registry.Add<W3Effect>();
  registry.Add<InvertedGravityEffect>();
  registry.Add<WaterfallEffect>();
  registry.Add<SpeedGauge>();
  registry.Add<UnderwaterBubble>();
  // The strings are the names by which the methods are called. The compiler checks the method
  // pointers but not the strings, so renaming a string also means changing whatever calls it.
  // ArmorPopTEST binds the same two names to its own methods.
  registry.Add<PopcornTEST>().Call("CornHitted", &PopcornTEST::CornHitted).Call("CornPopped", &PopcornTEST::CornPopped);
  registry.Add<ArmorPopTEST>()
      .Call("CornHitted", &ArmorPopTEST::CornHitted)
      .Call("CornPopped", &ArmorPopTEST::CornPopped);
  registry.Add<CollectorTEST>();
  registry.Add<ShooterTEST>();
}

}  // namespace brisquel
