#pragma once

#include "game/backend/views/ChangeUsernameView.h"

namespace Trevalon {

/// The same popup, offered after a new player's first race. It hides itself once the name has changed.
class ChangeUsernameOfferView : public ChangeUsernameView {
public:
    void OnButton_Close() override;

private:
    void OnShow(const Value& data) override;
};

} // namespace Trevalon
