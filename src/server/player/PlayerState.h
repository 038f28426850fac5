#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "rules/Energy.h"
#include "rules/Experience.h"
#include "rules/PowerPoints.h"
#include "server/player/AdventureState.h"
#include "server/player/HomeState.h"
#include "server/player/RecentRequests.h"
#include "server/player/ShopState.h"

namespace brisquel::server {

struct Status {
  std::string name = "Player";
  rules::Experience experience;
  int lives = 3;
  int lunchboxSlots = 3;
  int totalLogins = 0;
  int64_t nextDateChange = 0;
};

// Avatars or classic skins.
struct Collection {
  bool Owns(const std::string& code) const;

  std::vector<std::string> owned;
  std::string selected;
};

struct Power {
  int stars = 0;
  int powerClass = 1;
  int pp = 0;
};

enum TutorialStep { kTutorialStarted, kTutorialSummoned, kTutorialNamed, kTutorialFinished };

// The last request that changed the player, if its endpoint is repeatable.
struct LastClaim {
  std::string request;
  std::string reply;
};

// All that the server keeps of a player. Dates are Unix seconds, and a code that a map lacks has its default value.
// A new field must also be named in store/PlayerCodec.cpp, which does not compile until it is.
struct PlayerState {
  Status status;
  TutorialStep tutorialStep = kTutorialStarted;
  std::map<std::string, int> wallet;
  Collection avatars;
  Collection skins;
  std::map<std::string, Power> powers;
  std::array<std::string, rules::kTeamSize> team;

  rules::Energy energy;
  int embersRefreshesLeft = rules::kDailyEmbersRefreshes;
  Adventure adventure;
  Endless endless;
  GameplayStats stats;
  std::map<std::string, int> decorations;
  std::map<std::string, PopCount> pops;

  std::map<std::string, int> dailies;       // Uses left today.
  std::map<std::string, int> claimedSteps;  // Of each ladder of gifts.
  std::map<std::string, LoginBonus> loginBonuses;
  DailyTask dailyTask;
  Lunchboxes lunchboxes;
  std::vector<Mail> mails;

  Capsules capsules;
  Merchants merchants;
  Supply supply;
  Crackle crackle;

  LastClaim lastClaim;
  std::vector<RecentRequest> recentRequests;
};

}  // namespace brisquel::server
