/*
 * Fills one news item on screen, fits its height to the text and turns the backend's date into the
 * player's local day. SetMessage leaves the measuring to a timer, while LocalDate works at once
 * and moves the day only if the text names a time zone.
 */
#include "game/social/news/NewsMessageView.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/reflect/Reflect.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

constexpr float kLayoutDelay = 0.033f;
/// The heading and the margins.
constexpr float kHeightBesideText = 230;

/// From the UTC midnight of its date to a time such as "T12:30:00.000+02:00"; nothing when it names no zone.
std::optional<std::chrono::minutes> UtcTimeOfDay(const std::string& time) {
    int hour = 0, minute = 0, zoneHours = 0, zoneMinutes = 0;
    const size_t zone = time.find_first_of("Z+-");
    if (zone == std::string::npos || std::sscanf(time.c_str(), "%*c%2d:%2d", &hour, &minute) != 2) return {};
    // After "Z" nothing is read and the offset stays 0.
    std::sscanf(time.c_str() + zone + 1, "%2d:%2d", &zoneHours, &zoneMinutes);
    const auto ahead = std::chrono::hours(zoneHours) + std::chrono::minutes(zoneMinutes);
    // A zone ahead of UTC is subtracted, so the result may be negative: "T01:30:00+02:00" gives 90
    // - 120 = -30 minutes, which is 23:30 the day before.
    return std::chrono::hours(hour) + std::chrono::minutes(minute) - (time[zone] == '-' ? -ahead : ahead);
}

} // namespace

REFLECT(NewsMessageView, Component)
    .Field("author", &NewsMessageView::author)
    .Field("title", &NewsMessageView::title)
    .Field("message", &NewsMessageView::message)
    .Field("created", &NewsMessageView::created)
    .Field("avatar", &NewsMessageView::avatar);

void NewsMessageView::SetMessage(const std::string& text) {
    message->SetText(text);
    Timer::Wait(kLayoutDelay, Bind(&NewsMessageView::FitToText))->Start();
}

void NewsMessageView::FitToText() {
    if (!layout) layout = GetComponent<LayoutElement>();
    layout->preferredHeight = message->PreferredHeight() + kHeightBesideText;
}

std::string NewsMessageView::LocalDate(const std::string& isoDate) {
    int year = 0, month = 0, day = 0, length = 0;
    // The %n stores how many characters the date took, 10 for "2018-03-05", so the time is looked
    // for right behind it.
    std::sscanf(isoDate.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &length);
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches text that is no date, whose zeros are invalid, as well as impossible days such as
    // February 30.
    if (!date.ok()) return "1/1/1";

    const auto time = UtcTimeOfDay(isoDate.substr(length));
    if (!time) return fmt::format("{}/{}/{}", day, month, year);
    const std::time_t moment = std::chrono::sys_seconds(std::chrono::sys_days(date) + *time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&moment, &local);
    // The C library counts months from 0 and years from 1900.
    return fmt::format("{}/{}/{}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

} // namespace Trevalon
