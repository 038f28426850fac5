/*
 * Makes the sound data that copies of a clip share, and has effects decoded ahead of time by one
 * worker thread. The worker and the player both call SoundData::Samples, which decodes once.
 */
#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/assets/Archive.h"
#include "engine/assets/Props.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"

namespace brisquel {
namespace {

// Decodes effects on a thread of its own.
class Preloader {
 public:
  void Add(std::weak_ptr<SoundData> sound) {
    const std::scoped_lock lock(_mutex);
    // The queue holds weak pointers, so a sound dropped before its turn is skipped instead of
    // being kept alive.
    _waiting.push_back(std::move(sound));
    _changed.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // On a stop request wait still returns true if sounds are queued, so the second test is what
    // ends the loop without decoding the rest.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
      const auto sound = _waiting.front().lock();
      _waiting.pop_front();
      // Decoding runs unlocked, so that Add does not have to wait for it.
      lock.unlock();
      if (sound) sound->Samples();
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::weak_ptr<SoundData>> _waiting;
  // Declared last, so the thread starts after the members it uses exist and is joined before they
  // are destroyed.
  std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

AudioClip::AudioClip(const Props& entry) : _data(std::make_shared<SoundData>(entry)) {
  if (Shared<Mixer>().IsOpen() && !_data->IsMusic()) Shared<Preloader>().Add(_data);
}

void AudioClip::PreloadBundle(std::string_view bundle) {
  if (!Shared<Mixer>().IsOpen()) return;
  for (const Props& entry : Assets::Load(bundle).Entries()) {
    if (entry.Tag() == kAssetKind) Assets::Get<AudioClip>(bundle, entry.String("name"));
  }
}

const std::string& AudioClip::Name() const {
  return Data()->Name();
}

const std::shared_ptr<SoundData>& AudioClip::Data() const {
  if (!_data) throw Error("used an empty audio clip");
  return _data;
}

}  // namespace brisquel
