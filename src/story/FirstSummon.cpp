/*
 * Checks, stores and grants the rewards of the first summon, and reads them back when the tutorial
 * is resumed. Apply takes the server's reply and leaves a copy of it in the save under one state
 * key. LoadRewards rebuilds the list from that copy without granting, and PowerFound picks out the
 * power that the tour needs.
 */
#include "story/FirstSummon.h"

#include <algorithm>

#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "rules/Summons.h"
#include "story/Tutorial.h"

namespace brisquel::first_summon {
namespace {

constexpr char kStateKey[] = "tutorial.temp.state";
constexpr char kResult[] = "crackleResult";
constexpr char kPowerFound[] = "cracklePowerFound";

// A draw that cannot be granted leaves its slot empty, and the others still count.
std::vector<CrackleDraw> ReadDraws(const Json& list) {
  // The check comes before any draw is read. It also lets LastCode take the last element without a
  // range check of its own.
  if (!list.IsArray() || list.Size() != rules::kMultiSummonRewards) throw Error("not a first summon: {}", list.Dump());
  std::vector<CrackleDraw> draws;
  for (const Json& element : list.Items()) {
    try {
      draws.push_back(CrackleDraw::Read(element));
    } catch (const Error& error) {
      Log::Warning(fmt::format("an empty slot in the first summon: {}", error.what()));
    }
  }
  return draws;
}

// The tenth reward's code, whatever its type; empty when it has none.
Json LastCode(const Json& list) {
  // The code is not checked against the powers here; PowerFound does that when it reads it back.
  const auto code = list.At(rules::kMultiSummonRewards - 1).Find("RewardCode");
  return code && !code->IsObject() && !code->IsArray() ? Json(code->Text()) : Json("");
}

// Null when the state is absent or damaged, or lacks it.
Json LoadMember(std::string_view name) {
  const auto state = Json::TryParse(GameSaveManager::LoadValueFromFile(kStateKey, ""));
  return state && state->IsObject() ? state->Find(name).value_or(Json()) : Json();
}

CrackleReward Grant(const CrackleDraw& draw) {
  if (!draw.isPower) {
    GameManagerScript::UpdateCurrency(draw.code, draw.value);
    return CrackleReward::Item(draw);
  }
  // Built before the PP are added, so that it shows the power as it was before this draw. If the
  // same power is drawn twice, the second reward already counts the first.
  const CrackleReward reward = CrackleReward::Power(draw, save::LoadPower(draw.code));
  GameSaveManager::AddToKey(keys::kPowerPp(draw.code), draw.value);
  return reward;
}

CrackleReward Recall(const CrackleDraw& draw) {
  if (!draw.isPower) return CrackleReward::Item(draw);
  // The save already includes the granted PP by now, so a blank power stands in for the one held
  // before the summon.
  CrackleReward reward = CrackleReward::Power(draw, save::Power{});
  reward._rewardPowerRarity = rules::kRaritySp;
  return reward;
}

}  // namespace

std::vector<CrackleReward> Apply(const Json& reply) {
  // Read first, because it throws on a bad reply and nothing has been saved yet.
  const std::vector<CrackleDraw> draws = ReadDraws(reply);
  GameSaveManager::SaveJson(kStateKey, Json::Object({{kResult, reply}, {kPowerFound, LastCode(reply)}}));
  tutorial::SaveStep(tutorial::kSummoned);
  // The reply and the step reach the file together and before the grants, so a restart from here
  // on finds the summon already made.
  GameSaveManager::SyncFile();

  std::vector<CrackleReward> rewards;
  for (const CrackleDraw& draw : draws) rewards.push_back(Grant(draw));
  GameSaveManager::SyncFile();
  return rewards;
}

std::optional<std::vector<CrackleReward>> LoadRewards() {
  std::vector<CrackleDraw> draws;
  try {
    draws = ReadDraws(LoadMember(kResult));
  } catch (const Error&) {
    // An absent or damaged state arrives as null, fails the list check and ends here.
    return std::nullopt;
  }
  std::vector<CrackleReward> rewards;
  for (const CrackleDraw& draw : draws) rewards.push_back(Recall(draw));
  return rewards;
}

std::string PowerFound() {
  const std::vector<std::string> powers = GeneralInfo::Table("powers").Keys();
  const Json stored = LoadMember(kPowerFound);
  // The stored code counts only if it is in the powers table, so a currency in the tenth slot
  // leads to the search below.
  if (std::ranges::any_of(powers, [&stored](const std::string& code) { return stored == Json(code); })) {
    return stored.Text();
  }

  std::string found;
  for (const std::string& code : powers) {
    // There is no break, so the last match in the table's order wins. With no match the result is
    // empty.
    if (save::LoadPower(code).pp > 0) found = code;
  }
  GameSaveManager::SaveKeyToFileAndSync(kStateKey, Json::Object({{kPowerFound, found}}).Dump());
  return found;
}

}  // namespace brisquel::first_summon
