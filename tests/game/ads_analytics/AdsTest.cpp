/*
 * Exercises the advertising flow, the filters and reward parsing behind it, and the touch heatmap,
 * with house ads standing on screen for whatever a vendor shows. A test sets the state of the
 * simulated network, starts the services, raises requests as events or direct calls, and lets time
 * run until the callbacks have been called. The order matters, since the vendors begin to connect
 * in Start.
 */
#include <gmock/gmock.h>

#include "engine/app/Device.h"
#include "engine/audio/AudioMixer.h"
#include "game/ads_analytics/Heatmap.h"
#include "game/ads_analytics/ads/AdVendor_TapJoy.h"
#include "game/ads_analytics/ads/Ads.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/audio_fx/Audio.h"
#include "game/core/events/UIEvent.h"
#include "game/core/lua/LuaMap.h"
#include "platform/ads/OfferAdClient.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestBackend.h"

using namespace support;
using testing::ElementsAre;

namespace Trevalon {
namespace {

// Throws when no ad is on screen, so each call also checks that one is showing.
void CloseTheAd() { Scene::FindComponents<platform::HouseAd>().at(0)->Close(); }

class AdsTest : public testing::Test {
protected:
    // Not a SetUp, because a test may have to change the network's state before the services first
    // try to connect.
    void Start() {
        backend.LogIn();
        Audio::Init();
        AdsMap::Init();
        Ads::Init();
        RunFrames(3);
    }

    void AskForVideo() {
        // Each request adds one word to outcomes, so the string shows the order of the results and
        // would reveal a callback that ran twice.
        AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, {},
                      {.placement = AdsMap::AD_POST_RACE_REWARD,
                       .OnComplete = [this] { outcomes += "paid "; },
                       .OnCancel = [this] { outcomes += "cancelled "; }});
    }

    static float Volume() { return Audio::mixer->GetFloat("MasterVolume").value(); }

    TestBackend backend;
    std::string outcomes;
};

TEST_F(AdsTest, WithEitherVendorAVideoEndsOnceAndTheSoundComesBack) {
    Start();
    const float volume = Volume();
    for (const AdVendor* vendor : Ads::Vendors) {
        Ads::SetActiveVendor(typeid(*vendor));
        outcomes.clear();

        AskForVideo();
        RunSeconds(1);
        // The mixer's volume is in decibels, and -120 is taken as silence.
        EXPECT_EQ(Volume(), -120);
        AdEvent::Emit(AdEvent::INTERSTITIAL_OPENED); // must not make silence the volume to restore
        RunSeconds(6);
        EXPECT_EQ(Volume(), volume);

        AskForVideo();
        RunSeconds(1);
        // One second in, the video has not run to its end, so closing it cancels the reward.
        CloseTheAd();
        RunSeconds(6);

        platform::HouseAd::Show(platform::HouseAd::Kind::Interstitial, {});
        AskForVideo(); // cannot be shown over that
        RunSeconds(6);

        // One word for each of the three requests: watched to the end, closed early, and refused
        // because another ad was up.
        EXPECT_EQ(outcomes, "paid cancelled cancelled ");
        EXPECT_EQ(Volume(), volume);
    }
}

TEST_F(AdsTest, AWallWithoutContentFallsBackForTheLatestRequestOnly) {
    Start();
    std::vector<std::string> results;
    Ads::ShowOfferWall([&](int) { results.push_back("first"); });
    RunFrames(3);
    CloseTheAd();
    RunFrames(3);

    // From here the wall has nothing to offer, and the ad that CloseTheAd closes below is the
    // fallback.
    platform::OfferAdClient::hasContent = false;
    Ads::ShowOfferWall([&](int credits) { results.push_back("second " + std::to_string(credits)); });
    RunFrames(3);
    CloseTheAd();
    RunFrames(3);
    // The first wall closed without calling back. Its callback must not be called when the later
    // fallback closes, and that fallback reports 0 credits.
    EXPECT_THAT(results, ElementsAre("second 0"));
}

TEST_F(AdsTest, AnUnreachableNetworkIsTriedTenTimes) {
    platform::OfferAdClient::isReachable = false;
    Start();
    // Uses up the tries while the network is still away. Coming back within reach afterwards no
    // longer leads to a connection.
    RunFrames(AdVendor_TapJoy::MAX_RETRY_COUNT);
    platform::OfferAdClient::isReachable = true;
    RunFrames(5);
    EXPECT_FALSE(platform::OfferAdClient::IsConnected());
}

TEST(AdsMap, FiltersLetEveryNthRequestThrough) {
    // The filter is cut to a whole number and its sign dropped, so 2.9 and -2 both let every
    // second request through. -1 blocks everything, while 0, 0.5, nil and a string leave all
    // requests alone.
    const std::pair<const char*, const char*> cases[] = {{"nil", "111111"}, {"3", "001001"},  {"2.9", "010101"},
                                                         {"-2", "010101"},  {"-1", "000000"}, {"0", "111111"},
                                                         {"0.5", "111111"}, {"'2'", "111111"}};
    for (const auto& [filter, expected] : cases) {
        LuaMap::Run(std::string("FILTER_AD_OFFERWALL = ") + filter);
        AdsMap::InitFilters();
        std::string shown;
        for (int i = 0; i < 6; ++i) {
            AdsMap::AddImpression(AdsMap::AD_OFFERWALL);
            // The impression is counted before the filter is asked, so with 3 the third request is
            // the first to pass. A true result means the request is held back.
            shown += AdsMap::ApplyFilter(AdsMap::AD_OFFERWALL) ? '0' : '1';
        }
        EXPECT_EQ(shown, expected) << filter;
    }
}

TEST(PendingRewards, OnlyWholeAmountsCount) {
    // Amounts may be numbers or numerals in a string. Dropped are the bare 7, the entry without a
    // currency, the fraction 2.5 and the amount of zero.
    const auto rewards = AdVendor_TapJoy::ReadRewards(R"([{"currency": "coins", "amount": "2"}, 7, {"amount": 1},
        {"currency": "coins", "amount": 2.5}, {"currency": "coins", "amount": "0"}, {"currency": "shells", "amount": 3}])");
    EXPECT_THAT(rewards, ElementsAre(testing::FieldsAre("coins", 2), testing::FieldsAre("shells", 3)));
    for (const char* reply : {"", "{}", "[]", "<html>"}) EXPECT_TRUE(AdVendor_TapJoy::ReadRewards(reply).empty());
}

TEST(Heatmap, AHidingScreenUploadsItsTouchesAndTheLastScreenLeavesTheStack) {
    TestBackend backend;
    backend.LogIn();
    Heatmap::Init();
    // B is shown on top of A, so both are on the stack when A hides.
    for (const char* name : {"A", "B"}) UIEvent::Emit(UIEvent::VIEW_SHOWING, {}, {.viewName = name});
    Heatmap::Sample("A", {45, 50});
    EXPECT_EQ(Heatmap::GetMap("A").ToJSON(), R"({"id":"A","data":[{"x":45.0,"y":50.0}]})");

    UIEvent::Emit(UIEvent::VIEW_HIDING, {}, {.viewName = "A"});
    backend.Settle();
    EXPECT_EQ(TimesLogged("Heatmap uploaded: A"), 1);
    EXPECT_EQ(Heatmap::GetMap("A").SampleCount(), 0);
    // A is the screen that hid, yet the entry taken off is the last one, B, and the touch capture
    // goes back to A.
    EXPECT_EQ(Scene::FindComponents<HeatmapTouchCapture>().at(0)->id, "A");
}

} // namespace
} // namespace Trevalon
