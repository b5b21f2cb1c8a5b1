#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Asks a seasoned player, at a happy moment, to rate the game.
class RatePopupView : public ModalView {
public:
    static constexpr auto RATEUS_KEY = "RATEUS_KEY";
    static constexpr auto RATEUS_SHOW_COUNT_KEY = "RateUsShow";
    static constexpr auto RATEUS_FORCE_SHOW_KEY = "ForceRateUs";

    Ref<RectTransform> rateUsRect;
    Ref<RectTransform> thankYouRect;

    /// The home screen's check: shows the popup when it is armed.
    static void InitRateUs();
    /// Arms it, once the player has run enough races.
    static void ForceRateUs();
    static bool ShouldShowRateUs();
    static bool HasRated();
    static void SetRated();
    static void IncreaseViewCount();
    /// Saves it in the player record and tells the backend, so that no device asks again.
    static void MarkAccountRated();

    void OnButton_Rate();
    void OnButton_Later() { Close(); }
    void OnButton_Feedback();

private:
    void OnShow(const Value& data) override;
    void OnApplicationPause(bool paused) override;
    void ShowThanks(bool thanks);
};

} // namespace Trevalon
