#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brisquel {

class Props;
class SoundData;

// A sound of a bundle. Taking an effect from its bundle begins to decode it in the background.
class AudioClip {
 public:
  static constexpr std::string_view kAssetKind = "sound";

  AudioClip() = default;
  explicit AudioClip(const Props& entry);
  // Takes every sound of a bundle, so that none has to be decoded when it is first played.
  static void PreloadBundle(std::string_view bundle);

  explicit operator bool() const { return _data != nullptr; }
  // These throw on an empty clip.
  const std::string& Name() const;
  const std::shared_ptr<SoundData>& Data() const;

 private:
  std::shared_ptr<SoundData> _data;
};

}  // namespace brisquel
