#pragma once

#include <map>
#include <string>
#include <string_view>

#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// The registry that turns a pop code into a template with its behaviour. Nothing is recycled.
class PopcornGameplayPool final : public Component {
 public:
  // Empty after ResetPool.
  static Handle<PopcornGameplayPool> Instance();

  // Loads the pops' bundles, and goes on to decode their pictures over the next frames. If the loading fails it shows
  // the fatal alert, and never completes.
  void InitPopPool();
  bool IsLoadingCompleted() const { return _isLoadingCompleted; }
  void ResetPool();

  // Empty for an unknown code.
  Template GetPopPrefab(std::string_view popCode) const;
  // A copy, hidden until it is launched. Throws on an unknown code.
  static Handle<PopcornBase> CreatePop(std::string_view popCode);

 private:
  void Awake() override;
  // Fills the registry, and gives the bundles that it took pictures from.
  std::vector<std::string> SetPopsDictionary();
  Routine Warm(std::vector<std::string> bundles);

  std::map<std::string, Template, std::less<>> _pops;
  bool _isLoadingCompleted = false;
};

}  // namespace brisquel
