/*
 * Maps each type of prologue pop to the bundle, body and explosion that it borrows from the
 * playfield.
 */
#pragma once

#include "playfield/pops/PopCodes.h"
#include "story/prologue/TutorialPopcorn.h"

namespace brisquel {

inline constexpr char kPrologueFuseBundle[] = "gameplay_powers_PP1";

// The playfield's assets that a kind of prologue pop borrows.
struct PopKind {
  const char* bundle;
  const char* body;
  const char* explosion;
};

inline const PopKind& KindOf(TutorialPopcorn::TutorialPopType popType) {
  static constexpr PopKind kKinds[] = {
      {kFuelPopsBundle, "ClassicPop", "ClassicPopExplosion"},
      {kFuelPopsBundle, "CommonPop", "CommonPopExplosion"},
      {kMalusPopsBundle, "MalusPopThorn", "ThornExplosion"},
      {kPrologueFuseBundle, "PP1", "PP1Explosion"},
  };
  // The enum's value is the index, so the rows have to follow the order of TutorialPopType, and a
  // new type needs a row of its own. The table is static, so the returned reference stays valid.
  return kKinds[static_cast<int>(popType)];
}

}  // namespace brisquel
