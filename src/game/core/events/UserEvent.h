/*
 * Names the events of the player's progress, whose details travel either as the sender or in the
 * one payload member.
 */
#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// The player's progress.
struct UserEvent : Payload<UserEvent> {
    static constexpr auto ON_NEW_LEAGUE = "ON_NEW_LEAGUE";
    static constexpr auto ON_NEW_LEVEL = "ON_NEW_LEVEL";
    static constexpr auto ON_FIRST_PLACE = "ON_FIRST_PLACE";
    static constexpr auto ON_FINISHED_RACE = "ON_FINISHED_RACE";
    static constexpr auto COMPLETED_ACHIEVEMENT = "COMPLETED_ACHIEVEMENT"; ///< sender: the achievement level
    static constexpr auto ON_FINISHED_REMOTE_ACHIEVEMENT = "ON_FINISHED_REMOTE_ACHIEVEMENT"; ///< achievementID
    static constexpr auto FRIENDS_UPDATED = "FRIENDS_UPDATED";
    static constexpr auto ON_PROGRESS_SERVICE_LOGGED_IN = "ON_PROGRESS_SERVICE_LOGGED_IN";

    // Filled for ON_FINISHED_REMOTE_ACHIEVEMENT; COMPLETED_ACHIEVEMENT identifies its achievement
    // by the sender instead, so this may be empty.
    std::string achievementID;
};

} // namespace Trevalon
