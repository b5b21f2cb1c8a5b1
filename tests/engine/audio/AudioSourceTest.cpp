/*
 * Plays clips from real sound files and checks when they end, how loud they are and how they are
 * panned; mixer gains and the lookup of clips are checked without playing. Where a test has to
 * hear something, it opens a loopback device first and measures the output with Listen. Otherwise
 * running frames is enough to move a source on.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Transform.h"
#include "support/engine/Listening.h"

namespace engine {
namespace {

using support::Listen;

Ref<AudioSource> SourceOf(const std::string& clip) {
    const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = AudioClip::Find(clip);
    return source;
}

TEST(AudioSource, ADelayedOneShotEndsOnTimeWithoutADevice) {
    const auto source = SourceOf("Mine_Explosion");
    source->PlayDelayed(1);
    // The sound should end at one second plus its length; the two checks lie 0.1 seconds before
    // and after that.
    support::RunSeconds(1 + source->clip->Length() - 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    support::RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, AStreamPlaysOnOverItsLoopPointUntilItsObjectIsSwitchedOff) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const auto source = SourceOf("Music_Snow_Track1");
    ASSERT_TRUE(source->clip->IsStreamed());
    source->loop = true;
    source->time = source->clip->Length() - 1;
    source->Play();
    // Playback starts one second before the end and is heard for five, so it crosses the loop
    // point. Checking each tenth of a second would reveal a gap there.
    for (int tenth = 0; tenth < 50; ++tenth) EXPECT_GT(Listen(0.1f).Loudest(), 0.01f) << tenth;

    source->GetObject()->SetActive(false);
    source->GetObject()->SetActive(true);
    // Lets the remaining sound run out before silence is demanded. Switching the object on again
    // must not resume it.
    Listen(0.2f);
    EXPECT_TRUE(Listen(0.2f).IsSilent());
}

TEST(AudioSource, APlacedSoundPansAndFadesWithDistance) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const auto source = SourceOf("Mine_Explosion");
    const auto hear = [&](float x, float blend) {
        source->GetTransform()->SetPosition({x, 0, 0});
        source->spatialBlend = blend;
        source->Play();
        return Listen(2);
    };
    const auto near = hear(0, 1);
    const auto toTheRight = hear(20, 1);
    EXPECT_GT(toTheRight.right, 1.5f * toTheRight.left);
    EXPECT_LT(toTheRight.right, near.right);
    // With a full blend a source 31 units away is silent. With a blend of 0 the distance does not
    // count, and it is as loud as one at the listener.
    EXPECT_TRUE(hear(31, 1).IsSilent());
    EXPECT_NEAR(hear(31, 0).right, near.right, 0.01f);
}

TEST(AudioClip, AClipIsFoundOnceByItsNameAndWrittenAsIt) {
    AudioClip* clip = AudioClip::Find("Mine_Explosion");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(AudioClip::Find("Mine_Explosion"), clip);
    EXPECT_TRUE(std::filesystem::exists(clip->Path()));
    EXPECT_GT(clip->Length(), 0);
    EXPECT_EQ(ValueTraits<AudioClip*>::To(clip).Text(), "Mine_Explosion");
    EXPECT_EQ(ValueTraits<AudioClip*>::From(Value("Mine_Explosion")), clip);
    EXPECT_EQ(AudioClip::Find("Mine_Explosio"), nullptr);
    EXPECT_THROW(ValueTraits<AudioClip*>::From(Value("No_Such_Sound")), ValueError);
}

TEST(AudioMixer, AGroupIsScaledByThoseAboveIt) {
    AudioMixer mixer{{{"Master", "Main", -20, true}, {"Master/SFX", "Effects", 0.5f}, {"Master/SFX2", "", 1}}};
    // -20 decibels are a factor of 0.1, times the group's own 0.5 gives 0.05.
    EXPECT_FLOAT_EQ(mixer.GainOf("SFX"), 0.05f);
    EXPECT_FLOAT_EQ(mixer.GainOf("SFX2"), 0.1f);
    mixer.SetFloat("Main", -120);
    // -120 decibels would be a factor of 0.000001, but count as exact silence.
    EXPECT_EQ(mixer.GainOf("SFX"), 0);
    // A name must match as a whole, so SFX2 is not found here, while Master brings the groups
    // below it as well.
    EXPECT_EQ(mixer.FindMatchingGroups("SFX").size(), 1u);
    EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 3u);
}

} // namespace
} // namespace engine
