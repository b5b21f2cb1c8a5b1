/*
 * Builds one request from a purchase's gear and slots plus the current balances and cards, and
 * tracks its answer. Three statics shared by all purchases steer this: a count of those
 * unanswered, a flag raised when one fails, and a queue of actions held back until the count is
 * zero. Send raises the count, and either callback lowers it.
 */
#include "game/economy/Purchase.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <random>

#include "engine/app/Log.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/shell/GameBoot.h"
#include "game/shell/views/GenericDialogView.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

/// Not from the engine's seeded numbers: two runs with one seed must not name their purchases alike.
std::string NewPurchaseId() {
    // Each draw is padded to eight hex digits, so 0x1f gives "0000001f" and the id has 24
    // characters.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

Json Records(const GearItem::List& items) {
    Json records = Json::array();
    for (const GearItem::Ptr& item : items) records.push_back(GearItem::AsAPIData(*item));
    return records;
}

} // namespace

// The id belongs to the object, so sending the same one twice repeats it.
Purchase::Purchase() : m_id(NewPurchaseId()) {}

Purchase& Purchase::Add(const GearItem::List& items) {
    m_added.insert(m_added.end(), items.begin(), items.end());
    return *this;
}

Purchase& Purchase::Sell(const GearItem::Ptr& item) {
    m_sold.push_back(item);
    return *this;
}

Purchase& Purchase::Update(const GearItem::Ptr& item) {
    m_updated.push_back(item);
    return *this;
}

Purchase& Purchase::AddSlot(const std::string& hero) {
    m_slots.push_back(hero);
    return *this;
}

Json Purchase::AsAPIData() const {
    Json fields = UserEconomy::AsRemoteData();
    UserCards::ToJSONWriter(fields);
    fields["id"] = m_id;
    // Empty lists leave their key out. Added and updated items go as full records, sold ones as
    // their hash alone.
    if (!m_added.empty()) fields["gear"] = Records(m_added);
    if (!m_updated.empty()) fields["updated"] = Records(m_updated);
    if (!m_sold.empty()) {
        fields["sold"] = Json::array();
        for (const GearItem::Ptr& item : m_sold) fields["sold"].push_back({{"hash", item->hash}});
    }
    if (!m_slots.empty()) fields["slots"] = m_slots;
    return fields;
}

void Purchase::AfterPurchases(std::function<void()> send) {
    // Checked before the queue: the action is dropped here, not kept for later.
    if (s_isUnconfirmed) return Log::Info("Not sent before the account has been read again");
    if (s_onTheirWay > 0) return s_waiting.push_back(std::move(send));
    send();
}

void Purchase::OnApplied(const std::string& reply) {
    --s_onTheirWay;
    Gear::Receive(reply);
    // With two purchases out, the first reply takes the count from 2 to 1 and the queue waits; the
    // second makes it 0 and runs it.
    if (s_onTheirWay > 0 || s_isUnconfirmed) return;
    // The queue is emptied before the loop, so an action that queues another doesn't grow the
    // vector being walked.
    for (const auto& send : std::exchange(s_waiting, {})) send();
}

// Replies to other purchases still reach Gear::Receive afterwards, but the flag keeps them from
// running the queue.
void Purchase::OnUnanswered(ErrorCode code) {
    --s_onTheirWay;
    s_waiting.clear();
    s_isUnconfirmed = true;
    GenericDialogView::OpenOrWait(ErrorMap::Message(code), GameBoot::ReloadApp, L::T("reload", "Reload"));
}

void Purchase::Send() const {
    UserCards::UpdateAvailableCards();
    User::SyncLocal();
    if (s_isUnconfirmed) {
        Log::Info("A purchase is not sent before the account has been read again, which undoes it");
    } else {
        // Counted before the call, so a callback never lowers a count that was not yet raised.
        ++s_onTheirWay;
        RestAPI::Buy(AsAPIData(), &OnApplied, &OnUnanswered);
    }
    UIEvent::Emit(UIEvent::TABLEVIEW_UPDATED, {}, {.viewName = "CardsTableView"});
}

} // namespace Trevalon
