#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/backend/HTTP.h"
#include "game/core/timing/TimerTask.h"

namespace Trevalon {

/// Where one screen was touched, in whole percent of its width and height from the bottom left.
struct HeatmapData {
    std::string id;
    std::vector<Vec2> data;
    bool IsUploading = false;

    /// Stands for a screen that has no record.
    static const HeatmapData Empty;

    void Sample(Vec2 point) { data.push_back(point); }
    int SampleCount() const { return static_cast<int>(data.size()); }
    void Clear() { data.clear(); }
    std::string ToJSON() const;
};

/// Feeds each frame's touch to the heatmap.
class HeatmapTouchCapture : public Component {
public:
    /// The screen to record into; empty for none.
    std::string id;

private:
    void OnUpdate() override;
};

/// A developer's tool: records where each screen is touched, and sends that to the backend when the screen hides.
class Heatmap {
public:
    static constexpr auto EP_HEATMAP = "/admin/heatmap";

    static inline bool IsInitialized = false;
    /// Scripts may switch it off.
    static inline bool allow = true;

    static void Init();

    static void CaptureTouch(const std::string& id);
    static void Sample(const std::string& id, Vec2 point);
    static const HeatmapData& GetMap(const std::string& id);
    static void Clear(const std::string& id);

    /// `Finally` always runs: at once when there is nothing to send or an upload of that screen is under way.
    static void Upload(const std::string& id, const std::string& userID, ReplyCallback OnSuccess, ErrorCallback OnError,
                       Action Finally);

private:
    static void OnViewHiding(const std::string& name);

    static inline Ref<HeatmapTouchCapture> proxy;
    /// The last one is being recorded. A hide takes off the last, whichever screen that is.
    static inline std::vector<std::string> viewStack;
    static inline std::map<std::string, HeatmapData> maps;
};

} // namespace Trevalon
