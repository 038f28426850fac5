/*
 * Turns a <sound> recipe into one mono wave by running outside programs in a Studio. Cook takes
 * each layer through Source, Treat and Level and adds it to the mix, then treats the whole mix
 * once more. The recipe's own gain is not applied there: MasterEffect does that last, and
 * EffectStandard describes the level that should come out.
 */
#include "packer/sounds/Recipe.h"

#include "packer/sounds/Score.h"
#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

constexpr double kEffectLoudness = -16;
constexpr double kLoudnessStretch = 0.1;
// sox clips between effects, so they get room to add gain.
constexpr double kWorkingPeak = -18;
constexpr double kReverbSeconds = 3;
constexpr double kLongestSeconds = 60;
constexpr int kCentsPerSemitone = 100;

Wave Synthesise(const Studio& studio, const Element& layer) {
  layer.AllowOnly({});
  // The trim caps the length, so "100 sine 440" still stops after 60 seconds.
  Command effects = Words(fmt::format("synth {} trim 0 {}", layer.text, kLongestSeconds));
  if (std::atof(layer.text.c_str()) <= 0) throw ContentError(layer.src, "<synth> begins with its length in seconds");
  return studio.Process(Command{"-r", std::to_string(Wave::kRate), "-c", "1", "-n"}, effects);
}

Wave PlayNotes(const Studio& studio, const Element& layer) {
  layer.AllowOnly({"program", "tempo", "key"});
  // Channel 10 is the percussion channel of General MIDI, where each note is a different drum and
  // no program is needed.
  std::string instrument =
      layer.Get("program") == "drums" ? "channel 10" : fmt::format("program {}", layer.Number("program", 0));
  // K: has to come last of the fields, since it ends the header of an ABC tune. M:none leaves the
  // notes without a bar length to keep to.
  Score score(studio, fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:{}\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n",
                                  layer.Get("tempo", "120"), layer.Get("key", "C"), instrument,
                                  fmt::join(Words(layer.text), " ")));
  return studio.Process(score.Play(), {});
}

Wave Speak(const Studio& studio, const Element& layer) {
  constexpr char kSpeech[] = "speech.wav";
  layer.AllowOnly({"speaker", "tone", "rate"});
  // The "--" ends the options, so a text that begins with a dash is spoken.
  studio.Run({"espeak-ng", "-v", layer.Get("speaker", "en-us"), "-p", layer.Get("tone", "50"), "-s",
              layer.Get("rate", "175"), "-w", kSpeech, "--", fmt::format("{}", fmt::join(Words(layer.text), " "))});
  Wave wave = studio.Process(Command{"-v", "0.5", kSpeech}, {});
  wave.TrimStart();
  return wave;
}

Wave Source(const Studio& studio, Element layer) {
  // Works on a copy: these are read by AddLayer and Treat from the original layer, and have to go
  // before the AllowOnly checks of the functions below, which would refuse them.
  for (const char* shared : {"at", "gain", "pitch", "effects", "times", "every"}) layer.Take(shared);
  if (layer.tag == "synth") return Synthesise(studio, layer);
  if (layer.tag == "notes") return PlayNotes(studio, layer);
  if (layer.tag == "voice") return Speak(studio, layer);
  throw ContentError(layer.src, "unknown element <{}>", layer.tag);
}

// Applies `pitch` and `effects`, which a layer and a whole sound both take.
Wave Treat(const Studio& studio, Wave wave, const Element& element) {
  Command effects = Words(element.Get("effects"));
  // A pitch of 12 becomes "1200c", an octave up, which also halves the length. The `rate` brings
  // the result back to the usual sample rate, and both run ahead of the recipe's own effects.
  if (double pitch = element.Number("pitch", 0); pitch != 0)
    effects.insert(effects.begin(),
                   {"speed", fmt::format("{}c", pitch * kCentsPerSemitone), "rate", std::to_string(Wave::kRate)});
  if (effects.empty()) return wave;

  // A reverb stops when its input does.
  if (auto reverb = std::ranges::find(effects, "reverb"); reverb != effects.end())
    effects.insert(reverb, {"pad", "0", fmt::format("{}", kReverbSeconds)});
  wave.TrimEnd();
  wave.SoftenEdges();
  wave.SetPeak(kWorkingPeak);
  return studio.Process(wave, effects);
}

// Brings the loudest tenth of a second to the shared level plus the gain: a gain of -6 asks for
// -22 dB. Since each layer passes through here, gains balance layers against each other, however
// loud their sources were.
void Level(Wave& wave, double gain) {
  wave.TrimEnd();
  wave.SoftenEdges();
  wave.SetLoudness(kEffectLoudness + gain, kLoudnessStretch);
}

void AddLayer(const Studio& studio, Wave& mix, const Element& layer) {
  Wave wave = Treat(studio, Source(studio, layer), layer);
  Level(wave, layer.Number("gain", 0));
  for (int time = 0; time < layer.Number("times", 1); ++time) {
    // By default each copy starts where the last one ends. With `at` 0.5, `every` 0.25 and 3
    // times, they start at 0.5, 0.75 and 1 seconds. Only the start is limited, so a copy may ring
    // on past it.
    double at = layer.Number("at", 0) + time * layer.Number("every", wave.Seconds());
    if (at < 0 || at > kLongestSeconds)
      throw ContentError(layer.src, "a layer starts within {} seconds", kLongestSeconds);
    mix.Add(wave, at);
  }
}

}  // namespace

Wave Cook(const Studio& studio, const Element& sound) {
  Wave mix;
  for (const Element& layer : sound.children) Blame(layer.src, [&] { AddLayer(studio, mix, layer); });
  return Treat(studio, std::move(mix), sound);
}

// Has to use the same level and stretch as Level, or finished effects would be judged by another
// measure than the one that set them.
Standard EffectStandard(double gain) {
  return {.loudness = kEffectLoudness, .stretchSeconds = kLoudnessStretch, .gain = gain};
}

void MasterEffect(Wave& wave, double gain) {
  Level(wave, 0);
  // Headroom comes first as well as last, so that a sharp sound is turned down from where it really stands.
  wave.KeepHeadroom();
  wave.Amplify(gain);
  wave.KeepHeadroom();
}

}  // namespace brisquel::packer
