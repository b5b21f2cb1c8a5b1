#pragma once

#include <memory>

#include "game/core/events/IGameEvent.h"

namespace Trevalon {

/// The table that turns events into sounds, so that no screen, racer, skill or level object plays one itself.
class SoundMap : public Object, public IGameEvent {
public:
    /// Tags of the banks that hold the music.
    static constexpr auto mainMenuRole = "main_menu_music";
    static constexpr auto kInGameRole = "in_game_music";
    static constexpr auto kAmbienceRole = "race_ambience";

    /// The player's switches in the preferences: 0 is off.
    static constexpr auto kEffectsSwitch = "Settings_FX";
    static constexpr auto kMusicSwitch = "Settings_Music";

    /// Applies the switches and subscribes. For Audio::Init alone: a second call throws.
    static void Init();

private:
    static std::unique_ptr<SoundMap> map;

    void SubscribeMusic();
    void SubscribeScreenSounds();
    void SubscribeRaceSounds();
    void SubscribeSkillSounds();
    void SubscribeLevelSounds();
    /// Waits for the end of the boot, so that a line follows the effect that answers the same event.
    void SetupVoiceovers();
};

} // namespace Trevalon
