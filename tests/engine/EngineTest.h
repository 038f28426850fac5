#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "support/TemporaryFolder.h"

namespace brisquel {

// A bare engine without a window. An error that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // The assets are written in the packer's flat form. Further files of the bundle go by their paths.
  void WriteBundle(const std::string& name, const std::string& assets,
                   std::map<std::string, std::string> files = {}) const;
  // Makes a copy of a template with this content, once per test. Its root is "Test(Clone)".
  Handle<Node> Build(const std::string& content, const std::string& otherAssets = "") const;
  static std::string BytesOf(const std::filesystem::path& file);
  // Writes a kit of the two fonts, which every Text needs.
  void WriteFonts() const;

  void Step(int frames = 1);
  void RunFor(float seconds);
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryFolder _folder;
  std::vector<std::string> _errors;
  std::optional<Engine> _engine;
};

}  // namespace brisquel
