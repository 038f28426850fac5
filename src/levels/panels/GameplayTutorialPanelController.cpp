/*
 * Picks the tutorial pages for a level and lets the player leaf through them. PagesOf gives the
 * page codes, SetTutorialPanel takes such a list together with a callback, and the arrows move
 * _currentManifest and redraw through LoadCurrentManifest. Closing hides the panel and then runs
 * the callback. Awake must come before SetTutorialPanel, because drawing needs the nodes it finds.
 */
#include "levels/panels/GameplayTutorialPanelController.h"

#include <algorithm>
#include <map>

#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/ui/Button.h"

namespace brisquel {

std::vector<std::string> GameplayTutorialPanelController::PagesOf(rules::LevelId level) {
  static const std::map<int, std::vector<std::string>> kPagesByLevel = {{1, {"TutGMP1", "TutGMP2"}},
                                                                        {2, {"TutGMP3"}},
                                                                        {3, {"TutGMP4"}},
                                                                        {4, {"TutGMP5"}},
                                                                        {6, {"TutGMP6"}},
                                                                        {10, {"TutGMP7"}}};
  // Pages exist only for world 1 at difficulty 0, and only for the levels listed. There level 1
  // gives two pages, while level 5 gives an empty list, as does level 1 of another world. The
  // lookup is checked first because at() throws on a missing key.
  if (level.world != 1 || level.difficulty != 0 || !kPagesByLevel.contains(level.level)) return {};
  return kPagesByLevel.at(level.level);
}

void GameplayTutorialPanelController::Awake() {
  _manifestImage = Child<Image>("Picture");
  _titleText = Child<Text>("Title");
  _descriptionText = Child<Text>("Description");
  Child<Button>("PreviousPage")->OnClick(this, &GameplayTutorialPanelController::PrevManifest);
  Child<Button>("NextPage")->OnClick(this, &GameplayTutorialPanelController::NextManifest);
  Child<Button>("ClosePages")->OnClick(this, &GameplayTutorialPanelController::ClosePanel);
}

// Needs at least one page, since the first is drawn straight away without a check, and a callback
// that can be called, since ClosePanel runs it unconditionally.
void GameplayTutorialPanelController::SetTutorialPanel(std::vector<std::string> manifests,
                                                       std::function<void()> callback) {
  _manifestsCodes = std::move(manifests);
  _manifestsCount = static_cast<int>(_manifestsCodes.size());
  _callback = std::move(callback);
  // A single page needs no leafing, so the stack and both arrows are hidden.
  for (const char* part : {"PageStack", "PreviousPage", "NextPage"}) Child(part)->SetShown(_manifestsCount > 1);
  LoadCurrentManifest();
}

void GameplayTutorialPanelController::PrevManifest() {
  // The index is held within the list at both ends, here and in NextManifest. With two pages,
  // going on from index 1 gives min(2, 1), so page 2 is simply drawn again.
  _currentManifest = std::max(_currentManifest - 1, 0);
  LoadCurrentManifest();
}

void GameplayTutorialPanelController::NextManifest() {
  _currentManifest = std::min(_currentManifest + 1, _manifestsCount - 1);
  LoadCurrentManifest();
}

void GameplayTutorialPanelController::LoadCurrentManifest() const {
  const std::string& code = _manifestsCodes[_currentManifest];
  _manifestImage->SetSprite(AssetBundlesManager::GetSprite(kBundle, code));
  // The page code serves as the sprite's name and as the end of both text keys, as in
  // tutorial.gameplay.title.TutGMP1. A new page needs all three.
  _titleText->SetRichText(GameSaveManager::LoadLocalizedString("tutorial.gameplay.title." + code));
  _descriptionText->SetRichText(GameSaveManager::LoadLocalizedString("tutorial.gameplay.descr." + code));
  const bool last = _currentManifest == _manifestsCount - 1;
  Child<Text>("PageCount")->SetText(fmt::format("{}/{}", _currentManifest + 1, _manifestsCount));
  // The last page drops the counter and brings up the close button: of two pages, the first reads
  // 1/2 and the second shows no count. Nothing here hides the close button again, so it stays when
  // the player leafs back.
  Child("PageCount")->SetShown(!last);
  if (last) Child("ClosePages")->Show();
  // An arrow that leads nowhere still takes its tap, which stays on the page.
  Child<Button>("PreviousPage")->SetLooksDisabled(_currentManifest == 0);
  Child<Button>("NextPage")->SetLooksDisabled(last);
}

void GameplayTutorialPanelController::ClosePanel() {
  // The panel is hidden before the callback runs, so whatever follows starts with it already out
  // of the way.
  Hide();
  _callback();
}

}  // namespace brisquel
