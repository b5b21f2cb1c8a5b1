// What the player's hero says. A line is the sound named after the hero and the occasion, such as "dutch_win".
#include <string>
#include <utility>

#include "engine/app/Random.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundList.h"
#include "game/audio_fx/SoundMap.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr float kChanceToSpeak = 0.5f;
constexpr float kKillWindowSeconds = 0.1f;

/// Kills in quick succession get one line between them.
struct KillWindow {
    int killCount = 0;
    // Once set, it stays set until the window closes, and later kills are no longer counted.
    bool isSuicide = false;

    // A suicide outranks the count. Without one, a count of 1 gives "_kill" and 2 or more gives
    // "_multikill".
    const char* Suffix() const { return isSuicide ? "_pick" : killCount > 1 ? "_multikill" : "_kill"; }
} killWindow;

/// Cuts off the last line said with the same key. Not every hero has every line.
void Say(const std::string& line, const std::string& key) {
    const int sound = SoundList::IndexOf(line);
    // Leaves before the Stop, so a missing line doesn't cut off one that is being said.
    if (sound < 0) return;
    Audio::GetSoundBankBySoundID(key)->Stop();
    Audio::Play(static_cast<SoundID>(sound))->Tag(key);
}

// The hero is the key, so a hero's race lines cut each other off. Idle lines use the line itself
// as key and only cut off their own repeat.
void SayInRace(const std::string& hero, const char* suffix) { Say(hero + suffix, hero); }

bool FeelsLikeSpeaking() { return Random::Value() < kChanceToSpeak; }

void SayIdleLine(const UIEvent& e) {
    const bool boasts = Random::Value() > 0.5f;
    const bool cheers = Random::Value() > 0.6f;
    // The cheer is tested first. With even rolls from 0 to 1 that makes 40% "_pick", 30%
    // "_multikill" and 30% "_kill".
    const std::string line = e.additionalData.ToText() + (cheers ? "_pick" : boasts ? "_multikill" : "_kill");
    Say(line, line);
}

void SayReviveLine(const PlayerEvent& e) {
    if (FeelsLikeSpeaking() && e.character && e.character->IsPlayer) SayInRace(e.character->InventoryID(), "_die");
}

void SayOrbLine(const PlayerEvent& e) {
    if (!FeelsLikeSpeaking() || !Character::LocalPlayer || !e.character) return;
    // Compares the sender itself, so the event must be sent by the racer's object, not by one of
    // its components.
    if (e.sender.AsObject<SceneObject>() == Character::LocalPlayer) SayInRace(e.character->InventoryID(), "_pick");
}

void SayFinishLine(const RaceEvent& e) {
    // The finish index counts from zero: only first place gets "_win".
    if (FeelsLikeSpeaking() && e.character) SayInRace(e.character->InventoryID(), e.finishIndex == 0 ? "_win" : "_lose");
}

void CountKill(const PlayerEvent& e) {
    if (!e.character || !e.character->IsPlayer) return;
    if (!killWindow.isSuicide) {
        killWindow.isSuicide = e.character == e.targetCharacter;
        ++killWindow.killCount;
    }
    // Runs after the event is gone, so it keeps its own copy of the hero's id. The exchange
    // empties the window before the line is said, and the next kill starts counting from zero.
    const auto close = [hero = e.character->InventoryID()] { SayInRace(hero, std::exchange(killWindow, {}).Suffix()); };
    Timer::Wait(kKillWindowSeconds, close)->Tag("sound_multikill")->Unique()->Start();
}

} // namespace

void SoundMap::SetupVoiceovers() {
    // Read once, at the end of the boot; a later change of the flag has no effect on the
    // subscriptions.
    if (!Globals::ENABLE_VOICEOVERS) return;
    On<UIEvent>(UIEvent::CHARACTER_HOME_VO_LINE, &SayIdleLine);
    On<PlayerEvent>(PlayerEvent::PLAYER_REVIVED, &SayReviveLine);
    On<PlayerEvent>(PlayerEvent::PERFORM_KILL, &CountKill);
    On<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_ORB, &SayOrbLine);
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, &SayFinishLine);
}

} // namespace Trevalon
