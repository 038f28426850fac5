/*
 * Prices a win and decides what it unlocks, with no state of its own: the settings and the
 * player's bonuses come in with the win. A first clear pays fixed XP, Golives and Embers, while a
 * replay pays no Embers and scales the rest by difficulty, boosts and bonuses. Essences are scaled
 * in both cases.
 */
#include "rules/LevelRewards.h"

#include <algorithm>

#include "rules/Currencies.h"
#include "rules/PercentBonus.h"
#include "rules/Worlds.h"

namespace brisquel::rules {
namespace {

constexpr int kTopPointsPerPop = 400;
// What the first thirty pops of a streak score less than that.
constexpr int kStreakBuildUp = 6000;
constexpr double kSilverShare = 0.75;

constexpr int kHardest = kDifficulties - 1;
constexpr int kFirstClearXp = 500;
constexpr int kFirstClearGolives = 1000;
constexpr int kFirstClearEmbers = 30;
constexpr int kHardestFirstClearEmbers = 40;
constexpr int kActEmbersFactor = 10;
constexpr int kReplayXp = 100;
constexpr int kBoostedReplayXp = 110;
constexpr float kBoostFactor = 1.3f;
constexpr int kContinueEmbers = 200;
constexpr int kLuckSteps = 5;
constexpr char kPlainestLunchbox[] = "LB1";

bool HasBoost(const LevelWin& win, std::string_view boost) {
  return std::ranges::find(win.boosts, boost) != win.boosts.end();
}

// Rounds after the boost and again after the bonus, so the order matters: base 1000, factor 1.5,
// boosted, with 10 percent gives 1500, 1950, 2145.
int Raised(const LevelWin& win, const char* currency, int base, const char* boost) {
  float amount = win.difficultyFactor * static_cast<float>(base);
  if (HasBoost(win, boost)) amount = static_cast<float>(RoundHalfToEven(amount * kBoostFactor));
  return WithPercentBonus(amount, win.bonusPercent(currency));
}

int ReplayXp(const LevelWin& win) {
  int xp = HasBoost(win, currency::kXpBoost) ? kBoostedReplayXp : kReplayXp;
  // The factor is rounded first, so 2.5 doubles the XP.
  if (win.level.difficulty == kHardest) xp *= RoundHalfToEven(win.difficultyFactor);
  return WithPercentBonus(static_cast<float>(xp), win.bonusPercent(currency::kXp));
}

int FirstClearEmbers(LevelId level) {
  const int embers = level.difficulty == kHardest ? kHardestFirstClearEmbers : kFirstClearEmbers;
  // The last level of an act pays tenfold: 300, or 400 on the hardest difficulty.
  return level.level % kLevelsPerAct == 0 ? embers * kActEmbersFactor : embers;
}

}  // namespace

int ContinuePrice(std::string_view paidIn) {
  return paidIn == currency::kEmbers ? kContinueEmbers : 1;
}

int GetLevelStars(int missedPops) {
  return std::clamp(kMaxStars - missedPops, 1, kMaxStars);
}

int GetLevelEmblem(int score, int popsCount) {
  // For 100 pops the target is 34,000, so 25,500 earns 2 and 34,000 earns 3.
  const int target = popsCount * kTopPointsPerPop - kStreakBuildUp;
  if (score >= target) return 3;
  return score < static_cast<int>(target * kSilverShare) ? 1 : 2;
}

std::vector<LevelId> LevelsOpenedBy(LevelId cleared) {
  const auto [world, difficulty, level] = cleared;
  if (level < kLevelsPerWorld) return {{world, difficulty, level + 1}};
  std::vector<LevelId> opened;
  // World 1 finished on difficulty 0 opens two levels; a world finished on the hardest opens none.
  if (difficulty < kHardest) opened.push_back({world, difficulty + 1, 1});
  if (difficulty == 0 && world < kWorlds) opened.push_back({world + 1, 0, 1});
  return opened;
}

int NextLuckStep(int step) {
  return step % kLuckSteps + 1;
}

bool IsBoostConsumed(std::string_view boost, bool levelCleared) {
  // The Essences boost is spent on a first clear too, because GetWinRewards applies it there.
  return levelCleared || boost == currency::kExtraLife || boost == currency::kEssencesBoost;
}

bool IsWorthSwapping(std::string_view lunchbox) {
  return lunchbox != kPlainestLunchbox;
}

WinRewards GetWinRewards(const LevelWin& win) {
  // Runs for first clears and replays alike, so bonusPercent must hold a function.
  const int essences = Raised(win, currency::kEssences, win.essences, currency::kEssencesBoost);
  if (win.firstClear) {
    return {.xp = kFirstClearXp,
            .embers = FirstClearEmbers(win.level),
            .golives = kFirstClearGolives * (win.level.difficulty + 1),
            .essences = essences};
  }
  return {.xp = ReplayXp(win),
          .golives = Raised(win, currency::kGolives, win.worldGolives, currency::kGolivesBoost),
          .essences = essences};
}

}  // namespace brisquel::rules
