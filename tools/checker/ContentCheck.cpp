/*
 * Loads each entry of the packed bundles through the engine's own loaders and collects what they
 * throw. An engine is set up over the two bundle folders, the components are registered, and the
 * recording of reads is switched on before the first entry loads. Each entry then goes to the
 * loader that its tag names, and must have had everything in it read. Messages are gathered to the
 * end, so one run shows all problems found.
 */
#include "checker/ContentCheck.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Archive.h"
#include "engine/assets/DataFile.h"
#include "engine/base/Shared.h"
#include "engine/render/particles/Emitter.h"
#include "engine/scene/NodeBuilder.h"

namespace brisquel {
namespace {

template <class T>
bool LoadAs(const Props& entry) {
  // False means only that the tag is another kind's, so the caller tries the next; a bad entry
  // throws instead.
  if (entry.Tag() != T::kAssetKind) return false;
  Assets::Get<T>(entry.Source()->Name(), entry.String("name"));
  return true;
}

void CheckAnimators(Node& node) {
  // Needs the whole tree built, since it runs from the root down once Build has returned.
  if (const auto animator = node.TryGet<Animator>()) animator->RequireTargets();
  for (const auto& child : node.ChildList()) CheckAnimators(*child);
}

bool LoadAsNodes(const Props& entry) {
  if (entry.Tag() != "template" && entry.Tag() != "scene") return false;
  CheckAnimators(*NodeBuilder::Build(entry, NodeBuilder::kScreenBox));
  return true;
}

void Check(const Props& entry) {
  // Stops at the first loader that takes the entry. An entry of a kind not listed here passes
  // unchecked.
  if (LoadAsNodes(entry) || LoadAs<AnimationClip>(entry) || LoadAs<AnimatorController>(entry) ||
      LoadAs<Emitter>(entry) || LoadAs<DataFile>(entry)) {
    entry.RequireAllRead();
  }
}

}  // namespace

int CheckContent(const std::filesystem::path& packedFolder, void (*registerComponents)(ComponentRegistry&)) {
  const std::vector folders{packedFolder / "shipped", packedFolder / "bundles"};
  const Engine engine({.shippedBundleFolders = folders});
  registerComponents(Shared<ComponentRegistry>());
  Props::RecordReads();

  // A set, so that a message met twice is printed once, and the output is sorted.
  std::set<std::string> problems;
  for (const auto& folder : folders) {
    // With an error code, a folder that is missing gives an empty loop instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& file : std::filesystem::directory_iterator(folder, noSuchFolder)) {
      if (file.path().has_extension()) continue;
      for (const Props& entry : Assets::Load(file.path().filename().string()).Entries()) {
        try {
          // Caught for each entry, so that one bad entry does not hide the problems of those after
          // it.
          Check(entry);
        } catch (const std::exception& error) {
          problems.insert(fmt::format("error: {} (in \"{}\")", error.what(), entry.String("name")));
        }
      }
    }
  }
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace brisquel
