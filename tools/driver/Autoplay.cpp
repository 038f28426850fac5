/*
 * Starts levels and plays them with a seeded bot that taps where a person would. Autoplay first
 * gets past story and help pages, then lets a Player act again and again until a result panel
 * shows, the caller's condition holds or patience runs out. On each act the Player notes newly
 * launched pops and decides once whether it wants each, then taps a pop, fires a power or lets a
 * step pass. All chances come from one generator, so the order of the draws is part of what a seed
 * reproduces.
 */
#include "driver/Autoplay.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "levels/adventure/LevelStart.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/MalusPopThorn.h"
#include "rules/PowerPoints.h"

namespace brisquel {

namespace {

constexpr std::string_view kResultPanels[] = {"WinGamePanel", "LoseGamePanel", "EndlessEndGamePanel"};
constexpr std::string_view kWayToPlay[] = {"SkipDialogueButton", "ClosePages", "NextPage"};
constexpr Rect kField{{-5.3f, -9.5f}, {5.3f, 9.5f}};

bool ShowsResult(const Pilot& pilot) {
  return std::ranges::any_of(kResultPanels, [&](std::string_view panel) { return pilot.IsShown(panel); });
}

bool IsThorn(const Handle<Node>& node) {
  return static_cast<bool>(node->TryGet<MalusPopThorn>());
}

// A tap lands in the next frame.
Vec2 AimAt(const PopcornBase& pop) {
  const Handle<Body> body = pop.GetNode()->FindAbove<Body>();
  // Leads a moving pop by one frame: at 6 units per second and 1/60 s, by 0.1 units. A pop without
  // a body is aimed at where it is.
  return pop.GetNode()->WorldPosition() + (body ? body->Velocity() * Time::Delta() : Vec2{});
}

class Player {
 public:
  Player(Pilot& pilot, const Bot& bot) : _pilot(pilot), _bot(bot), _random(bot.seed) {}

  void Act() {
    Look();
    // The order matters: a power is tried only if no pop was tapped, and a step is taken only if
    // nothing was, so that time goes on.
    if (Time::RealNow() < _nextTap || !PlayfieldController::Current().IsPlaying() || !(TapPop() || FirePower())) {
      return _pilot.Step();
    }
    // Counted from after the tap, less two frames: 8 taps per second at 60 frames give 0.125 -
    // 0.033, about 0.092 s.
    _nextTap = Time::RealNow() + 1 / _bot.tapsPerSecond - 2 * kFrameSeconds;
  }

 private:
  struct Sighting {
    Handle<PopcornBase> pop;
    double time;
    bool wanted;
  };

  bool Draw(float chance) { return std::bernoulli_distribution(chance)(_random); }

  void Look() {
    // Pops that are gone or inactive are forgotten first, so one that comes back is a new
    // sighting, with a new draw and reaction time.
    std::erase_if(_seen, [](const Sighting& seen) { return !seen.pop || !seen.pop->GetNode()->IsActive(); });
    for (const Handle<PopcornBase>& pop : PopcornBase::Launched()) {
      if (!kField.Contains(AimAt(*pop)) || std::ranges::count(_seen, pop, &Sighting::pop) > 0) continue;
      // Drawn once and kept, since a draw on every look would soon make any pop wanted. A
      // missChance of 0.1 makes 9 pops in 10 wanted.
      _seen.push_back({pop, Time::RealNow(), Draw(IsThorn(pop->GetNode()) ? _bot.thornChance : 1 - _bot.missChance)});
    }
  }

  // One tap bursts all that lies under it.
  bool IsClear(Vec2 point) const {
    constexpr float kThornTravel = 0.45f;
    const auto isUnwantedThorn = [this](const Handle<Collider>& collider) {
      const auto seen = std::ranges::find(_seen, collider->GetNode()->TryGet<PopcornBase>(), &Sighting::pop);
      // A thorn not yet noted counts as unwanted, so a tap near it is held back too.
      return IsThorn(collider->GetNode()) && (seen == _seen.end() || !seen->wanted);
    };
    // A control at the point would stand in the tap's way, so such a point is not clear.
    return kField.Contains(point) && !Pointer::ControlAt(point) &&
           std::ranges::none_of(Physics::OverlapCircle(point, kThornTravel), isUnwantedThorn);
  }

  bool TapPop() {
    // Sightings are kept in the order they were made, so the pop seen longest is tapped first.
    const auto target = std::ranges::find_if(_seen, [this](const Sighting& seen) {
      return seen.wanted && Time::RealNow() - seen.time >= _bot.reactionTime && seen.pop->IsTappable() &&
             IsClear(AimAt(*seen.pop));
    });
    if (target == _seen.end()) return false;
    _pilot.TapAt(AimAt(*target->pop) * kCanvasUnitsPerWorldUnit);
    return true;
  }

  bool FirePower() {
    if (Time::RealNow() < _nextPowerDraw) return false;
    // Set before the draws, so that a second without luck also counts, and the chance is per
    // second and not per step.
    _nextPowerDraw = Time::RealNow() + 1;
    for (int slot = 0; slot < rules::kTeamSize; ++slot) {
      const std::string button = fmt::format("PowerButton{}", slot);
      // The draw comes before the look at the button, so it uses up a random number even for a
      // button that cannot be tapped.
      if (!Draw(_bot.powerChance) || !_pilot.CanTap(button)) continue;
      _pilot.TapAt(_pilot.Find(button)->WorldPosition() * kCanvasUnitsPerWorldUnit);
      return true;
    }
    return false;
  }

  Pilot& _pilot;
  // Not a copy: the Bot must outlive the player.
  const Bot& _bot;
  std::mt19937 _random;
  std::vector<Sighting> _seen;
  double _nextTap = 0;
  double _nextPowerDraw = 0;
};

}  // namespace

std::string DescribePops() {
  std::string list;
  for (const Handle<PopcornBase>& pop : PopcornBase::Launched()) {
    const Vec2 point = pop->GetNode()->WorldPosition();
    if (!kField.Contains(point) || !pop->IsTappable()) continue;
    const Vec2 canvas = point * kCanvasUnitsPerWorldUnit;
    list += fmt::format(" pop {} at {:.0f} {:.0f}{}\n", pop->GetNode()->Name(), canvas.x, canvas.y,
                        IsThorn(pop->GetNode()) ? " (thorn)" : "");
  }
  return list;
}

void StartLevel(Pilot& pilot, rules::LevelId level) {
  // Turns empty when the old scene goes. Without it, starting a level from within a level would
  // look finished at once, as the scene's name is the same.
  const Handle<Node> oldCanvas = pilot.Find("MainCanvas");
  // The map would offer a refill instead; a start without energy is refused by the server.
  const auto noEnergy = std::make_shared<bool>(false);
  LevelStart::SyncEnergy(EndCallback(kNoScreen, [level, noEnergy] {
    if (LevelStart::ServerHasEnergy()) return LevelStart::Request(level, EndCallback(kNoScreen, [] {}));
    *noEnergy = true;
  }));
  pilot.WaitUntil([&] { return *noEnergy || (!oldCanvas && Scenes::Current() == LevelStart::kScene); }, "the level");
  if (*noEnergy) pilot.Fail("no energy to start the level");
}

void WaitForPlay(Pilot& pilot) {
  const auto hasBegun = [&] {
    return pilot.IsShown("HUDPanel") && !pilot.IsShown("LoadingScreen") && PlayfieldController::Current().IsPlaying();
  };
  const auto nextButton = [&] {
    return std::ranges::find_if(kWayToPlay, [&](std::string_view button) { return pilot.CanTap(button); });
  };
  // A continued level with no pops left is won as its countdown ends.
  const auto isOver = [&] { return hasBegun() || pilot.IsShown("WinPopup"); };
  while (true) {
    pilot.WaitUntil([&] { return isOver() || nextButton() != std::end(kWayToPlay); }, "play to begin");
    // Asked again because the wait also ends on a button; once play has begun no button is tapped.
    if (isOver()) return;
    pilot.Tap(*nextButton());
  }
}

void Autoplay(Pilot& pilot, const Bot& bot) {
  WaitForPlay(pilot);
  Player player(pilot, bot);
  // The patience starts here, so story pages and the countdown do not use it up.
  const double deadline = Time::RealNow() + bot.patience;
  while (!ShowsResult(pilot) && !(bot.until && bot.until())) {
    if (Time::RealNow() > deadline) pilot.Fail("the play does not end");
    player.Act();
  }
}

}  // namespace brisquel
