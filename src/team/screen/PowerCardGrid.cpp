/*
 * Builds a card for each power, lays the cards out in rows of three and answers questions about
 * them by searching the list. Each card is initialised before the layout, because the order
 * depends on which are unlocked.
 */
#include "team/screen/PowerCardGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"

namespace brisquel {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kFirstPlace{-341, -206};
constexpr Vec2 kStep{341, -437};

bool ComesBefore(const Handle<MyTeamPowerButton>& a, const Handle<MyTeamPowerButton>& b) {
  if (a->IsUnlocked() != b->IsUnlocked()) return a->IsUnlocked();
  // Codes compare as text, so PP10 comes before PP2.
  return a->GetPowerCode() < b->GetPowerCode();
}

}  // namespace

void PowerCardGrid::SetPowersArray(const Handle<Node>& panel) {
  const int totalPowers = GeneralInfo::GetTotalPowers();
  for (int number = 1; number <= totalPowers; ++number) {
    const auto node = AssetBundlesManager::Instantiate(MyTeamPowerButton::kBundle, "MyTeamPowerCard", panel);
    _cards.push_back(node->Add<MyTeamPowerButton>());
    _cards.back()->InitPower(fmt::format("PP{}", number));
  }
  OrderPowersList(panel);
}

void PowerCardGrid::OrderPowersList(const Handle<Node>& panel) const {
  // A copy is sorted, so _cards itself stays in number order.
  auto sorted = _cards;
  std::ranges::stable_sort(sorted, ComesBefore);
  for (int place = 0; place < Total(); ++place) {
    // Places fill a row before the next: place 4 is column 1, row 1, at (0, -643).
    sorted[place]->GetNode()->SetPosition(kFirstPlace + kStep * Vec2(place % kColumns, place / kColumns));
  }

  // The panel hangs a little below the top of what scrolls, which leaves a selected card room to grow.
  const int rows = (Total() + kColumns - 1) / kColumns;
  const auto content = panel->Parent();
  // The step down is negative, so subtracting it adds height: 437 for each row.
  content->SetSize({content->Size().x, -panel->Position().y - kStep.y * static_cast<float>(rows)});
}

void PowerCardGrid::RealodPowersList() const {
  for (const auto& card : _cards) {
    if (card->IsUnlocked()) card->RealodPowerCard();
  }
}

void PowerCardGrid::DeselectAll() const {
  for (const auto& card : _cards) card->DeselectCard();
}

Handle<MyTeamPowerButton> PowerCardGrid::Selected() const {
  const auto found = std::ranges::find_if(_cards, [](const auto& card) { return card->IsSelected(); });
  // With nothing selected the handle is empty, which IsInChangeMode() reads as false.
  return found == _cards.end() ? Handle<MyTeamPowerButton>() : *found;
}

int PowerCardGrid::Owned() const {
  return static_cast<int>(std::ranges::count_if(_cards, [](const auto& card) { return card->IsUnlocked(); }));
}

}  // namespace brisquel
