#pragma once

#include "engine/ui/Image.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

/// Names the login service that the account is linked to, and hides itself when there is none.
class UI_AccountLinked : public View {
public:
    Ref<Label> text;
    Ref<Image> icon;

    void OnViewInit() override;
    void OnViewShow() override;
};

} // namespace Trevalon
