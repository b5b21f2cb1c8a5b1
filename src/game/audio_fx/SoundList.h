/*
 * Ties each SoundID to a name by position: the enumerator's value is the index into one fixed
 * array. NameOf goes from id to name by that index, IndexOf searches the other way, and the two
 * enumerator methods do the same for the upper-case spelling. The array is built at compile time
 * and its views point at string literals, so a returned name stays valid for the whole run.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/audio_fx/SoundID.h"

namespace Trevalon {

/// The sounds' names, as recipes and bank templates spell them.
class SoundList {
public:
    // The order must match SoundID: "Axe_Player_Hit" stands at index 1 and so belongs to the
    // enumerator with value 1. "NONE" has to stay first, because the sound bank skips the first
    // entry when it loads templates.
    static constexpr auto soundIDS = std::to_array<std::string_view>({"NONE", "Axe_Player_Hit", "Axe_Spike_Hit", "Button_Tap", "CardDraw", "Character_Jump", "Character_Land", "Character_Steps", "CoinAddFX", "Collect_PowerUp", "Collect_Star", "DeflectWeapon", "DiamondAddFX", "Error", "Error_Message", "FireSwoosh", "Fireworks", "Flying_Arrow_Loop", "Freeze", "GeyserBurst", "GhostAppear", "Hammer_Smash", "IceBlockFall", "IceBlockHit", "IceBreak", "Invisible", "Jungle_Amb", "LeverSwitch", "Mine_Explosion", "MoveWisp", "Music_Egypt_Track1", "Music_Jungle_Track1", "Music_MainMenu", "Music_ProgressScreen", "Music_Snow_Track1", "New_Chat_Message", "OceanWaves", "Pet_Jump", "Pet_Step", "Player_Connected", "Player_Die", "Poison", "PurchaseFX", "Race_Counter", "Race_Start", "Revive", "SarcophagusOpen", "ScarabWalk", "Seduce", "Send_Chat_Message", "Shield_Disable", "SnowAmb", "SpawnBlackPanther", "SpawnPolarBear", "SpawnSphynx", "SpawnTriceratops", "Spawn_Tiger", "Spawn_Wolf", "SpearThrow", "SpeedUp_Pad", "StealPet", "StealStars", "StoneHit", "StoneMoveLoop", "TearGasExplosion", "Teleport", "TimeBomb", "Timeout_Tick", "Torch_Loop", "TrapSpikes", "Use_Arrow", "Use_Axe", "Use_Boost", "Use_Mine", "Use_Shield", "Use_Ultimate_Weapon", "UserNotification", "WaterfallLoop", "WeaponBolas", "Whistle", "ari_die", "ari_kill", "ari_pick", "ari_win", "bryn_die", "bryn_kill", "bryn_lose", "bryn_multikill", "cleo_die", "cleo_kill", "cleo_lose", "cleo_multikill", "cleo_pick", "cleo_win", "dummy", "dutch_die", "dutch_kill", "dutch_lose", "dutch_multikill", "dutch_pick", "dutch_win", "farah_die", "farah_kill", "farah_lose", "farah_multikill", "farah_pick", "farah_win", "gear_equip", "imhotep_die", "imhotep_kill", "imhotep_lose", "imhotep_multikill", "imhotep_pick", "imhotep_win"});

    // An id outside the table makes `at` throw std::out_of_range.
    static std::string_view NameOf(SoundID id) { return soundIDS.at(static_cast<std::size_t>(id)); }
    /// The position of that name, or -1.
    static int IndexOf(std::string_view name);
    /// The name in upper case, which is how `SoundID` spells it.
    static std::string EnumeratorOf(SoundID id);
    /// NONE for a text that names no enumerator.
    static SoundID ParseEnumerator(std::string_view enumerator);
};

} // namespace Trevalon
