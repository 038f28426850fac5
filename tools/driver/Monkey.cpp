#include "driver/Monkey.h"

#include "core/save/GameSaveManager.h"
#include "core/startup/TutorialEntry.h"
#include "data/save/SaveKeys.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

// One action in so many is of that kind.
constexpr int kBlindTapOdds = 5;
constexpr int kDragOdds = 12;
constexpr int kTypingOdds = 25;
constexpr int kHastyOdds = 3;
constexpr int kClockJumpOdds = 150;
constexpr int kResizeOdds = 1500;

constexpr float kLongestPause = 0.7f;
constexpr float kLongestJumpHours = 30;
constexpr Vec2 kWindowRange{200, 900};
// From here on it no longer restarts, which would hide a dead end.
constexpr int kSuspiciousTaps = 60;
constexpr int kMostTapsInOneScene = 3000;
constexpr std::string_view kTypedTexts[] = {"Kernel7", "0", "50", "-3", "99999999999", "<b>é</b>", "#@#"};
// Where each login bonus keeps the date from which it may be claimed again.
constexpr char kLoginDateMember[] = "nextLoginDate";
// A level that runs has told the server of its start, and of nothing since.
constexpr std::string_view kLevelScenes[] = {"Gameplay", "EndlessGameplay"};
// These would leave it with another player, or with none.
constexpr std::string_view kSparedButtons[] = {"BindGuestButton", "SignOutButton"};

}  // namespace

void Monkey::Play(int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    Act();
    if (!OneIn(kHastyOdds)) _driver.Run(Between(0, kLongestPause));
    CheckProgress();
  }
  CheckBalances();
}

void Monkey::Act() {
  if (Engine::IsQuitting() || (_tapsInScene < kSuspiciousTaps && OneIn(_restartOdds))) Restart();
  if (OneIn(kClockJumpOdds)) {
    _driver.AdvanceClock(std::chrono::minutes(static_cast<int>(Between(0, kLongestJumpHours) * 60)));
  }
  if (OneIn(kResizeOdds)) {
    const auto side = [this] { return std::round(Between(kWindowRange.x, kWindowRange.y)); };
    _driver.Shot(_driver.DataFolder() / "resized.png", {side(), side()});
  }
  if (OneIn(kTypingOdds)) _driver.Type(kTypedTexts[_random() % std::size(kTypedTexts)]);
  if (OneIn(kDragOdds)) {
    const Vec2 from = AnyPoint();
    _driver.Drag(from, AnyPoint());
  }
  if (OneIn(kBlindTapOdds) && Scenes::Current() != "OptionsMenu") return _driver.TapAt(AnyPoint());
  TapAControl();
}

// What it has seldom tapped is likelier, so that it gets into every corner.
void Monkey::TapAControl() {
  auto targets = _driver.Targets();
  std::erase_if(targets, [](const Target& target) { return std::ranges::count(kSparedButtons, target.node->Name()); });
  if (targets.empty()) return _driver.TapAt(AnyPoint());

  const auto idOf = [](const Target& target) { return Scenes::Current() + target.node->Path(); };
  std::vector<double> weights;
  for (const Target& target : targets) weights.push_back(1.0 / (1 + _timesTapped[idOf(target)]));
  const Target& chosen = targets[std::discrete_distribution(weights.begin(), weights.end())(_random)];
  ++_timesTapped[idOf(chosen)];
  _driver.TapAt(chosen.point);
}

void Monkey::Restart() {
  CheckBalances();
  if (IsCalm()) return _driver.RestartAndCompare();
  _driver.Relaunch();
}

// When a start would change nothing that the server does not know already: no new day and no login bonus is due, the
// tutorial is over, no level runs and no request is under way.
bool Monkey::IsCalm() const {
  const auto hasCome = [](const std::optional<Date>& date) { return !date || Clock::Now() > *date; };
  if (Engine::IsQuitting() || TutorialEntry::Due() != TutorialEntry::Stage::Finished) return false;
  if (std::ranges::count(kLevelScenes, Scenes::Current()) || _driver.IsShown("ConnectingPopup")) return false;
  if (hasCome(GameSaveManager::LoadDate(keys::kNextDateChange))) return false;
  const Json bonuses = GameSaveManager::LoadJson(keys::kDailyLoginBonus, Json::Object());
  return std::ranges::none_of(bonuses.Keys(), [&](const std::string& bonus) {
    return hasCome(TryParseDate(bonuses[bonus][kLoginDateMember].Text()));
  });
}

void Monkey::CheckBalances() const {
  for (const std::string& key : GameSaveManager::Keys()) {
    if (key.starts_with("currency.") && _driver.GetInt(key) < 0) _driver.Fail(key + " is negative");
  }
}

void Monkey::CheckProgress() {
  if (_scene != Scenes::Current()) {
    _scene = Scenes::Current();
    _tapsInScene = 0;
    CheckBalances();
  }
  if (++_tapsInScene > kMostTapsInOneScene) _driver.Fail("there seems to be no way out of this screen");
}

Vec2 Monkey::AnyPoint() {
  return kCanvasSize * Vec2{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};
}

}  // namespace brisquel
