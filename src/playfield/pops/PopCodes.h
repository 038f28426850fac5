#pragma once

namespace brisquel {

// Codes of the pop registry. A showcase pop's is its rarity's name, and a power pop's is the power's code.
namespace pop_code {
inline constexpr char kClassic[] = "Classic";
inline constexpr char kBalloon[] = "BalloonPop";
inline constexpr char kArmoredLight[] = "ArmoredPopLight";
inline constexpr char kArmoredHeavy[] = "ArmoredPopHeavy";
inline constexpr char kArmoredPanzer[] = "ArmoredPopPanzer";
inline constexpr char kArmoredBalloonEasy[] = "ArmoredBalloonPopEasy";
inline constexpr char kArmoredBalloonNormal[] = "ArmoredBalloonPopNormal";
inline constexpr char kArmoredBalloonHard[] = "ArmoredBalloonPopHard";
inline constexpr char kThorn[] = "MalusPopThorn";
inline constexpr char kThornTrap[] = "MalusTrapThorn";
}  // namespace pop_code

inline constexpr char kFuelPopsBundle[] = "gameplay_pops_fuel";
inline constexpr char kBalloonPopsBundle[] = "gameplay_pops_balloons";
inline constexpr char kArmoredPopsBundle[] = "gameplay_pops_armored";
inline constexpr char kMalusPopsBundle[] = "gameplay_pops_malus";

}  // namespace brisquel
