/*
 * Shows the race's short messages and status icons in four places that Init looks up on the race
 * screen. Messages and icons come from AssetPool and go back through Hide, while the top speed
 * sign belongs to the screen and is merely replayed. ShowText gives the messages and the sign a
 * common timeline, and its id lets a later call stop it. Init must run before anything can appear.
 */
#include "game/race/hud/GameNotification.h"

#include "engine/app/Device.h"
#include "engine/motion/Tween.h"
#include "engine/render/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

/// The id of the tweens that time an item.
constexpr auto kTiming = "notification";
constexpr float kFadeInSeconds = 0.1f;
constexpr float kStaySeconds = 2;
constexpr float kFadeOutSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlidesPerScreenWidth = 1.5f;

/// The race screen is kept while it is hidden, and its places with it.
bool IsOnScreen(Ref<SceneObject> place) { return place && place->Parent()->IsActiveInHierarchy(); }

/// Switching an item on plays its own animations from their start.
Ref<SceneObject> AddItem(std::string_view poolID, Ref<SceneObject> place) {
    // Null when the place is missing or hidden or the id is empty. Callers take that as nothing to
    // show, and no item leaves the pool.
    return IsOnScreen(place) && !poolID.empty() ? AssetPool::GetInto(poolID, place) : nullptr;
}

/// Gives the timeline, which ends when the text has faded.
Tween ShowText(Ref<SceneObject> item, const std::string& text) {
    L::SetText(item->GetComponentInChildren<Label>(), text);
    const Ref<CanvasGroup> group = item->GetComponent<CanvasGroup>();
    group->alpha = 0;
    // Fades in within 0.1 seconds, starts to fade out at 2 and ends at 3. The target and id are
    // what Hide and ShowTopSpeed find it by.
    return Tween::Sequence()
        .Target(item)
        .Id(kTiming)
        .Append(Tween::Fade(group, 1, kFadeInSeconds))
        .Insert(kStaySeconds, Tween::Fade(group, 0, kFadeOutSeconds));
}

} // namespace

void GameNotification::Init(const SceneObject& screen) {
    // Icons of the last race go back to the pool before the places are looked up anew.
    RemoveAllIcons();
    centerNotificationContainer = screen.FindDescendant("NotificationScreenCenter");
    effectIconContainer = screen.FindDescendant("NotificationEffects");
    playerEventsContainer = screen.FindDescendant("NotificationPlayerEvents");
    topSpeedContainer = screen.FindDescendant("NotificationTopSpeed");
    if (topSpeedContainer) topSpeedContainer->SetActive(false);
}

void GameNotification::ScreenCenter(const std::string& type, const std::string& content) {
    const Ref<SceneObject> item = AddItem(type, centerNotificationContainer);
    if (!item) return;
    // Only one message stands in the middle. The old one goes after the new item is known to
    // exist, so a failed request leaves it up.
    Hide(currentView);
    currentView = item;
    // Holds its own item rather than currentView, so that it cannot take down a later message.
    ShowText(item, content).OnComplete([item] { Hide(item); });
}

void GameNotification::ShowTopSpeed() {
    if (!IsOnScreen(topSpeedContainer)) return;
    // Without this, the fade of an earlier showing would go on working against the new one.
    Tween::Of(topSpeedContainer).WithId(kTiming).Kill();
    // Switched off first, since switching on an object that is already active would not restart
    // its animations.
    topSpeedContainer->SetActive(false);
    topSpeedContainer->SetActive(true);
    ShowText(topSpeedContainer, L::T("notification_top_speed"));
}

void GameNotification::AddPlayerKillEvent(const std::string& actor1, const std::string& actor2) {
    // The names are escaped so that a tag within one does not alter the markup around it.
    AddPlayerEventMessage(fmt::format(R"({} <sprite="icons" index=3> <color=red>{}</color>)", RichText::Escape(actor1),
                                      RichText::Escape(actor2)));
}

void GameNotification::WarningMessage(const std::string& message) {
    if (!message.empty()) AddPlayerEventMessage("<color=yellow>" + message + "</color>");
}

void GameNotification::AddPlayerEventMessage(const std::string& message) {
    const Ref<SceneObject> item = AddItem(R::PlayerEventNotificationItem, playerEventsContainer);
    if (!item) return;
    // The newest message stands first in the list.
    item->SetAsFirstSibling();

    // The list places the item itself, so it is the text within that slides.
    RectTransform* text = RectTransform::Of(item->GetComponentInChildren<Label>()->GetTransform());
    // An item from the pool may still have its text where the last slide left it.
    text->SetAnchoredPosition({0, 0});
    // Two thirds of the screen's width to the left: 800 on a screen 1200 wide. The slide starts
    // with the fade-out and takes half as long.
    const Tween slide = Tween::AnchoredMove(text, {-Device::ScreenSize().x / kSlidesPerScreenWidth, 0}, kSlideSeconds);
    ShowText(item, message).Insert(kStaySeconds, slide).OnComplete([item] { Hide(item); });
}

void GameNotification::AddStatusIcon(const std::string& type) {
    // One icon for each type; adding a type already shown changes nothing.
    if (type.empty() || activeIcons.contains(type)) return;
    const Ref<SceneObject> item = AddItem(R::StatusIcon, effectIconContainer);
    if (!item) return;
    item->Find("Icon")->GetComponent<Image>()->sprite = UISprites::Get("Status", type);
    activeIcons[type] = item;
}

void GameNotification::RemoveStatusIcon(const std::string& type) {
    // Taken out of the map before it is hidden, so the map never keeps a recycled item. An unknown
    // type gives an empty node and does nothing.
    if (const auto shown = activeIcons.extract(type)) Hide(shown.mapped());
}

void GameNotification::RemoveAllIcons() {
    // The map is emptied first, and the loop runs over what it held.
    for (const auto& [type, item] : std::exchange(activeIcons, {})) Hide(item);
}

void GameNotification::Hide(Ref<SceneObject> view) {
    if (!view) return;
    // Must come before recycling: a timeline left running would fade the item and hide it again
    // after the pool had given it to another message.
    Tween::Of(view).WithId(kTiming).Kill();
    AssetPool::Recycle(view);
    if (view == currentView) currentView = nullptr;
}

} // namespace Trevalon
