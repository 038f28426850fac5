/*
 * Runs the engine over a temporary folder that serves both as its data folder and as the source of
 * its bundles. Tests write a bundle as a zip with an index.xml, load or build from it, and move
 * time on by whole steps. Errors logged on the way are collected and must have been taken by the
 * end.
 */
#include "engine/EngineTest.h"

#include <fstream>

#include <zip.h>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace brisquel {

EngineTest::EngineTest() {
  _engine.emplace(EngineOptions{.dataFolder = _folder.Path(), .shippedBundleFolders = {_folder.Path()}});
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) _errors.push_back(entry.message);
  });
}

EngineTest::~EngineTest() {
  // Taken down before the check, so that errors logged during shutdown count too.
  _engine.reset();
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::WriteBundle(const std::string& name, const std::string& assets,
                             std::map<std::string, std::string> files) const {
  files["index.xml"] = "<bundle>" + assets + "</bundle>";
  zip_t* archive = zip_open((_folder.Path() / name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [path, bytes] : files) {
    // libzip does not copy this buffer, so the bytes have to live until zip_close; `files` does,
    // being held by value.
    zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

Handle<Node> EngineTest::Build(const std::string& content, const std::string& otherAssets) const {
  WriteBundle("test", "<template name='Test'>" + content + "</template>" + otherAssets);
  return Assets::Get<Template>("test", "Test").Instantiate();
}

std::string EngineTest::BytesOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void EngineTest::WriteFonts() const {
  WriteBundle("kit", "<font name='title' file='title'/><font name='body' file='body'/>",
              {{"title", BytesOf("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf")},
               {"body", BytesOf("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")}});
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) _engine->Step();
}

void EngineTest::RunFor(float seconds) {
  // Rounded, since truncating could lose a frame to a product just under a whole number.
  Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace brisquel
