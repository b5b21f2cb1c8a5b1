#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// One item in the news screen.
class NewsMessageView : public Component {
public:
    Ref<Label> author;
    Ref<Label> title;
    Ref<Label> message;
    Ref<Label> created;
    Ref<Image> avatar;

    void SetTitle(const std::string& text) { title->SetText(text); }
    void SetAuthor(const std::string& text) { author->SetText(text); }
    /// The item takes the text's height a moment later, once the list has given it its width.
    void SetMessage(const std::string& text);
    void SetDate(const std::string& value) { created->SetText(LocalDate(value)); }
    void SetAvatar(const Sprite* sprite) { avatar->sprite = sprite; }

    /// "2018-03-05" gives "5/3/2018". A time with a zone gives the day that it is here; no date gives "1/1/1".
    static std::string LocalDate(const std::string& isoDate);

private:
    void FitToText();

    Ref<LayoutElement> layout;
};

} // namespace Trevalon
