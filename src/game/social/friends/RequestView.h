#pragma once

#include "game/shell/ui/ModalView.h"
#include "game/social/friends/UserRequests.h"

namespace Trevalon {

/// Puts one UserRequest, its show data, before the player. The refusal of an invitation goes away by itself.
class RequestView : public ModalView {
public:
    void OnButton_Accept();
    void OnButton_Decline();
    void OnButton_OK() { Close(); }

private:
    using Answer = void (RequestView::*)(const std::string& userId);
    struct Form;

    void OnShow(const Value& data) override;
    void OnBeforeHide() override;
    void LayOut();

    void AcceptFriend(const std::string& userId);
    void DeclineFriend(const std::string& userId);
    void AcceptGame(const std::string& userId);
    void DeclineGame(const std::string& userId);

    Answer acceptAction = nullptr;
    Answer declineAction = nullptr;
    UserRequest::Ptr currentRequest;
    bool m_isMinimized = false;
    Tween m_fadeAway;
};

} // namespace Trevalon
