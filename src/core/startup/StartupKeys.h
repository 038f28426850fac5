#pragma once

// The flags by which one start knows where the last one stopped.
namespace brisquel::keys {

inline constexpr char kLegalAccepted[] = "user.legal.accepted";
inline constexpr char kStartImportDone[] = "user.startImportDone";
// Raised by the date change, until the player's tables have been imported again.
inline constexpr char kForcePlayerDataImport[] = "settings.forcePlayerDataImport";

}  // namespace brisquel::keys
