/*
 * Turns game events into music and ambience, and sets up the handlers for the other sounds. Init
 * builds the single map, applies the player's saved switches, then subscribes group after group;
 * the voice lines alone wait for the end of the boot. Music and ambience banks are tagged with a
 * role when they start, and a later event finds the music again by that role to fade it out.
 */
#include "game/audio_fx/SoundMap.h"

#include <stdexcept>

#include "engine/app/Preferences.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundEvent.h"
#include "game/characters/Character.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/level/RaceWorld.h"

namespace Trevalon {
namespace {

constexpr float kMenuFadeSeconds = 1;
constexpr float kRaceFadeSeconds = 2;

// A theme without a case of its own gets the jungle track.
SoundID TrackOf(LevelTheme theme) {
    switch (theme) {
        case LevelTheme::EGYPT: return SoundID::MUSIC_EGYPT_TRACK1;
        case LevelTheme::SNOW: return SoundID::MUSIC_SNOW_TRACK1;
        default: return SoundID::MUSIC_JUNGLE_TRACK1;
    }
}

/// The wind serves for the desert too.
SoundID AmbienceOf(LevelTheme theme) { return theme == LevelTheme::JUNGLE ? SoundID::JUNGLE_AMB : SoundID::SNOWAMB; }

// Does nothing while a bank with this tag plays, so a second visit to the shop or a refresh event
// lays no second copy over the first.
void StartMenuMusic() {
    if (!Audio::IsPlaying(SoundMap::mainMenuRole)) Audio::Play(SoundID::MUSIC_MAINMENU)->Tag(SoundMap::mainMenuRole);
}

void FadeOutMenuMusic() { Audio::GetSoundBankBySoundID(SoundMap::mainMenuRole)->FadeOutAndStop(kMenuFadeSeconds); }

void OnViewShowing(const UIEvent& e) {
    if (e.viewName == "Shop") {
        StartMenuMusic();
    } else if (e.viewName == "Lobby") {
        FadeOutMenuMusic();
    } else if (e.viewName == "Race") {
        if (Audio::IsPlaying(SoundMap::mainMenuRole)) FadeOutMenuMusic();
        Audio::FadeInGroup("SFX", kRaceFadeSeconds);
        // The ambience starts with the view, while the track waits for RACE_STARTED.
        Audio::Play(AmbienceOf(RaceWorld::Theme))->Tag(SoundMap::kAmbienceRole);
    }
}

void ListenFromLocalRacer() {
    if (Character::LocalPlayer) Audio::AttachListener(Character::LocalPlayer);
}

void StartRaceMusic() {
    Audio::Play(SoundID::RACE_START);
    Audio::Play(TrackOf(RaceWorld::Theme))->Tag(SoundMap::kInGameRole);
}

void FadeOutRaceMusic() { Audio::GetSoundBankBySoundID(SoundMap::kInGameRole)->FadeOutAndStop(kRaceFadeSeconds); }

} // namespace

std::unique_ptr<SoundMap> SoundMap::map;

void SoundMap::Init() {
    // Throws before anything is replaced, so the first map stays in place.
    if (map) {
        throw std::logic_error(
            "SoundMap was initialized twice. While you can ignore this, it may be indication the boot logic is wrong");
    }
    map = std::make_unique<SoundMap>();
    // A switch that was never saved reads as 1, which is on. Muting comes before the
    // subscriptions, so no event handled here can sound ahead of the switches.
    if (Preferences::GetInt(kEffectsSwitch, 1) == 0) Audio::MuteGroup("SFX");
    if (Preferences::GetInt(kMusicSwitch, 1) == 0) Audio::MuteGroup("Music");
    map->SubscribeMusic();
    map->SubscribeScreenSounds();
    map->SubscribeRaceSounds();
    map->SubscribeSkillSounds();
    map->SubscribeLevelSounds();
    map->Once<ClientEvent>(ClientEvent::GAME_BOOT_COMPLETE, &SoundMap::SetupVoiceovers);
}

void SoundMap::SubscribeMusic() {
    On<UIEvent>(UIEvent::VIEW_SHOWING, &OnViewShowing);
    On<SoundEvent>(SoundEvent::REFRESH_MUSIC_PLAYBACK, &StartMenuMusic);
    On<RaceEvent>(RaceEvent::RACE_READY, &ListenFromLocalRacer);
    On<RaceEvent>(RaceEvent::RACE_STARTED, &StartRaceMusic);
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, &FadeOutRaceMusic);
    On<RaceEvent>(RaceEvent::PLAYER_QUIT_RACE, &Audio::StopAll);
}

} // namespace Trevalon
