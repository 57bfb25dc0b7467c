/*
 * Plays a clip on its first idle source and, if there is no cap, adds a source when all are busy.
 */
#include "core/sound/clip_info.h"

using engine::AudioSource;

AudioSource& ClipInfo::GetPlayer(int index) {
  while (std::ssize(sources) <= index) {
    AudioSource& source =
        soundParent->AddChild(fmt::format("{}_{}", clip, sources.size())).Add<AudioSource>();
    // Volume is what IsPlaying goes by, so a source that has not played yet must start at 0.
    source.SetVolume(0);
    sources.push_back(source);
  }
  return *sources[index];
}

bool ClipInfo::Play(float volume, bool loop, float pitch) {
  const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
  if (idle == sources.end() && maxCnt > 0) {
    if (warnOnSkip)
      Log::Warning("TNSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..", maxCnt, clip);
    return false;
  }
  // With no idle source the index equals the size: three busy sources give 3, and GetPlayer makes
  // the fourth.
  AudioSource& source = GetPlayer(static_cast<int>(idle - sources.begin()));
  source.clip = clip;
  source.loop = loop;
  source.pitch = pitch;
  source.SetVolume(volume);
  source.Play();
  return true;
}

void ClipInfo::Stop() {
  SetVolume(0);
  for (const auto& source : sources) source->Stop();
}

bool ClipInfo::IsPlaying() const {
  return std::ranges::any_of(sources, [](const auto& source) { return source->Volume() > 0; });
}

void ClipInfo::SetVolume(float volume) {
  for (const auto& source : sources) source->SetVolume(volume);
}

void ClipInfo::SetPitch(float pitch) {
  for (const auto& source : sources) source->pitch = pitch;
}

void ClipInfo::SetMaxChannel(int max) {
  maxCnt = max;
  // Makes the sources up to the cap now, because Play adds none once a cap is set.
  if (max > 0) GetPlayer(max - 1);
}
