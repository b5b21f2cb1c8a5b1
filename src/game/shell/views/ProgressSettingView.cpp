/*
 * Looks up the progress data for the player's level, announces its title and points RaceWorld at
 * its theme. The race settings are static, so they outlast this view.
 */
#include "game/shell/views/ProgressSettingView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/GameBalance.h"
#include "game/level/RaceWorld.h"

namespace Trevalon {

REFLECT(ProgressSettingView, CelebrationView);

void ProgressSettingView::OnShow(const Value&) {
    const auto checkpoint = GameBalance::GetProgressDataByLevel(User::Current->level);
    // A level without progress data leaves the race settings untouched and emits no event.
    if (!checkpoint) return AllowClosing();

    RaceWorld::ForceSinglePlayer = true;
    RaceWorld::overwriteTheme = checkpoint->theme;

    SetTerm("Text_Title", "progress_unlocked", "Unlocked");
    Announce("Text_Name", L::T(checkpoint->title));
    PlayLevelUpTweens();
    UIEvent::Emit(UIEvent::USER_PROGRESS_SETTING, checkpoint->theme);
}

} // namespace Trevalon
