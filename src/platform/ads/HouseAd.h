#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace platform {

/// What the stand-in ad clients show in place of an advertisement: a full-screen card of our own. The close button and
/// the back key end it early.
class HouseAd : public engine::Component {
public:
    enum class Kind { Video, Interstitial, OfferWall };

    /// A row of the wall; its button pays once each time that the wall is shown.
    struct Offer {
        engine::Ref<engine::Button> button;
        int credits = 0;
    };

    /// Each runs in a later frame, and may be empty.
    struct Reports {
        std::function<void()> opened;
        /// A card has run to its end, with 0, or an offer was taken, with its credits.
        std::function<void(int)> earned;
        /// Always the last, also for a card that could not be shown because another is up.
        std::function<void()> closed;
    };

    /// How long it runs; 0 stays until it is closed.
    float seconds = 0;
    engine::Ref<engine::Image> progress;
    std::vector<Offer> offers;

    static void Show(Kind kind, Reports reports);
    static bool IsShowing();

    /// Runs `report` at the start of the next frame, which is how every answer of an ad client arrives.
    static void Report(std::function<void()> report);

    void Close();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Earn(int credits) const;

    Reports m_reports;
    float m_shownSeconds = 0;
};

} // namespace platform
