#include "levels/panels/GameplayTutorialPanelController.h"

#include <algorithm>
#include <map>

#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {

std::vector<std::string> GameplayTutorialPanelController::PagesOf(rules::LevelId level) {
  static const std::map<int, std::vector<std::string>> kPagesByLevel = {{1, {"TutGMP1", "TutGMP2"}},
                                                                        {2, {"TutGMP3"}},
                                                                        {3, {"TutGMP4"}},
                                                                        {4, {"TutGMP5"}},
                                                                        {6, {"TutGMP6"}},
                                                                        {10, {"TutGMP7"}}};
  if (level.world != 1 || level.difficulty != 0 || !kPagesByLevel.contains(level.level)) return {};
  return kPagesByLevel.at(level.level);
}

void GameplayTutorialPanelController::Awake() {
  Child<Button>("PreviousPage")->OnClick(this, &GameplayTutorialPanelController::TurnPage, -1);
  Child<Button>("NextPage")->OnClick(this, &GameplayTutorialPanelController::TurnPage, 1);
  Child<Button>("ClosePages")->OnClick(this, &GameplayTutorialPanelController::ClosePanel);
}

void GameplayTutorialPanelController::SetTutorialPanel(std::vector<std::string> manifests,
                                                       std::function<void()> callback) {
  _manifestsCodes = std::move(manifests);
  _callback = std::move(callback);
  for (const char* part : {"PageStack", "PreviousPage", "NextPage"}) Child(part)->SetShown(_manifestsCodes.size() > 1);
  TurnPage(0);
}

void GameplayTutorialPanelController::TurnPage(int pages) {
  const int last = static_cast<int>(_manifestsCodes.size()) - 1;
  _currentManifest = std::clamp(_currentManifest + pages, 0, last);
  const std::string& code = _manifestsCodes[_currentManifest];
  Child<Image>("Picture")->SetSprite(AssetBundlesManager::GetSprite(kBundle, code));
  Child<Text>("Title")->SetRichText(GameSaveManager::LoadLocalizedString("tutorial.gameplay.title." + code));
  Child<Text>("Description")->SetRichText(GameSaveManager::LoadLocalizedString("tutorial.gameplay.descr." + code));
  if (_currentManifest == last) Child("ClosePages")->Show();
}

void GameplayTutorialPanelController::ClosePanel() {
  Hide();
  _callback();
}

}  // namespace brisquel
