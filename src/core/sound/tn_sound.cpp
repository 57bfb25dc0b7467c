/*
 * Keeps one ClipInfo for each clip name in the settings asset and plays effects and music through
 * them. The first call of Instance loads the register. Music channels hold pointers into that
 * register, and each channel has one fade id, so starting or stopping music first ends the fade
 * that is still running there. Whether a clip plays is judged by its volume, which is why fades
 * and stops have to be kept in order.
 */
#include "core/sound/tn_sound.h"

#include "core/sound/fades.h"
#include "core/util/settings_asset.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kPitchFadeTime = 0.5f;

PerRun<TNSound> instance;

std::string FadeId(int channel) { return fmt::format("BGM_Fade_{}", channel); }

}  // namespace

TNSound& TNSound::Instance() {
  // The parent object doubles as the mark that the register is loaded; Initialize sets it first.
  if (!instance->soundParent) instance->Initialize();
  return *instance;
}

void TNSound::Initialize() {
  soundParent = Object::Create("+TNSound");
  soundParent->KeepAcrossScenes();
  const SettingsAsset settings = SettingsAsset::Load(kSettingsAssetName);
  for (const std::string& name : settings.Texts("audioClips")) {
    // A name listed twice keeps its first entry. The map never moves its elements, so the pointers
    // in clipsForBGM stay valid.
    if (!name.empty()) clipDic.try_emplace(name, name, *soundParent, settings.Flag("warnOnSkip", true));
  }
}

ClipInfo* TNSound::FindClipInfoByName(std::string_view clipName) {
  const auto found = clipDic.find(clipName);
  if (found != clipDic.end()) return &found->second;
  Debugger::Assert(false, fmt::format("Can't found audio clip - {}", clipName));
  return nullptr;
}

void TNSound::Play(std::string_view clipName, float volume, bool loop, float pitch) {
  if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Play(volume, loop, pitch);
}

void TNSound::Stop(std::string_view clipName) {
  if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Stop();
}

void TNSound::StopAll() {
  // A fade that went on would raise the volume of a stopped clip, or start the next one.
  for (int channel = 0; channel < std::ssize(clipsForBGM); ++channel) Tweens::Kill(FadeId(channel));
  for (auto& [name, clip] : clipDic) clip.Stop();
}

bool TNSound::IsPlaying(std::string_view clipName) {
  const ClipInfo* clip = FindClipInfoByName(clipName);
  return clip && clip->IsPlaying();
}

void TNSound::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
  if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->SetMaxChannel(maxChn);
}

void TNSound::SetPitch(std::string_view clipName, float amount, bool useFade) {
  ClipInfo* clip = FindClipInfoByName(clipName);
  if (!clip) return;
  const std::string id = fmt::format("SetPitch_{}", clipName);
  // Ends an earlier pitch fade of the same clip, or two tweens would write to one source.
  Tweens::Complete(id, Callbacks::NONE);
  if (!useFade) return clip->SetPitch(amount);
  engine::AudioSource& source = clip->GetPlayer(0);
  tween::Between(source, source.pitch, amount, kPitchFadeTime, [&source](float pitch) {
    source.pitch = pitch;
  }).SetId(id);
}

void TNSound::SetVolumeSFX(float volume) {
  for (auto& [name, clip] : clipDic) {
    // Compares addresses. A clip counts as music for as long as a channel holds it, even after it
    // has been stopped.
    if (std::ranges::count(clipsForBGM, &clip) == 0) clip.SetVolume(volume);
  }
}

ClipInfo* TNSound::ClipOn(int channel) const {
  // Covers a negative channel, one beyond the list, and a gap that was never used; all give null.
  return channel >= 0 && channel < std::ssize(clipsForBGM) ? clipsForBGM[channel] : nullptr;
}

void TNSound::PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade) {
  if (!Debugger::Assert(channel >= 0, "A music channel cannot be negative")) return;
  // Starting on channel 2 first makes three entries, and 0 and 1 stay null.
  if (channel >= std::ssize(clipsForBGM)) clipsForBGM.resize(channel + 1);
  // Looked up before the exchange, so an unknown name leaves the channel's clip as it was.
  ClipInfo* next = FindClipInfoByName(clipName);
  if (!next) return Log::Error("TNSound.PlayBGM fail : clip not found {}", clipName);

  ClipInfo* previous = std::exchange(clipsForBGM[channel], next);
  // Must come before the IsPlaying tests, which read volumes that a running fade would still be
  // changing.
  Tweens::Complete(FadeId(channel), Callbacks::NONE);
  // With a fade, a tune that is already on goes on undisturbed. Without one, it is stopped below
  // and begun again.
  if (useFade && previous == next && next->IsPlaying()) return;
  const bool fadesOut = useFade && previous && previous->IsPlaying();
  // A clip that is to fade out is left alone here; CrossFade stops it at the end.
  if (previous && !fadesOut) previous->Stop();
  if (useFade) return CrossFade(fadesOut ? previous : nullptr, *next, volume, channel, loop);
  next->Play(volume, loop, 1);
}

// previous is null or a clip other than next: PlayBGM returns early when the same clip is playing
// and passes null when it is silent. The last step therefore cannot stop the clip just started.
void TNSound::CrossFade(ClipInfo* previous, ClipInfo& next, float volume, int channel, bool loop) {
  const Sequence fade(*this);
  fade.SetId(FadeId(channel));
  if (previous) fade.Append(FadeVolume(previous->GetPlayer(0), 0)).AppendInterval(kMusicGap);
  fade.AppendCallback([&next, volume, loop] { next.Play(volume, loop, 1); });
  fade.Append(FadeVolume(next.GetPlayer(0), volume));
  if (previous) fade.AppendCallback([previous] { previous->Stop(); });
}

void TNSound::StopBGM(int channel, bool useFade, float fadeTime) {
  // Stopping a channel beyond the list is no error, so this can be called before any music has
  // played.
  if (channel >= std::ssize(clipsForBGM)) return;
  ClipInfo* clip = ClipOn(channel);
  if (!Debugger::Assert(clip != nullptr, "The music channel is empty") || !clip->IsPlaying()) return;

  Tweens::Complete(FadeId(channel), Callbacks::NONE);
  if (!useFade) return clip->Stop();
  const Sequence fade(*this);
  fade.SetId(FadeId(channel));
  // The clip stops only once it is silent. The channel still holds it afterwards, and IsPlayingBGM
  // turns false because the volume is 0.
  fade.Append(FadeVolume(clip->GetPlayer(0), 0, fadeTime)).AppendCallback([clip] { clip->Stop(); });
}

void TNSound::StopBGMAll(bool useFade) {
  for (int channel = 0; channel < std::ssize(clipsForBGM); ++channel)
    StopBGM(channel, useFade, kMusicFadeTime);
}

bool TNSound::IsPlayingBGM(int channel) const { return ClipOn(channel) && ClipOn(channel)->IsPlaying(); }

void TNSound::SetVolumeBGM(float volume) {
  for (ClipInfo* clip : clipsForBGM) {
    // Music plays and fades on a clip's first source, so that is the one to set.
    if (clip) clip->GetPlayer(0).SetVolume(volume);
  }
}

float TNSound::VolumeOfBGM() const { return ClipOn(0) ? ClipOn(0)->GetPlayer(0).Volume() : 0; }
