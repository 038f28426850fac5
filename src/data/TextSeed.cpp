/*
 * Copies the packaged texts into the save: interface texts key by key into the main one, dialogues
 * through calls of their own. Owns asks the same interface file that InitSave copies, so seeding
 * and recognition cannot disagree.
 */
#include "data/TextSeed.h"

#include "core/save/GameSaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "text";
constexpr char kInterfaceFile[] = "interface";
constexpr char kDialogueFilePrefix[] = "dialogues";

Json File(std::string_view name) {
  return Assets::Get<DataFile>(kBundle, name).json;
}

// A dialogue is written as a list, and stored as an object of the lines "0", "1" and so on.
Json NumberedLines(const Json& lines) {
  Json dialogue = Json::Object();
  // The size before each Set is the next free number, so three lines become "0", "1" and "2" in
  // their order.
  for (const Json& line : lines.Items()) dialogue.Set(std::to_string(dialogue.Size()), line);
  return dialogue;
}

void SaveDialogues(const Json& dialogues) {
  for (const auto& [key, lines] : dialogues.Members()) GameSaveManager::SaveDialogue(key, NumberedLines(lines).Dump());
}

}  // namespace

void TextSeed::InitSave() {
  for (const auto& [key, text] : File(kInterfaceFile).Members()) GameSaveManager::SaveKeyToFile(key, text.Text());
  GameSaveManager::SyncFile();
  SeedDialogues();
}

void TextSeed::SeedDialogues() {
  // The bundle's own listing is searched, so another dialogue file needs only the name prefix to
  // be seeded.
  for (const Props& entry : Assets::Load(kBundle).Entries()) {
    const std::string name = entry.String("name");
    if (name.starts_with(kDialogueFilePrefix)) SaveDialogues(File(name));
  }
  GameSaveManager::SyncDialogues();
}

bool TextSeed::Owns(std::string_view key) {
  return File(kInterfaceFile).Has(key);
}

}  // namespace brisquel
