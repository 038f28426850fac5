/*
 * Keeps the section buttons in step with the scroll, and glides the scroll to a section on
 * request. Positions fall from top to bottom, so a higher section number means a smaller position.
 */
#include "shop/screen/ShopSections.h"

#include <numeric>

#include "core/assets/AssetBundlesManager.h"
#include "core/game/StatusBar.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/storage/Preferences.h"

namespace brisquel {
namespace {

// Whole scrolls a second.
constexpr float kGlideSpeed = 2;
// How far past the middle between two sections the highlight waits.
constexpr float kHighlightLag = 0.05f;
constexpr int kLastSection = 4;

}  // namespace

void ShopSections::Awake() {
  _sectionsScrollbar = Child<ScrollView>("SectionsScroll");
  _sectionsButtons = Child("SectionsButtons");
  InitScrollbar();
  // Added after InitScrollbar, because both thresholds are 0 until then and a position of 1 would
  // count as a move up.
  _sectionsScrollbar->Changed().Add(this, &ShopSections::ManageScrollbarPosition);
}

void ShopSections::InitScrollbar() {
  _currentSection = std::clamp(Preferences::GetInt(StatusBar::kShopSectionPreference), 0, kLastSection);
  // Deleted once read, so the request for a section holds for one opening only.
  Preferences::Delete(StatusBar::kShopSectionPreference);
  _sectionsScrollbar->SetNormalisedPosition(_sectionsPositions[_currentSection]);
  SetScrollParameters();
}

void ShopSections::SetScrollParameters() {
  for (int section = 0; section <= kLastSection; ++section) {
    const char* look = section == _currentSection ? "Tile-gold" : "Tile-night";
    _sectionsButtons->ChildAt<Image>(section)->SetSprite(AssetBundlesManager::GetSprite("kit", look));
  }
  // Between sections 0 and 1 the middle is 0.8715. The highlight moves down below 0.8215 and back
  // up above 0.9215, so it does not flicker in between. At either end the clamp pairs the section
  // with itself.
  const auto halfwayTo = [this](int section) {
    return std::midpoint(_sectionsPositions[_currentSection], _sectionsPositions[std::clamp(section, 0, kLastSection)]);
  };
  _previousSectionPos = halfwayTo(_currentSection - 1) + kHighlightLag;
  _nextSectionPos = halfwayTo(_currentSection + 1) - kHighlightLag;
}

void ShopSections::ManageScrollbarPosition(float position) {
  if (position >= _nextSectionPos && position <= _previousSectionPos) return;
  _currentSection = std::clamp(_currentSection + (position < _nextSectionPos ? 1 : -1), 0, kLastSection);
  SetScrollParameters();
}

void ShopSections::GoToSection(int section) {
  // at() throws for a section outside the table.
  _targetPos = _sectionsPositions.at(section);
  _updateScrollbar = true;
}

void ShopSections::Update() {
  if (!_updateScrollbar) return;
  const float from = _sectionsScrollbar->NormalisedPosition();
  const float reach = kGlideSpeed * Time::Delta();
  const float to = std::clamp(_targetPos, from - reach, from + reach);
  _sectionsScrollbar->SetNormalisedPosition(to);
  // Within reach, clamp returns _targetPos itself, so the exact comparison of floats does end the
  // glide.
  _updateScrollbar = to != _targetPos;
}

}  // namespace brisquel
