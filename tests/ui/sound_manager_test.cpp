/*
 * Plays sounds through the real manager and mixer into an output that only takes notes, so that
 * limits, gaps, fades and delays can be checked without a sound device. A call to the manager
 * reaches `Ear` through the mixer, and stepping frames lets clips run out. The last test needs no
 * engine and reads the sound files themselves.
 */
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_mixer.h"
#include "platform/headless/stepped_clock.h"
#include "support/engine_test.h"

namespace bw::UI {
namespace {

using enum AudioClipType;

struct Ear : IAudioOutput {
  void Start(int, const AudioClip& clip, int firstSample, bool) override {
    heard.push_back(clip.Asset->Name);
    // Taken once at the start, less the part that is skipped; it does not count down afterwards.
    secondsLeft = clip.Length() - static_cast<float>(firstSample) / AudioClip::SampleRate;
    ++sounding;
  }
  void SetGain(int, float) override {}
  // A voice counts as sounding until it is stopped, even if its clip has run out, so a count of 0
  // also shows that finished voices were released.
  void Stop(int) override { --sounding; }
  void SetPaused(bool) override {}

  std::vector<std::string> heard;
  float secondsLeft = 0;
  int sounding = 0;
};

struct SoundTest : EngineTest {
  SoundTest() {
    container.BindInstance<IAudioOutput>(ear);
    container.BindInstance<IClock>(clock);
    container.BindSelf<AudioMixer>();
  }
  ~SoundTest() override { sounds.Dispose(); }

  Ear ear;
  SteppedClock clock;
  // Members are made before the constructor's body runs, so the manager is added before the
  // output, clock and mixer are bound and must not ask for them that early.
  SoundManager& sounds = Stage::Root().AddChild("Sound").Add<SoundManager>();
};

TEST_F(SoundTest, ACopyBeyondTheLimitIsDroppedUntilOneHasEnded) {
  for (int i = 0; i < 4; ++i) sounds.Play(Sound_Button_02);
  sounds.Play(None);
  // Three of the four copies pass, and `None` adds nothing.
  EXPECT_EQ(ear.heard.size(), 3u);
  Wait(0.5f);
  EXPECT_EQ(ear.sounding, 0);
  sounds.Play(Sound_Button_02, {.delay = 0.5f});
  EXPECT_EQ(ear.heard.size(), 3u);
  Wait(0.55f);
  EXPECT_EQ(ear.heard.size(), 4u);
}

TEST_F(SoundTest, TheGapHoldsBackARepeatAndRefusesAClipWithoutOne) {
  // The second `falling` comes too soon and is dropped quietly, while `button` has no gap set and
  // logs an error. That error is taken below, or the fixture would fail the test.
  for (const AudioClipType clip : {falling, falling, button}) sounds.Play(clip, {.needUseDelayAfterPrevious = true});
  EXPECT_THAT(ear.heard, testing::ElementsAre("falling"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SoundTest, MusicSurvivesAFloodOfEffectsAndEndsWithItsGroup) {
  sounds.PlayGameMusicAndAmbient();
  sounds.PlayGameMusicAndAmbient();
  for (int i = 0; i < 100; ++i) sounds.Play(impact, {.maxSameClip = 100});
  EXPECT_EQ(ear.sounding, IAudioOutput::Voices);
  Wait(60);
  // The music and the ambience, one voice each although they were started twice.
  EXPECT_EQ(ear.sounding, 2);
  sounds.FadeOutAndStopSoundByType(AudioMixerType::Ambience);
  sounds.StopSoundsByType(AudioMixerType::Music);
  // The music stops at once, while the ambience still sounds during its fade.
  EXPECT_EQ(ear.sounding, 1);
  Wait(1);
  EXPECT_EQ(ear.sounding, 0);
}

TEST_F(SoundTest, TheMusicStaysDownUntilTheLastJingleIsOver) {
  const auto gain = [] { return Resolve<AudioMixer>().Gain(SoundManager::GetAudioMixerGroup(AudioMixerType::Music)); };
  sounds.PlayJingle(Jingle_Win_1);
  const float length = ear.secondsLeft;
  Wait(1);
  sounds.PlayJingle(Jingle_Win_1);
  // The first jingle ended 0.9 seconds ago and the second has 0.1 left, so the music must still be
  // down. The next wait goes 0.6 seconds past the end, enough for it to come back fully.
  Wait(length - 0.1f);
  EXPECT_LT(gain(), 0.5f);
  Wait(0.7f);
  EXPECT_EQ(gain(), 1);
}

TEST_F(SoundTest, ASeriesEndsWhenCancelledAndALastPartBeginsLate) {
  const CancellationSource steps = sounds.PlayPeriodically({Sound_Steps_01, Sound_Steps_02}, 0.1f);
  Wait(0.55f);
  steps.Cancel();
  // Without the cancel, a second at this pace would bring about ten more sounds.
  Wait(1);
  EXPECT_EQ(ear.heard.size(), 5u);
  sounds.PlayLastPart(Sound_SlotsSpin_Loop_Stop, 2);
  EXPECT_NEAR(ear.secondsLeft, 2, 0.001f);
}

TEST_F(SoundTest, ALoadReportsItsProgressAndGivesUpWhenItsTimeIsOver) {
  const auto clip = Make<AudioClip>(*Assets().Find<SoundAsset>("win"));
  // With no time allowed the task is done at once and gives false, so its result can be read
  // without stepping a frame.
  const Task<bool> hurried = sounds.LoadAudioAsync(clip, 0);
  EXPECT_FALSE(hurried.Result());

  float progress = 0;
  const Task<bool> patient = sounds.LoadAudioAsync(clip, 1e6f, [&](float share) { progress = share; });
  while (!patient.Done()) Wait(0.1f);
  EXPECT_TRUE(patient.Result());
  EXPECT_GT(progress, 0);
}

TEST(SoundContentTest, EveryClipIsThereIsAudibleAndDoesNotClip) {
  for (const AudioClipType clip : EnumValues<AudioClipType>()) {
    if (clip == None) continue;
    const auto* asset = Assets().Find<SoundAsset>(EnumName(clip));
    ASSERT_TRUE(asset) << EnumName(clip);
    const std::string wav = asset->Read();
    int peak = 0;
    // Samples are little-endian, so the second byte of each is the high one. Read as signed, it
    // measures loudness coarsely up to 128: a full-scale 0x7FFF gives 127 and fails, and a peak of
    // 25 or less counts as too quiet.
    for (size_t high = AudioClip::HeaderBytes + 1; high < wav.size(); high += AudioClip::BytesPerSample) {
      peak = std::max(peak, std::abs(static_cast<int8_t>(wav[high])));
    }
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(25), testing::Lt(125))) << EnumName(clip);
  }
}

}  // namespace
}  // namespace bw::UI
