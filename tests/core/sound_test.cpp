/*
 * Checks sound by the clips that were started and by the AudioSource objects behind them.
 * TNSoundHelper, AudioObserver and Sound with its SoundManager are each driven on their own, in a
 * game that does not boot. Fades run in game time, so the tests wait to a point inside a fade and
 * to one after it.
 */
#include <gmock/gmock.h>

#include "core/sound/audio_observer.h"
#include "core/sound/sound.h"
#include "core/sound/sound_manager.h"
#include "core/sound/tn_sound_helper.h"
#include "support/game.h"

namespace {

using engine::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SoundPlayer, AnEffectOverlapsItselfUpToItsCap) {
  Game game({.boots = false});
  TNSoundHelper::SetMaxChannelForClip("hammer", 1);
  // The cap of one drops the second hammer, while btn_click, which gets no cap here, sounds twice.
  for (const char* clip : {"btn_click", "btn_click", "hammer", "hammer"}) TNSoundHelper::Play(clip);
  EXPECT_THAT(game.TakeSounds(), ElementsAre("btn_click", "btn_click", "hammer"));

  game.Wait(2);
  TNSoundHelper::Play("btn_click");
  // After two seconds the third click reuses an earlier source, so no further object named
  // btn_click_2 appears.
  EXPECT_TRUE(game.IsShown("+TNSound/btn_click_1") && !game.IsShown("+TNSound/btn_click_2"));
  TNSoundHelper::Stop("btn_click");
  EXPECT_FALSE(TNSoundHelper::IsPlaying("btn_click"));
}

TEST(SoundPlayer, SwitchingMusicOffFadesItAndIsRemembered) {
  Game game({.boots = false});
  TNSoundHelper::PlayBGM("bgm_play", 0, true, false);
  TNSoundHelper::SetVolumeSFX(0.25f);
  const AudioSource& music = game.Get<AudioSource>("bgm_play_0");
  EXPECT_EQ(music.Volume(), 1);

  TNSoundHelper::SetEnableBGM(false);
  // This catches the fade midway: below half volume after a quarter of a second but still playing,
  // and stopped by 0.75 seconds.
  game.Wait(0.25);
  EXPECT_TRUE(music.IsPlaying() && music.Volume() < 0.5f);
  game.Wait(0.5);
  EXPECT_FALSE(music.IsPlaying() || TNSoundHelper::IsPlaying("bgm_play"));

  game.KillAndRestart();
  // Taking the sounds heard so far leaves only what the next PlayBGM adds, which is nothing while
  // the stored switch is off.
  game.TakeSounds();
  TNSoundHelper::PlayBGM("bgm_play", 0, true, false);
  EXPECT_THAT(game.TakeSounds(), IsEmpty());
  EXPECT_EQ(TNSoundHelper::VolumeSFX(), 0.25f);
}

TEST(SoundPlayer, MusicThatIsRestartedDuringItsFadeGoesOn) {
  Game game({.boots = false});
  TNSoundHelper::PlayBGM("bgm_play", 0, true, false);
  TNSoundHelper::StopBGM();
  // The fade is still running here. Starting the music again has to cancel it, or the stop at its
  // end would silence the music during the next second.
  game.Wait(0.2);
  TNSoundHelper::PlayBGM("bgm_play", 0, true, false);
  game.Wait(1);
  EXPECT_TRUE(game.Get<AudioSource>("bgm_play_0").IsPlaying());
  EXPECT_EQ(game.Get<AudioSource>("bgm_play_0").Volume(), 1);
}

TEST(SoundPlayer, AChannelFadesToTheNextTuneButNotToAnUnknownOne) {
  Game game({.boots = false});
  TNSoundHelper::PlayBGM("bgm_play", 0, true, false);
  game.ExpectError("Can't found audio clip - polka");
  game.ExpectError("TNSound.PlayBGM fail : clip not found polka");
  TNSoundHelper::PlayBGM("polka");
  TNSoundHelper::PlayBGM("wave");
  game.Wait(0.7);
  // The unknown clip has left the music alone, and wave is not started until bgm_play has faded
  // out, so only one clip has been heard so far.
  EXPECT_THAT(game.TakeSounds(), ElementsAre("bgm_play"));
  game.Wait(0.7);
  EXPECT_TRUE(TNSoundHelper::IsPlaying("wave"));
  EXPECT_FALSE(game.Get<AudioSource>("bgm_play_0").IsPlaying());
}

TEST(AudioObserver, FollowsTheRateAndOnlyTheSwitchOfItsKind) {
  Game game({.boots = false});
  AudioSource& effect = Object::Create("effect").Add<AudioSource>();
  effect.SetVolume(0.5f);
  AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(effect);
  AudioObserver::SetSFX(false);
  AudioObserver::SetVolume(0.5f);
  EXPECT_EQ(effect.Volume(), 0);
  AudioObserver::SetSFX(true);
  AudioObserver::SetBGM(false);
  // The source keeps its own volume of 0.5 and the rate scales it: 0.5 * 0.5 = 0.25. Switching
  // music off does not touch it, as it is registered as an effect.
  EXPECT_EQ(effect.Volume(), 0.25f);
}

TEST(SoundManager, PlaysEffectsBesideItsMusic) {
  Game game({.boots = false});
  Object::Build("sounds", nullptr,
                [](Object& object) { object.Add<SoundManager>().clips = {"bgm_play", "wave"}; });
  Sound::PlayBGM("bgm_play");
  Sound::Play("wave");
  game.Wait(0.6);
  EXPECT_TRUE(Sound::IsPlaySound("bgm_play"));
  Sound::SetEnableBGM(false);
  game.Wait(0.6);
  EXPECT_TRUE(Sound::IsPlaySound("wave") && !Sound::IsPlaySound("bgm_play"));
}

}  // namespace
