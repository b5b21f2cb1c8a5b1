#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/Prelude.h"

namespace Trevalon {

struct ChatMessageModel;

/// The bubble of one chat message.
class ChatMessageView : public Component {
public:
    Ref<Label> author;
    Ref<Label> message;
    Ref<Image> avatar;

    void SetAuthor(const std::string& name) { author->SetText(name); }
    /// The bubble takes the text's height a moment later, once the list has given it its width.
    void SetMessage(const std::string& text);
    /// Also colours the bubble.
    void SetAvatar(const ChatMessageModel& model);

    /// The picture of the player, of the support desk or of a contact; null for a stranger.
    static const Sprite* PortraitOf(const std::string& userId);

private:
    void FitToText();

    Ref<LayoutElement> layout;
};

} // namespace Trevalon
