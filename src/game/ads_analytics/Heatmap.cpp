/*
 * Records where each screen is pressed and uploads the points when a view hides. Init subscribes
 * to the view events: a showing view goes onto `viewStack` and its name to the proxy component,
 * which calls CaptureTouch each frame. The samples collect in `maps` until OnViewHiding uploads
 * them and returns the recording to the view beneath. Init has to come first, since it creates the
 * proxy that the event handlers use.
 */
#include "game/ads_analytics/Heatmap.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/MonoProxy.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"

namespace Trevalon {

REFLECT(Heatmap)
    .StaticField("IsInitialized", &Heatmap::IsInitialized)
    .StaticField("allow", &Heatmap::allow)
    .StaticField("EP_HEATMAP", &Heatmap::EP_HEATMAP)
    .StaticMethod("Init", &Heatmap::Init)
    .StaticMethod("CaptureTouch", &Heatmap::CaptureTouch)
    .StaticMethod("Sample", &Heatmap::Sample)
    .StaticMethod("Clear", &Heatmap::Clear)
    .StaticMethod("Upload", &Heatmap::Upload);

// GetMap returns this instead of adding an entry, so looking up an unknown screen leaves `maps`
// unchanged.
const HeatmapData HeatmapData::Empty{"Empty"};

std::string HeatmapData::ToJSON() const {
    JsonText::Json samples = JsonText::Json::array();
    for (const Vec2& point : data) samples.push_back({{"x", point.x}, {"y", point.y}});
    return JsonText::Write({{"id", id}, {"data", samples}});
}

void HeatmapTouchCapture::OnUpdate() {
    if (!id.empty()) Heatmap::CaptureTouch(id);
}

void Heatmap::Init() {
    // When `allow` is off, nothing is marked as done, so a later call can still initialize.
    if (IsInitialized || !allow) return;
    if (!proxy) proxy = MonoProxy::Create<HeatmapTouchCapture>();
    GameEvent::On<UIEvent>("Heatmap", UIEvent::VIEW_SHOWING, [](const UIEvent& e) {
        if (allow) proxy->id = viewStack.emplace_back(e.viewName);
    });
    GameEvent::On<UIEvent>("Heatmap", UIEvent::VIEW_HIDING, [](const UIEvent& e) { OnViewHiding(e.viewName); });
    IsInitialized = true;
}

void Heatmap::OnViewHiding(const std::string& name) {
    if (!allow || viewStack.empty()) return;
    const auto uploaded = [name](const std::string&) { Log::Info("Heatmap uploaded: " + name); };
    const auto failed = [name](ErrorCode code) { Log::Info("Heatmap error: " + name + " " + ErrorMap::Message(code)); };
    // Clear is passed as the final step, so the samples are dropped whether the upload succeeds or
    // fails.
    Upload(name, User::Current ? User::Current->id : "", uploaded, failed, [name] { Clear(name); });
    viewStack.pop_back();
    proxy->id = viewStack.empty() ? "" : viewStack.back();
}

void Heatmap::CaptureTouch(const std::string& id) {
    // Counts the start of a press, so holding or dragging adds no further samples.
    if (!Input::PointerPressed()) return;
    // On a screen of 1080 by 1920, a press at (270, 960) becomes (25, 50).
    const Vec2 percent = Input::PointerPosition() * 100.f / Device::ScreenSize();
    Sample(id, {std::nearbyint(percent.x), std::nearbyint(percent.y)}); // halves go to the even neighbour
}

void Heatmap::Sample(const std::string& id, Vec2 point) {
    // The entry is created by the first sample, so a screen that was never touched has none.
    if (allow) maps.try_emplace(id, HeatmapData{id}).first->second.Sample(point);
}

const HeatmapData& Heatmap::GetMap(const std::string& id) {
    const auto found = maps.find(id);
    return found == maps.end() ? HeatmapData::Empty : found->second;
}

void Heatmap::Clear(const std::string& id) {
    if (const auto found = maps.find(id); found != maps.end()) found->second.Clear();
}

void Heatmap::Upload(const std::string& id, const std::string& userID, ReplyCallback OnSuccess, ErrorCallback OnError,
                     Action Finally) {
    // An unknown screen gives the empty map and leaves here too. Past this point the entry exists,
    // as `maps.at` below requires.
    if (const HeatmapData& map = GetMap(id); map.IsUploading || map.SampleCount() == 0) {
        if (Finally) Finally();
        return;
    }
    // Wraps either callback, whether it takes a reply or an error code. The flag is lowered first,
    // so that the callback may start another upload of the same screen. The entry is still there
    // by then, because Clear empties it without erasing it.
    const auto ending = [id, Finally](auto callback) {
        return [=](const auto& outcome) {
            maps.at(id).IsUploading = false;
            if (callback) callback(outcome);
            if (Finally) Finally();
        };
    };
    // Raised before the request goes out, so that the ending cannot run ahead of it.
    maps.at(id).IsUploading = true;
    HTTP::Put(RestAPI::URL + EP_HEATMAP, {{"heatdata", GetMap(id).ToJSON()}, {"userid", userID}},
              RestAPI::AuthorizationHeader, ending(OnSuccess), ending(OnError));
}

} // namespace Trevalon
