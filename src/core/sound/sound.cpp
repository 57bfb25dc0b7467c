/*
 * Passes calls on to the SoundManager that exists, after asking the stored switch when an effect
 * or music is to start. Stops, queries and volumes ignore the switches. The preferences are read
 * at each call, so no copy is kept here.
 */
#include "core/sound/sound.h"

#include "core/sound/sound_manager.h"
#include "core/sound/tn_sound_helper.h"
#include "platform/diagnostics/debugger.h"

namespace {

SoundManager* ManagerFor(std::string_view operation) {
  SoundManager* manager = SoundManager::Existing();
  // The assertion names the operation that failed. Callers still test the pointer, so without a
  // manager they do nothing, and IsPlaySound gives false.
  Debugger::Assert(manager != nullptr,
                   fmt::format("SoundManager : {} - SoundManager Instance is null", operation));
  return manager;
}

void StoreSwitch(const char* key, bool on) {
  Prefs::SetInt(key, on ? 1 : 0);
  Prefs::Flush();
}

}  // namespace

// A missing key reads as 1, so sound is on until someone switches it off.
bool Sound::EnableSFX() { return Prefs::GetInt(TNSoundHelper::kEnableSFXKey, 1) == 1; }
bool Sound::EnableBGM() { return Prefs::GetInt(TNSoundHelper::kEnableBGMKey, 1) == 1; }
void Sound::SetEnableSFX(bool enable) { StoreSwitch(TNSoundHelper::kEnableSFXKey, enable); }

void Sound::SetEnableBGM(bool enable) {
  // PlayBGM asks the switch only at its start, so music that is already playing has to be stopped
  // here.
  if (!enable) StopBGM();
  StoreSwitch(TNSoundHelper::kEnableBGMKey, enable);
}

void Sound::Play(const std::string& soundName, float volume, float pitch, bool loop) {
  if (!EnableSFX()) return;
  if (SoundManager* manager = ManagerFor("Play")) manager->Play(soundName, volume, pitch, loop);
}

void Sound::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
  if (!EnableBGM()) return;
  if (SoundManager* manager = ManagerFor("PlayBGM"))
    manager->PlayBGM(soundName, volume, channel, loop, useFade);
}

void Sound::StopByName(const std::string& soundName) {
  if (SoundManager* manager = ManagerFor("StopByName")) manager->Stop(soundName);
}

void Sound::Stop() {
  if (SoundManager* manager = ManagerFor("Stop")) manager->Stop();
}

void Sound::StopBGM() {
  if (SoundManager* manager = ManagerFor("StopBGM")) manager->StopBGM();
}

bool Sound::IsPlaySound(const std::string& soundName) {
  const SoundManager* manager = ManagerFor("IsPlaySound");
  return manager && manager->IsPlaySound(soundName);
}

void Sound::SetBGMVolume(float volume) {
  if (SoundManager* manager = ManagerFor("SetBGMVolume")) manager->SetBGMVolume(volume);
}

void Sound::SetVolume(float vol) { engine::Audio::SetMasterVolume(vol); }
