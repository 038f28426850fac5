#include "packer/PackerFixture.h"
#include "packer/sounds/Wave.h"

namespace brisquel::packer {
namespace {

using testing::HasSubstr;

class Sounds : public PackerFixture {
 protected:
  void Declare(const std::string& markup) { Write("bundles/shop/sounds.xml", "<assets>\n" + markup + "</assets>"); }

  double Seconds(const std::string& name) { return Entry(name).Number("seconds", 0); }

  std::vector<int16_t> Samples(const std::string& name) {
    constexpr size_t kWavHeader = 44;
    std::string bytes = Packed(Entry(name).Get("file")).substr(kWavHeader);
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
  }

  double Peak(const std::string& name) { return std::ranges::max(Samples(name)) / 32768.0; }
};

TEST_F(Sounds, MusicLastsExactlyItsBarsAndAJingleRingsOut) {
  Write("bundles/shop/Rests.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n|: CDEF | G z3 :|\n");
  Write("bundles/shop/Slows.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n\"C\"CDE |[Q:1/4=60] G3 |\nV:2\nC3|z3|\n");
  Write("bundles/shop/Win.abc", "X:1\n%%jingle\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\nCG|\n");
  PackAll();
  EXPECT_EQ(Seconds("Rests"), 4);
  EXPECT_EQ(Seconds("Slows"), 4.5);
  EXPECT_TRUE(Entry("Slows").Has("music"));
  EXPECT_THAT(Packed("sounds/Slows.ogg"), testing::StartsWith("OggS"));
  EXPECT_FALSE(Entry("Win").Has("music"));
  EXPECT_GT(Seconds("Win"), 0.5);
}

TEST(Loop, CarriesItsTailOverItsStart) {
  Wave wave{2, {1, 2, 3, 4, 10, 20}};
  wave.Fold(2.0 / Wave::kRate);
  EXPECT_THAT(wave.samples, testing::ElementsAre(11, 22, 3, 4));
}

TEST_F(Sounds, EffectsAreEvenSoftEdgedAndUnclipped) {
  Declare(R"(<sound name="Beep"><synth>0.4 sine 1000</synth></sound>
             <sound name="Faint"><synth at="0.1" effects="vol 0.01" times="2" every="1">0.4 sine 1000</synth></sound>
             <sound name="High" is="Beep" pitch="12" gain="-6"/>
             <sound name="Blast" is="Beep" gain="40"/>)");
  PackAll();
  EXPECT_NEAR(Peak("Faint"), Peak("Beep"), 0.005);
  EXPECT_NEAR(Peak("High"), Peak("Beep") / 2, 0.01);
  EXPECT_NEAR(Peak("Blast"), 0.85, 0.05);
  EXPECT_NEAR(Seconds("Faint"), 1.5, 0.002);
  EXPECT_NEAR(Seconds("High"), 0.2, 0.002);
  EXPECT_EQ(Samples("Blast").back(), 0);
}

TEST_F(Sounds, ComeOutTheSameEveryTime) {
  Write("bundles/shop/Tune.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCG|\n");
  Declare(R"(<sound name="All" effects="reverb 20"><synth>0.1 pinknoise</synth><notes program="9">c e</notes>
             <notes program="drums">D,,</notes><voice speaker="en-us+f4" pitch="5">Yippee!</voice></sound>)");
  PackAll();
  std::string first = ReadFile(_options.output / "bundles/shop.manifest");
  std::filesystem::remove_all(_options.cache);
  std::filesystem::remove_all(_options.output);
  PackAll();
  EXPECT_EQ(ReadFile(_options.output / "bundles/shop.manifest"), first);
}

TEST_F(Sounds, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<synth>0.1 sine 300 wobble</synth>", "sox failed"},
      {"<synth>sine 300</synth>", "<synth> begins with its length"},
      {"<synth effects='vol 0'>0.1 sine 300</synth>", "it is silent"},
      {"<notes>c 2 ?</notes>", "Error"},
      {"<voice pich='2'>Hi</voice>", "<voice> has no attribute pich"},
  };
  for (const auto& [layer, message] : cases) {
    Declare("<sound name='S'>\n" + layer + "</sound>");
    EXPECT_THAT(Failure(), HasSubstr("sounds.xml:3: " + message));
  }
  Declare("");
  Write("bundles/shop/Tune.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCG|\nCDE|CG|\n");
  EXPECT_THAT(Failure(), HasSubstr("Tune.abc:6: "));
}

}  // namespace
}  // namespace brisquel::packer
