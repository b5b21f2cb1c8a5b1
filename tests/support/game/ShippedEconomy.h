#pragma once

#include "engine/app/Resources.h"
#include "game/economy/GameBalance.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/gear/Gear.h"

namespace support {

/// The catalogues, the balance and the economy and gear that the backend serves, as a booted game holds them.
inline void LoadShippedEconomy() {
    Trevalon::Gear::Init();
    Trevalon::SkillCards::Init();
    Trevalon::GameBalance::Init();
    Trevalon::UserEconomy::Init();
    Trevalon::Gear::LoadRemoteSource(engine::Resources::ReadText("served/gear.lua").value());
    Trevalon::UserEconomy::FromRemoteSource(engine::Resources::ReadText("served/economy.lua").value());
}

} // namespace support
