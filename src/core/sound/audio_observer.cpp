/*
 * Holds one volume rate and two switches for all observers. The static setters change them and
 * raise an event, and each observer that has woken then works out its source's volume again.
 */
#include "core/sound/audio_observer.h"

namespace {

struct Shared {
  float volumeRate = 1;
  bool sfx = true;
  bool bgm = true;
};
PerRun<Shared> shared;

}  // namespace

const ClassTable& AudioObserver::Class() const {
  static const ClassTable table = Describe<AudioObserver>("AudioObserver", Component::Class())
                                      .Property("volume", &AudioObserver::volume)
                                      .Property("sfx", &AudioObserver::sfx);
  return table;
}

void AudioObserver::SetVolume(float rate) {
  // The exchange yields the old rate, so setting the same rate twice raises nothing.
  if (std::exchange(shared->volumeRate, rate) != rate) onChangeVolumeRate.Raise();
}

void AudioObserver::SetSFX(bool on) {
  shared->sfx = on;
  onChangeSFX.Raise(on);
}

void AudioObserver::SetBGM(bool on) {
  shared->bgm = on;
  onChangeBGM.Raise(on);
}

void AudioObserver::Awake() {
  onChangeVolumeRate.Add(*this, &AudioObserver::Apply);
  onChangeSFX.Add(*this, [this](bool) { Apply(); });
  onChangeBGM.Add(*this, [this](bool) { Apply(); });
  // Has to come before Apply, which overwrites the volume read here.
  if (const auto* source = GetObject().Get<engine::AudioSource>()) volume = source->Volume();
  Apply();
}

void AudioObserver::Apply() {
  const bool isOn = sfx ? shared->sfx : shared->bgm;
  // A volume of 0.5 at a rate of 0.5 gives 0.25, or 0 while the kind is switched off.
  if (auto* source = GetObject().Get<engine::AudioSource>())
    source->SetVolume(isOn ? volume * shared->volumeRate : 0);
}
