/*
 * Describes each sound as an Asset: an entry, a file stem, a hash of what it is made from, and a
 * function that makes it. ReadTune and ReadSound read and check what they can at once and leave
 * the costly part to that function, which MakeSound builds around their own `make`. It runs in a
 * fresh Studio, judges the wave by its Standard, and only then exports it.
 */
#include "packer/sounds/Sounds.h"

#include "packer/sounds/Recipe.h"
#include "packer/sounds/Score.h"
#include "packer/support/ContentError.h"
#include "packer/support/Files.h"
#include "packer/support/Hash.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

// Raise this when the way that sounds are made changes, so that cached ones are made again. Another sound font
// makes them again by itself.
constexpr int kVersion = 4;
constexpr double kMusicLoudness = -23;

struct Format {
  std::string ending;
  Command options;
};

const Format kMusic{"ogg", {"-C", "3", "--comment", ""}};
const Format kEffect{"wav", {"-e", "signed", "-b", "16"}};

// The stretch stays 0, so the whole loop is measured, just as PlayLoop sets it.
const Standard kLoop{.loudness = kMusicLoudness, .loops = true};

// Refuses a clip that would sound wrong, and keeps what was heard beside it.
Attributes Hear(const Wave& wave, const Standard& standard) {
  const Hearing heard = Listen(wave, standard);
  if (const auto complaint = Complaint(heard, standard)) throw std::runtime_error(*complaint);
  return {{"peak", fmt::format("{:.1f}", heard.peak)}, {"loudness", fmt::format("{:.1f}", heard.loudness)}};
}

Asset MakeSound(const std::string& name, const std::string& src, const Format& format, const Standard& standard,
                const std::string& inputs, std::function<Wave(const Studio&)> make) {
  std::string stem = "sounds/" + name;
  Element entry{.tag = "sound", .src = src, .attributes = {{"name", name}, {"file", stem + "." + format.ending}}};
  // The function copies all that it uses, as it may run after the arguments are gone.
  return {entry, stem, Hash(fmt::format("sound {} {} {}", kVersion, kSoundFont, inputs)), [=](const fs::path& folder) {
            Studio studio;
            Wave wave = make(studio);
            Attributes heard = Hear(wave, standard);
            Command options = format.options;
            // The file is named just "ogg" or "wav", without an extension for sox to go by, so the
            // type is given here.
            options.insert(options.end(), {"-t", format.ending});
            studio.Export(wave, options, folder / format.ending);
            heard.emplace_back("seconds", fmt::format("{:.3f}", wave.Seconds()));
            return heard;
          }};
}

Score ReadScore(const Studio& studio, const std::string& abc, const std::string& file) {
  try {
    return Score(studio, abc);
  } catch (const NotationError& error) {
    // Turns the line in the notation into a place in the tune's file, as other content errors
    // have.
    throw ContentError(fmt::format("{}:{}", file, error.line), "{}", error.what());
  }
}

// Play runs on until the last note has died away, while Seconds ends with the written music, and
// that is the length that Fold gets. The loudness is set afterwards, on the clip as it will loop.
Wave PlayLoop(const Score& score) {
  Wave wave = score.Play();
  wave.Fold(score.Seconds());
  wave.SetLoudness(kMusicLoudness, wave.Seconds());
  wave.KeepHeadroom();
  return wave;
}

Wave PlayJingle(const Studio& studio, const Score& score) {
  // No effects, but Process gives back one channel, so this turns the stereo score into mono.
  Wave wave = studio.Process(score.Play(), {});
  MasterEffect(wave, 0);
  return wave;
}

// The recipe on top of the one that it is a variant of.
Element WithBase(const Library& library, const std::string& bundle, const Element& sound,
                 std::set<const Definition*> visited = {}) {
  sound.AllowOnly({"name", "is", "gain", "pitch", "effects"});
  if (!sound.Has("is")) return sound;
  const Definition* base = library.Find(bundle, sound.tag, sound.Get("is"));
  if (!base) throw ContentError(sound.src, "unknown sound {}", sound.Get("is"));
  // If A is B and B is A, the search visits B, then A, then meets B again and stops here.
  if (!visited.insert(base).second) throw ContentError(sound.src, "{} is made of itself", sound.Get("name"));

  // The base's own `is` is looked up from the base's bundle.
  Element merged = WithBase(library, base->bundle, base->element, visited);
  merged.src = sound.src;
  // The variant's attributes go over those of its base, so a gain replaces the inherited one and
  // does not add to it. Its layers come after the base's: two layers and one more make three.
  merged.SetAll(sound.attributes);
  merged.children.insert(merged.children.end(), sound.children.begin(), sound.children.end());
  return merged;
}

// All that decides how a recipe sounds, without where it is written.
std::string Ingredients(const Element& element) {
  std::string text = fmt::format("<{}>{}", element.tag, element.text);
  for (const auto& [name, value] : element.attributes) text += fmt::format("<{}={}>", name, value);
  for (const Element& child : element.children) text += Ingredients(child);
  return text;
}

}  // namespace

Asset ReadTune(const fs::path& path) {
  std::string abc = ReadFile(path), file = DisplayName(path);
  // The mark counts only as a word by itself, anywhere in the file. It decides the format, the
  // standard and the way of playing together, and these have to agree.
  bool isJingle = std::ranges::count(Words(abc), "%%jingle") > 0;
  Asset tune = MakeSound(path.stem(), file + ":1", isJingle ? kEffect : kMusic, isJingle ? EffectStandard(0) : kLoop,
                         abc, [=](const Studio& studio) {
                           Score score = ReadScore(studio, abc, file);
                           return isJingle ? PlayJingle(studio, score) : PlayLoop(score);
                         });
  if (!isJingle) tune.entry.Set("music", "true");
  return tune;
}

Asset ReadSound(const Library& library, const std::string& bundle, const Element& declaration) {
  // Bases are resolved now, so the function below carries the complete recipe and does not need
  // the library.
  Element sound = WithBase(library, bundle, declaration);
  const double gain = sound.Number("gain", 0);
  return MakeSound(sound.Get("name"), sound.src, kEffect, EffectStandard(gain), Ingredients(sound),
                   [=](const Studio& studio) {
                     Wave wave = Cook(studio, sound);
                     // Cook leaves out the gain of the whole sound, so it is applied here. The
                     // standard above has the same gain, or a sound made louder on purpose could
                     // be refused.
                     MasterEffect(wave, gain);
                     return wave;
                   });
}

}  // namespace brisquel::packer
