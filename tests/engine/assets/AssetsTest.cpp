/*
 * Breaks the bundle "menu" in turn by absence, by cutting its file short and by malformed XML, and
 * expects errors that name it. The last load succeeds, which it could not if an earlier failure
 * were kept.
 */
#include "engine/EngineTest.h"
#include "engine/assets/DataFile.h"
#include "engine/base/Error.h"

namespace brisquel {
namespace {

using Bundles = EngineTest;

auto FailsNaming(const std::string& text) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

TEST_F(Bundles, AFailedLoadNamesTheBundleAndIsNotRemembered) {
  const auto load = [] { return Assets::Get<DataFile>("menu", "Prices").json.Int(); };
  const auto write = [this] { WriteBundle("menu", "<data name='Prices' file='prices'/>", {{"prices", "7"}}); };
  EXPECT_THAT(load, FailsNaming("menu"));

  write();
  const auto file = _folder.Path() / "menu";
  // Half a zip lacks its central directory, which stands at the end of the file.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  EXPECT_THAT(load, FailsNaming("menu"));

  WriteBundle("menu", "<data name=");
  EXPECT_THAT(load, FailsNaming("menu"));

  write();
  EXPECT_EQ(load(), 7);
}

TEST_F(Bundles, OnlyPlainNamesAreLookedUp) {
  WriteBundle("menu", "");
  EXPECT_THAT([] { Assets::Load("./menu"); }, FailsNaming("not a bundle name"));
}

}  // namespace
}  // namespace brisquel
