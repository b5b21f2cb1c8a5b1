/*
 * Shows one card at a time and reports what happens to it through a queue instead of calling back
 * directly. Show queues the opening and hands the remaining reports to the card, whose buttons,
 * timer or back key then queue earnings and the closing. A hook in the network phase of the loop
 * runs what has been queued.
 */
#include "platform/ads/HouseAd.h"

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace platform {

using HouseAdOffer = HouseAd::Offer;
REFLECT(HouseAdOffer).Field("button", &HouseAdOffer::button).Field("credits", &HouseAdOffer::credits);

REFLECT(HouseAd, Component)
    .Field("seconds", &HouseAd::seconds)
    .Field("progress", &HouseAd::progress)
    .Field("offers", &HouseAd::offers)
    .Method("Close", &HouseAd::Close);

namespace {

// Indexed by Kind, so the order must match the enum: OfferWall is 2 and takes the third path.
constexpr const char* kTemplates[] = {"Prefabs/Ads/Video", "Prefabs/Ads/Interstitial", "Prefabs/Ads/OfferWall"};

Ref<HouseAd> showing;
std::vector<std::function<void()>> dueReports;

const LoopHook delivery(Phase::Network, [] {
    // The list is swapped out first, so a report may queue another one, which waits for the next
    // run.
    for (const auto& report : std::exchange(dueReports, {})) Guarded(report);
});

} // namespace

void HouseAd::Show(Kind kind, Reports reports) {
    const Ref<SceneObject> card = showing ? nullptr : Template::Load(kTemplates[static_cast<int>(kind)]).Instantiate();
    if (!card) return Report(reports.closed);
    Report(reports.opened);
    showing = card->GetComponent<HouseAd>();
    showing->m_reports = std::move(reports);
}

bool HouseAd::IsShowing() { return static_cast<bool>(showing); }

void HouseAd::Report(std::function<void()> report) {
    if (report) dueReports.push_back(std::move(report));
}

void HouseAd::Close() {
    // Taking out all the reports means that a second call, or an offer tapped after this one,
    // queues nothing.
    Report(std::exchange(m_reports, {}).closed);
    GetObject()->Destroy();
}

void HouseAd::OnCreate() {
    for (const Offer& offer : offers) {
        offer.button->onClick.Set(Bind([this, offer] {
            offer.button->interactable = false;
            Earn(offer.credits);
        }));
    }
}

void HouseAd::OnLateUpdate() {
    if (Input::BackPressed()) return Close();
    if (seconds <= 0) return;
    m_shownSeconds += Time::Delta();
    progress->fillAmount = Clamp01(m_shownSeconds / seconds);
    if (m_shownSeconds < seconds) return;
    // Has to precede Close, which empties the reports.
    Earn(0);
    Close();
}

void HouseAd::Earn(int credits) const {
    if (m_reports.earned) Report(std::bind_front(m_reports.earned, credits));
}

} // namespace platform
