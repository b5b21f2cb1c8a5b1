#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace platform {

/// The client of the service that counts visits: sessions, screens and events.
class AudienceClient : public engine::Component {
public:
    static constexpr auto kRecord = "audience";

    enum class LogLevel { Error, Warning, Info, Verbose };

    /// Read when the component is first enabled.
    struct Settings {
        std::string productName;
        /// Never recorded or logged.
        std::string trackingID;
        std::string bundleIdentifier;
        std::string bundleVersion;
        bool reportUncaughtExceptions = false;
        bool sendLaunchEvent = false;
        LogLevel logLevel = LogLevel::Warning;
        int sessionTimeoutSeconds = 1800;
    } settings;

    /// None until one has been enabled.
    static engine::Ref<AudienceClient> Instance() { return s_instance; }

    void StartSession();
    void SetUserIDOverride(std::string id) { m_userID = std::move(id); }
    void ScreenView(const std::string& screen);
    void Event(const std::string& category, const std::string& action, const std::string& label, int value);

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    static inline engine::Ref<AudienceClient> s_instance;
    std::string m_userID;
    double m_pausedAt = 0;
};

} // namespace platform
