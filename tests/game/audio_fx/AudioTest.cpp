/*
 * Plays the game's sounds through a loopback device and listens to the result, and also checks the
 * bookkeeping of sound banks, music and sound sets. Audio::Play takes a bank from a pool and
 * returns it for chained calls, and a bank goes back once its sound ends or is stopped. Screen and
 * race events drive the music, and animation events drive the sound sets. Audio::Init comes before
 * all of this, and the loopback has to be open wherever a test listens.
 */
#include "game/audio_fx/Audio.h"

#include <gtest/gtest.h>

#include "engine/app/Preferences.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/SoundBank.h"
#include "game/audio_fx/SoundEvent.h"
#include "game/audio_fx/SoundList.h"
#include "game/audio_fx/SoundMap.h"
#include "game/audio_fx/SoundSet.h"
#include "game/audio_fx/SoundSetModel.h"
#include "game/core/Cache.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/level/RaceWorld.h"
#include "support/engine/Listening.h"

namespace Trevalon {
namespace {

using namespace support;

// Counts what is sounding now, by the sound's name. A loop that rests out of earshot is not
// included.
int Count(SoundID id) { return SoundBank::PlayingInstances[std::string(SoundList::NameOf(id))]; }

void Show(const char* screen) { UIEvent::Emit(UIEvent::VIEW_SHOWING, {}, {.viewName = screen}); }

TEST(Audio, EverySoundIsHeardAndOnlyTheLoopsGoOn) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // Before Init, and for NONE, a shared empty bank comes back rather than null, so callers can
    // chain calls without a check.
    EXPECT_EQ(Audio::Play(SoundID::ERROR), SoundBank::EMPTY_SOUND_BANK);
    Audio::Init();
    EXPECT_EQ(Audio::Play(SoundID::NONE), SoundBank::EMPTY_SOUND_BANK);

    std::string loops;
    for (std::size_t i = 1; i < SoundList::soundIDS.size(); ++i) {
        const auto id = static_cast<SoundID>(i);
        Audio::Play(id);
        EXPECT_GT(Listen(0.4f).Loudest(), 0.005f) << SoundList::NameOf(id);
        // Long enough for the single sounds to end, so whatever still counts as playing must be a
        // loop.
        RunSeconds(8);
        if (Count(id) > 0) loops += std::string(SoundList::NameOf(id)) + " ";
        Audio::StopAll();
        // Lets what is left of the stopped sound run out, or it could pass for the next one.
        Listen(0.1f);
    }
    EXPECT_EQ(loops,
              "Flying_Arrow_Loop Jungle_Amb Music_Egypt_Track1 Music_Jungle_Track1 Music_MainMenu Music_Snow_Track1 "
              "OceanWaves ScarabWalk SnowAmb StoneMoveLoop Torch_Loop WaterfallLoop ");
    // Each sound was over or stopped before the next began, so one bank served them all.
    EXPECT_EQ(SoundBank::pool.size(), 1u);
}

TEST(Audio, APileUpIsCutToItsLimitAndDoesNotClip) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Audio::Init();
    for (int i = 0; i < 9; ++i) Audio::Play(SoundID::MINE_EXPLOSION);
    // Full scale is 1, and the small excess allows for rounding.
    EXPECT_LE(Listen(0.3f).Loudest(), 1.0001f);
    EXPECT_EQ(Count(SoundID::MINE_EXPLOSION), 4);
    RunSeconds(3);
    EXPECT_EQ(Count(SoundID::MINE_EXPLOSION), 0);
}

TEST(Audio, ASoundWithoutItsTemplateOrSamplesIsLoggedAndStaysSilent) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Audio::Init();
    Cache::Clear("Error");
    // The template is gone, so the chain runs on the empty bank, and Tag hands that same bank
    // back.
    EXPECT_EQ(Audio::Play(SoundID::ERROR)->Tag("lost"), SoundBank::EMPTY_SOUND_BANK);
    EXPECT_EQ(TimesLogged("Missing SoundBank cache: Error"), 1);

    Cache::Get<Ref<SoundBank>>("Button_Tap")->samples.clear();
    // Here the template exists and only its samples are missing. A real bank is taken, and it has
    // to be given back although nothing was heard.
    ISoundBank* bank = Audio::Play(SoundID::BUTTON_TAP)->Tag("mute");
    EXPECT_EQ(TimesLogged("No sound samples found for: Button_Tap"), 1);
    EXPECT_TRUE(Listen(0.3f).IsSilent());
    EXPECT_FALSE(bank->IsPlaying());
    EXPECT_EQ(Count(SoundID::BUTTON_TAP), 0);
    EXPECT_EQ(Audio::Play(SoundID::CARDDRAW), bank) << "the bank is free for the next sound";
}

TEST(Audio, ALoopOutOfEarshotRestsAndItsBankIsReusedOnceStopped) {
    Audio::Init();
    const auto torch = SceneObject::Create("Torch")->GetTransform();
    const auto moveTo = [&](float x) {
        torch->SetPosition({x, 0, 0});
        // The distance is looked at once a frame, so the move shows only after one has run.
        RunFrames(1);
        return Count(SoundID::TORCH_LOOP);
    };
    ISoundBank* bank = Audio::Play(SoundID::TORCH_LOOP)->Positional(torch)->Tag("torch");
    EXPECT_EQ(moveTo(100), 0);
    // Out of earshot the loop is not counted as sounding, but its tag still is, which lets it
    // resume at 5 without another Play.
    EXPECT_TRUE(Audio::IsPlaying("torch"));
    EXPECT_EQ(moveTo(5), 1);
    EXPECT_EQ(moveTo(100), 0);

    // Stopped while at rest, the bank must still become free for the sound below.
    bank->Stop();
    EXPECT_EQ(Count(SoundID::TORCH_LOOP), 0);
    EXPECT_EQ(Audio::Play(SoundID::ERROR), bank);
}

TEST(Audio, AFadeOnAStoppedBankSparesItsNextSound) {
    Audio::Init();
    ISoundBank* bank = Audio::Play(SoundID::BUTTON_TAP);
    RunSeconds(1);
    // The tap is over by now, so the fade meets an idle bank. If it stayed pending, it would
    // silence the next sound on that bank.
    bank->FadeOutAndStop(0.1f);
    ASSERT_EQ(Audio::Play(SoundID::SNOWAMB), bank);
    RunSeconds(1);
    EXPECT_TRUE(bank->IsPlaying());
    EXPECT_GT(SoundBank::pool[0]->audioSource->volume, 0.5f);
}

TEST(Audio, TheListenerIsMadeAnewAfterItsRacerIsDestroyed) {
    Audio::Init();
    const auto racer = SceneObject::Create("Racer");
    Audio::AttachListener(racer);
    racer->DestroyImmediate();
    // The listener went down with the racer it was attached to, so it has to be created again and
    // not just moved back.
    Audio::ResetListener();
    EXPECT_TRUE(Audio::AudioSourceContainer->Find("AudioListener"));
}

TEST(SoundMap, MusicFollowsTheScreensAndTheRace) {
    Audio::Init();
    // Audio::Init has already set the map up, and a second set of listeners would answer each
    // event twice.
    EXPECT_THROW(SoundMap::Init(), std::logic_error);
    for (int visit = 0; visit < 2; ++visit) {
        Show("Shop");
        RunFrames(1);
    }
    EXPECT_EQ(Count(SoundID::MUSIC_MAINMENU), 1);

    RaceWorld::Theme = LevelTheme::EGYPT;
    for (int showing = 0; showing < 2; ++showing) {
        Show("Race");
        // Effects are silent from the moment the race screen shows until the race starts.
        EXPECT_EQ(Audio::mixer->GetFloat("SFXVolume"), 0);
        RunSeconds(0.5f);
    }
    RaceEvent::Emit(RaceEvent::RACE_STARTED);
    RunSeconds(2);
    EXPECT_EQ(Audio::mixer->GetFloat("SFXVolume"), 1);
    EXPECT_FALSE(Audio::IsPlaying("main_menu_music"));
    EXPECT_EQ(Count(SoundID::MUSIC_EGYPT_TRACK1), 1);
    EXPECT_EQ(Count(SoundID::SNOWAMB), 2);

    RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_FINISHED);
    // The music needs about two seconds to fade out after the finish, while the ambience goes on
    // until the player leaves.
    RunSeconds(2.1f);
    EXPECT_FALSE(Audio::IsPlaying("in_game_music"));
    EXPECT_TRUE(Audio::IsPlaying("race_ambience"));
    RaceEvent::Emit(RaceEvent::PLAYER_QUIT_RACE);
    // No frame has run since the event, so the ambience must stop at once instead of fading.
    EXPECT_FALSE(Audio::IsPlaying("race_ambience"));
}

TEST(SoundMap, TheMusicSwitchSilencesItsGroupAndBringsItBack) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // Stored before Init so that the group starts out muted, even for music that a screen asks for
    // later.
    Preferences::SetInt("Settings_Music", 0);
    Audio::Init();
    Show("Shop");
    EXPECT_TRUE(Listen(0.5f).IsSilent());

    for (int round = 0; round < 2; ++round) {
        Audio::UnMuteGroup("Music");
        SoundEvent::Emit(SoundEvent::REFRESH_MUSIC_PLAYBACK);
        EXPECT_GT(Listen(0.5f).Loudest(), 0.05f);
        EXPECT_EQ(Count(SoundID::MUSIC_MAINMENU), 1);
        Audio::MuteGroup("Music");
        // Passes over the moment in which the mute takes hold, so that only what follows is
        // judged.
        Listen(0.2f);
        EXPECT_TRUE(Listen(0.2f).IsSilent());
    }
    Audio::Play(SoundID::ERROR);
    // Only the music group is muted, and other sounds must still come through.
    EXPECT_GT(Listen(0.2f).Loudest(), 0.05f);
    EXPECT_EQ(Count(SoundID::MUSIC_MAINMENU), 0);
}

TEST(SoundSet, AnswersItsOwnObjectOnce) {
    Audio::Init();
    const auto own = SceneObject::Create("Racer")->AddComponent<SoundSet>();
    // The repeated "dutch" must not make the jump sound twice, and the unknown name is logged
    // without breaking the chain.
    own->Load("wolf")->Load("dutch")->Load("dutch", true)->Load("nobody");
    SceneObject::Create("Rival")->AddComponent<SoundSet>()->Load("dutch");
    EXPECT_EQ(TimesLogged("Could not find SoundSetModel: nobody"), 1);

    AnimationActionEvent::Emit(AnimationActionEvent::JUMP, own->GetTransform());
    own->Bypass = true;
    AnimationActionEvent::Emit(AnimationActionEvent::JUMP, own->GetTransform());
    // One sound from two events and two racers: the rival's set ignores a jump that is not its
    // own, and Bypass keeps the second event quiet.
    EXPECT_EQ(Count(SoundID::CHARACTER_JUMP), 1);
    EXPECT_EQ(Count(SoundID::PET_JUMP), 0);
}

TEST(SoundSet, EveryShippedEntryNamesASound) {
    const auto& models = SoundSetModel::GetSupported(true);
    // Without this, an empty list would let the loop below pass with nothing checked.
    EXPECT_FALSE(models.empty());
    for (const auto& model : models) {
        for (const SoundSetEntry& entry : model->sets) EXPECT_NE(entry.Sound(), SoundID::NONE) << entry.id;
    }
}

} // namespace
} // namespace Trevalon
