/*
 * Plays effects and music on one list of audio sources, with the music channels at its front. Init
 * must run first, as it makes the parent object and the channels. Each music fade carries the id
 * of its channel, and through that id a later PlayBGM or StopBGM finds the fade and ends it before
 * touching the player.
 */
#include "core/sound/sound_manager.h"

#include "core/sound/fades.h"
#include "platform/native/native_interface.h"

using engine::AudioSource;

namespace {

// The players before this one are kept for music.
constexpr size_t kFirstEffectPlayer = 2;

std::string FadeId(size_t channel) { return fmt::format("BGM_Fade{}", channel); }

void StartClip(AudioSource& player, const std::string& clip, float volume, float pitch, bool loop) {
  player.clip = clip;
  player.pitch = pitch;
  player.loop = loop;
  player.SetVolume(volume);
  player.Play();
}

}  // namespace

void SoundManager::Init() {
  playerParent = Object::Create("+SoundManager", &GetObject());
  if (clips.empty()) return Log::Warning("The SoundManager has no clips");
  // Runs before any effect can add a player, so channel 0 is also soundPlayers[0], and so on.
  for (int i = 0; i < BGMChannelCount; ++i) bgmChannels.push_back(AddPlayer());
}

bool SoundManager::HasClip(const std::string& soundName) const {
  if (std::ranges::count(clips, soundName) > 0) return true;
  Log::Warning("Can't found audio clip - {0}", soundName);
  return false;
}

AudioSource& SoundManager::AddPlayer() {
  return *soundPlayers.emplace_back(playerParent->AddChild("SoundPlayer").Add<AudioSource>());
}

AudioSource& SoundManager::IdleEffectPlayer() {
  // The search starts behind the music: with four channels it begins at index 4, so an effect
  // cannot take over a silent channel.
  for (size_t i = std::max(kFirstEffectPlayer, bgmChannels.size()); i < soundPlayers.size(); ++i) {
    if (!soundPlayers[i]->IsPlaying()) return *soundPlayers[i];
  }
  return AddPlayer();
}

void SoundManager::Play(const std::string& soundName, float volume, float pitch, bool loop) {
  if (HasClip(soundName)) StartClip(IdleEffectPlayer(), soundName, volume, pitch, loop);
}

void SoundManager::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
  Log::Info("SoundManager.PlayBGM : {} ch:{}", soundName, channel);
  if (Tarnwick::NativeInterface::IsMusicPlaying() || !HasClip(soundName)) return;
  if (channel < 0 || channel >= std::ssize(bgmChannels))
    return Log::Warning("There is no music channel {}", channel);

  // Brings an unfinished fade to its end, callbacks included, so that the test below sees the tune
  // that was last asked for and not the one fading out.
  Tweens::Complete(FadeId(channel), Callbacks::ALL);
  AudioSource& player = *bgmChannels[channel];
  if (player.IsPlaying() && player.clip == soundName) return;
  if (!useFade) return StartClip(player, soundName, volume, 1, loop);

  const Sequence fade(player);
  fade.SetId(FadeId(channel));
  // A change of tune takes 0.5 s down, 0.3 s of silence and 0.5 s up, 1.3 s in all. An idle player
  // skips the first two.
  if (player.IsPlaying()) fade.Append(FadeVolume(player, 0)).AppendInterval(kMusicGap);
  // The name is captured by value, since the callback can run after the caller's string is gone.
  fade.AppendCallback([&player, soundName, loop] { StartClip(player, soundName, 0, 1, loop); });
  fade.Append(
      tween::Between(player, 0, volume, kMusicFadeTime, [&player](float value) { player.SetVolume(value); }));
}

void SoundManager::Stop(std::string_view soundName) {
  for (const auto& player : soundPlayers) {
    if (player->clip == soundName) player->Stop();
  }
}

void SoundManager::Stop() {
  for (const auto& player : soundPlayers) player->Stop();
}

void SoundManager::StopBGM() {
  for (size_t channel = 0; channel < bgmChannels.size(); ++channel) {
    // Without this, a fade under way could still start its next tune after the stop.
    Tweens::Kill(FadeId(channel));
    AudioSource& player = *bgmChannels[channel];
    if (player.IsPlaying())
      FadeVolume(player, 0).SetId(FadeId(channel)).OnComplete([&player] { player.Stop(); });
  }
}

bool SoundManager::IsPlaySound(std::string_view soundName) const {
  // A player keeps its clip name after the sound ends, so the name alone proves nothing.
  return std::ranges::any_of(
      soundPlayers, [&](const auto& player) { return player->clip == soundName && player->IsPlaying(); });
}

void SoundManager::SetBGMVolume(float volume) {
  for (const auto& player : bgmChannels) player->SetVolume(volume);
}
