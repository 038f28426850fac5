#pragma once

#include <array>
#include <string_view>

// What the daily rewards and the inventory's items pay.
namespace brisquel::rules {

// The Embers for each of the day's ads, in the order of watching.
inline constexpr std::array kEmbersAdPayments{10, 15, 20, 40};
inline constexpr int kEmbersAds = kEmbersAdPayments.size();

// The steps of a day's task count from 0. The step after them is the bonus for so many completed days.
inline constexpr int kDailyTaskSteps = 4;
inline constexpr int kDailyTaskBonusStep = kDailyTaskSteps;
inline constexpr int kDailyTaskBonusDays = 7;

// 0 for an item that is no Essence chest.
int EssencesIn(std::string_view itemCode);

}  // namespace brisquel::rules
