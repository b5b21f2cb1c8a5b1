#pragma once

#include "game/shell/ui/ModalView.h"

namespace engine {
class ScrollView;
}

namespace Trevalon {

struct NewsMessageModel;

/// The latest news, the newest on top.
class NewsView : public ModalView {
public:
    /// The parent of the items.
    Ref<SceneObject> grid;
    Ref<ScrollView> scroll;

    /// From now on the news' pending notification becomes a toast, wherever that would not disturb.
    static void EnableNotificatons();
    static void ShowNotification(NewsMessageModel& model);

    void ScrollToBottom();

private:
    void OnShow(const Value& data) override;
    void OnHide() override;
    void RenderMessage(NewsMessageModel& model);
    void ClearMessages();
};

} // namespace Trevalon
