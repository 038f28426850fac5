/*
 * Checks the sounds a bundle packs: their length, level, edges, repeatability and the faults they
 * are refused for. The fixture tests write notation or sound markup, pack it and read the index
 * entry or the raw samples back. The Loop and Hearing tests skip the packing and call Wave, Listen
 * and Complaint directly on waves built in memory.
 */
#include <numbers>

#include "packer/PackerFixture.h"
#include "packer/sounds/Hearing.h"
#include "packer/sounds/Wave.h"

namespace brisquel::packer {
namespace {

using testing::HasSubstr;

class Sounds : public PackerFixture {
 protected:
  void Declare(const std::string& markup) { Write("bundles/shop/sounds.xml", "<assets>\n" + markup + "</assets>"); }

  double Seconds(const std::string& name) { return Entry(name).Number("seconds", 0); }

  // Good for effects, whose file is a WAV with 16-bit samples after a 44-byte header; music is
  // packed as Ogg. The bytes are copied, since a string's buffer may not be aligned for int16_t.
  std::vector<int16_t> Samples(const std::string& name) {
    constexpr size_t kWavHeader = 44;
    std::string bytes = Packed(Entry(name).Get("file")).substr(kWavHeader);
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
  }

  // Looks at the positive side alone, which is enough for a sine; full scale is 32768.
  double Peak(const std::string& name) { return std::ranges::max(Samples(name)) / 32768.0; }
};

TEST_F(Sounds, MusicLastsExactlyItsBarsAndAJingleRingsOut) {
  // Rests count, but none may end a loop, nor a note that dies away: a loop that falls silent at its end is refused.
  Write("bundles/shop/Rests.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n|: C z3 | DEFG :|\n");
  Write("bundles/shop/Slows.abc",
        "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 19\n\"C\"CDE |[Q:1/4=60] G3 |\nV:2\nC3|z3|\n");
  Write("bundles/shop/Win.abc", "X:1\n%%jingle\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\nCG|\n");
  PackAll();
  // At 240 beats a minute a beat lasts 0.25 s. Two bars of four beats, played twice because of the
  // repeat, make 16 beats, or 4 s.
  EXPECT_EQ(Seconds("Rests"), 4);
  // Three beats at 120 take 1.5 s and three at 60 take 3 s, so the tempo change within the tune
  // has to count.
  EXPECT_EQ(Seconds("Slows"), 4.5);
  EXPECT_TRUE(Entry("Slows").Has("music"));
  EXPECT_THAT(Packed("sounds/Slows.ogg"), testing::StartsWith("OggS"));
  EXPECT_FALSE(Entry("Win").Has("music"));
  // Its two beats last 0.5 s, and a jingle goes on beyond them while the last note dies away.
  EXPECT_GT(Seconds("Win"), 0.5);
}

// Two channels with three frames are folded to two frames: the last frame, 10 and 20, is added to
// the first, 1 and 2, giving 11 and 22.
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
  // Turned down to a hundredth, the layer still comes out as loud as Beep, because the level is
  // evened out after the effects. A gain on the sound itself is kept: -6 dB is about half the
  // peak.
  EXPECT_NEAR(Peak("Faint"), Peak("Beep"), 0.005);
  EXPECT_NEAR(Peak("High"), Peak("Beep") / 2, 0.01);
  // A gain of 40 dB would be a hundredfold, so the peak is held below full scale instead.
  EXPECT_NEAR(Peak("Blast"), 0.85, 0.05);
  // The second of two plays starts at 0.1 + 1 s and lasts 0.4 s, which ends at 1.5 s. Raising the
  // pitch by 12 semitones doubles the speed, so 0.4 s becomes 0.2 s.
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
  // With cache and output gone, the second pack has to make everything again, noise, reverb and
  // voice included, and still reach the same manifest.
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

// One second of a sine, `periods` times round, at that peak.
Wave Sine(double periods, double peak) {
  // A whole number of periods ends where it began. With 440.25 the wave stops a quarter of the way
  // through a period, at its crest, and jumps from there to zero when it loops.
  Wave wave;
  for (int index = 0; index < Wave::kRate; ++index)
    wave.samples.push_back(float(peak * std::sin(2 * std::numbers::pi * periods * index / Wave::kRate)));
  return wave;
}

TEST(Hearing, HearsSilenceClippingUnevenLoudnessAndClicksAtTheLoop) {
  const Standard effect{.loudness = -16, .stretchSeconds = 0.1}, loop{.loudness = -16, .loops = true};
  // Complaint gives no value when nothing is wrong, which "fine" stands for in the table.
  const auto complaint = [](Wave wave, const Standard& standard) {
    return Complaint(Listen(wave, standard), standard).value_or("fine");
  };
  // One loud sample gives a high peak but little loudness, so this wave must still be heard as too
  // soft.
  Wave spike = Sine(440, 0.002);
  spike.samples[100] = 0.8f;
  // A sine with a peak of 0.22 has a root mean square of about 0.156, or -16.2 dB, close to the
  // loudness of -16 that the standards ask for.
  Wave hum = Sine(440, 0.22);
  Wave hole = hum;
  std::fill(hole.samples.end() - hole.SamplesIn(0.3), hole.samples.end(), 0.0f);
  Wave asked = hum;
  // Fine when the standard names the same gain of -12, too soft when it names 0.
  asked.Amplify(-12);
  // Left and right alike, and left against right.
  Wave centred{2, {}}, opposed{2, {}};
  for (float sample : hum.samples) {
    centred.samples.insert(centred.samples.end(), {sample, sample});
    // Opposite channels add up to nothing when they are mixed to one.
    opposed.samples.insert(opposed.samples.end(), {sample, -sample});
  }
  const struct {
    const char* what;
    Wave wave;
    Standard standard;
    const char* heard;
  } cases[] = {
      {"silence", Wave{1, std::vector<float>(100)}, effect, "nearly silent"},
      {"a whisper", Sine(440, 0.01), effect, "nearly silent"},
      {"full scale", Sine(440, 1), effect, "it clips"},
      {"one sharp sample", spike, effect, "softer than it should be"},
      {"a hum", hum, effect, "fine"},
      {"a hum turned down on purpose", asked, {.loudness = -16, .stretchSeconds = 0.1, .gain = -12}, "fine"},
      {"a hum turned down too far", asked, {.loudness = -16, .stretchSeconds = 0.1, .gain = 0}, "softer"},
      {"a loop of whole periods", Sine(440, 0.22), loop, "fine"},
      {"a loop that stops mid-wave", Sine(440.25, 0.22), loop, "it clicks where it loops"},
      {"a broken end that is no loop", Sine(440.25, 0.22), effect, "fine"},
      {"a loop that stops before its end", hole, loop, "falls nearly silent before it loops"},
      {"a stereo loop in the middle", centred, loop, "fine"},
      {"a stereo loop at odds with itself", opposed, loop, "its channels cancel out"},
  };
  for (const auto& [what, wave, standard, heard] : cases)
    EXPECT_THAT(complaint(wave, standard), HasSubstr(heard)) << what;
}

TEST_F(Sounds, AClipThatWouldSoundWrongIsRefusedAndTheOthersKeepWhatWasHeard) {
  Declare(R"(<sound name="Beep"><synth>0.4 sine 1000</synth></sound>
             <sound name="Faint" gain="-40"><synth>0.4 sine 1000</synth></sound>)");
  EXPECT_THAT(Failure(), HasSubstr("sounds.xml:3: it is nearly silent"));
  // This pack runs over the cache left by the refused one, and the entry must still carry its
  // measurements. A sine peaks about 3 dB above its loudness, hence -16 + 3 = -13.
  Declare(R"(<sound name="Beep"><synth>0.4 sine 1000</synth></sound>)");
  PackAll();
  EXPECT_EQ(Entry("Beep").Get("loudness"), "-16.0");
  EXPECT_NEAR(Entry("Beep").Number("peak", 0), -13, 0.2);
}

}  // namespace
}  // namespace brisquel::packer
