#include "game/shell/views/ProgressQuestView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/UIEvent.h"

namespace Trevalon {

REFLECT(ProgressQuestView, CelebrationView);

void ProgressQuestView::OnShow(const Value& data) {
    if (data.IsNil()) {
        Log::Error("Null Daily Quest provided..");
        return AllowClosing();
    }
    Celebrate(data.ToText());
}

void ProgressQuestView::Celebrate(std::string questTitle) {
    SetTerm("Text_Title", "progress_daily_quest", "Daily Quest Completed");
    Announce("Text_Description", std::move(questTitle));
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

} // namespace Trevalon
