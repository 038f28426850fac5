#pragma once

// The codes of everything a player can hold. Names and descriptions are in content/tables.
namespace brisquel::rules::currency {

inline constexpr char kEmbers[] = "C01";
inline constexpr char kGolives[] = "C02";
inline constexpr char kEssences[] = "C03";
inline constexpr char kSilver[] = "C04";
inline constexpr char kGold[] = "C05";
inline constexpr char kCrystal[] = "C06";

inline constexpr char kEnergyRefill[] = "C07";
inline constexpr char kLesserSummonBoost[] = "C08";
inline constexpr char kHolk[] = "C09";
inline constexpr char kGolivesBoost[] = "C10";
inline constexpr char kXpBoost[] = "C11";
inline constexpr char kExtraLife[] = "C12";
inline constexpr char kSkipTicket[] = "C13";
inline constexpr char kHardSkipTicket[] = "C14";
inline constexpr char kEndlessTicket[] = "C15";
inline constexpr char kSmallEssenceChest[] = "C16";
inline constexpr char kMediumEssenceChest[] = "C17";
inline constexpr char kLargeEssenceChest[] = "C18";
inline constexpr char kClass2Scroll[] = "C19";
inline constexpr char kClass3Scroll[] = "C20";
inline constexpr char kEssencesBoost[] = "C21";
inline constexpr char kSpInfusion[] = "C22";
inline constexpr char kOpInfusion[] = "C23";
inline constexpr char kReplacementScroll[] = "C24";
inline constexpr char kContinueCoin[] = "C25";
inline constexpr char kSeasonalHoney[] = "IS1";

// Not held in the wallet, but it takes a percent bonus as Golives and Essences do.
inline constexpr char kXp[] = "XP";

}  // namespace brisquel::rules::currency
