/*
 * Keeps the two switches and three volumes in memory, loaded from the preferences, and puts them
 * between the game and TNSound. A setter goes through Change, which stores a new value and tells
 * the setter whether to pass it on. Play and PlayBGM ask their switch and hand over the current
 * volume, while stops and queries go straight to TNSound.
 */
#include "core/sound/tn_sound_helper.h"

#include "core/sound/tn_sound.h"

namespace {

constexpr const char* kVolumeMasterKey = "Sound.volumeMaster";
constexpr const char* kVolumeSFXKey = "Sound.volumeSFX";
constexpr const char* kVolumeBGMKey = "Sound.volumeBGM";

float StoredVolume(const char* key) {
  const float volume = Prefs::GetFloat(key, 1);
  // A stored value out of range is replaced and not clamped: 1.5 and -0.2 both give 1. NaN fails
  // both comparisons and gives 1 too.
  return volume >= 0 && volume <= 1 ? volume : 1;
}

struct SoundSettings {
  // The members below are read from the preferences before this body runs, so the volumes are
  // ready to be applied. It calls TNSound directly, because the helper's own functions need the
  // settings being built here.
  SoundSettings() {
    TNSound::Instance().SetVolumeSFX(volumeSFX);
    TNSound::Instance().SetVolumeBGM(volumeBGM);
    engine::Audio::SetMasterVolume(volumeMaster);
  }

  bool enableSFX = Prefs::GetInt(TNSoundHelper::kEnableSFXKey, 1) == 1;
  bool enableBGM = Prefs::GetInt(TNSoundHelper::kEnableBGMKey, 1) == 1;
  float volumeMaster = StoredVolume(kVolumeMasterKey);
  float volumeSFX = StoredVolume(kVolumeSFXKey);
  float volumeBGM = StoredVolume(kVolumeBGMKey);
};
PerRun<SoundSettings> settings;

// Stores the value if it is a new one, and tells whether it was.
template <class T>
bool Change(T& setting, T value, const char* key) {
  // The exchange has already written the value, but an equal one returns before the preferences
  // are touched, so repeated calls cost no flush.
  if (std::exchange(setting, value) == value) return false;
  // Switches are stored as 1 or 0, the form in which SoundSettings reads them back.
  if constexpr (std::is_same_v<T, bool>) {
    Prefs::SetInt(key, value ? 1 : 0);
  } else {
    Prefs::SetFloat(key, value);
  }
  Prefs::Flush();
  return true;
}

}  // namespace

bool TNSoundHelper::EnableSFX() { return settings->enableSFX; }
bool TNSoundHelper::EnableBGM() { return settings->enableBGM; }
float TNSoundHelper::VolumeMaster() { return settings->volumeMaster; }
float TNSoundHelper::VolumeSFX() { return settings->volumeSFX; }
float TNSoundHelper::VolumeBGM() { return settings->volumeBGM; }

void TNSoundHelper::SetEnableSFX(bool enable) { Change(settings->enableSFX, enable, kEnableSFXKey); }

void TNSoundHelper::SetEnableBGM(bool enable) {
  // Only a real change from on to off stops the music; switching off twice does not start a second
  // fade.
  if (Change(settings->enableBGM, enable, kEnableBGMKey) && !enable) StopBGMAll();
}

void TNSoundHelper::SetVolumeMaster(float volume) {
  if (Change(settings->volumeMaster, volume, kVolumeMasterKey)) engine::Audio::SetMasterVolume(volume);
}

void TNSoundHelper::SetVolumeSFX(float volume) {
  if (Change(settings->volumeSFX, volume, kVolumeSFXKey)) TNSound::Instance().SetVolumeSFX(volume);
}

void TNSoundHelper::SetVolumeBGM(float volume) {
  if (Change(settings->volumeBGM, volume, kVolumeBGMKey)) TNSound::Instance().SetVolumeBGM(volume);
}

void TNSoundHelper::Play(std::string_view clipName, bool loop, float pitch) {
  // The volume goes along with each start, so a source made just now gets it as well.
  if (EnableSFX()) TNSound::Instance().Play(clipName, VolumeSFX(), loop, pitch);
}

void TNSoundHelper::PlayBGM(std::string_view clipName, int channel, bool loop, bool useFade) {
  // A request made while music is off is dropped and not remembered.
  if (EnableBGM()) TNSound::Instance().PlayBGM(clipName, VolumeBGM(), channel, loop, useFade);
}

void TNSoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
  TNSound::Instance().StopBGM(channel, useFade, fadeTime);
}

void TNSoundHelper::StopBGMAll(bool useFade) { TNSound::Instance().StopBGMAll(useFade); }
void TNSoundHelper::Stop(std::string_view clipName) { TNSound::Instance().Stop(clipName); }
void TNSoundHelper::StopAll() { TNSound::Instance().StopAll(); }
bool TNSoundHelper::IsPlaying(std::string_view clipName) { return TNSound::Instance().IsPlaying(clipName); }

void TNSoundHelper::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
  // With a cap of 2, a third Play while both sources are busy is skipped.
  TNSound::Instance().SetMaxChannelForClip(clipName, maxChn);
}
