/*
 * Fills a popup with level segments and skill cards, and turns a click on a segment into an
 * offline practice race. Setup wires the card slots and lists the cards once, while the segment
 * list is rebuilt on each showing and whenever the filter or theme changes. Choices travel to the
 * race through static fields of Developer, which are written before the connection is started.
 */
#include "game/devtools/DevRaceView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/devtools/Developer.h"
#include "game/economy/cards/SkillCards.h"
#include "game/level/LevelSegmentList.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/ui/UISprites.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

constexpr int kSlots = 3;

// The icon object is hidden for a null card, so its old sprite can stay in place.
void ShowCard(const SceneObject& holder, const SkillCard::Ptr& card) {
    const Ref<SceneObject> icon = holder.Find("Icon");
    icon->SetActive(card != nullptr);
    if (card) icon->GetComponent<Image>()->sprite = UISprites::Get("Skills", "icon_" + card->SkillID);
}

} // namespace

REFLECT(DevRaceView, ModalView)
    .Field("gridSegments", &DevRaceView::gridSegments)
    .Field("skillScroll", &DevRaceView::skillScroll)
    .Field("gridSkills", &DevRaceView::gridSkills)
    .Field("filterName", &DevRaceView::filterName)
    .Field("selectedTheme", &DevRaceView::selectedTheme)
    .Field("skillCardSlots", &DevRaceView::skillCardSlots)
    .Method("OnButton_Jungle", &DevRaceView::OnButton_Jungle)
    .Method("OnButton_Egypt", &DevRaceView::OnButton_Egypt)
    .Method("OnButton_Snow", &DevRaceView::OnButton_Snow)
    .Method("OnButton_SkillA_Clear", &DevRaceView::OnButton_SkillA_Clear)
    .Method("OnButton_SkillB_Clear", &DevRaceView::OnButton_SkillB_Clear)
    .Method("OnButton_SkillC_Clear", &DevRaceView::OnButton_SkillC_Clear)
    .Method("OnButton_SetBots", &DevRaceView::OnButton_SetBots)
    .Method("OnButton_ResetCloud", &DevRaceView::OnButton_ResetCloud);

void DevRaceView::OnViewInit() {
    Developer::equipSkillsToBots = false;
    // The list must have its full size before the loop below, because SelectSkill indexes it with
    // at(), which throws when out of range. For the same reason the view can have no more than
    // kSlots card slots.
    Developer::testSkillsList.assign(kSlots, nullptr);
    segmentTemplate = Template::Load("Prefabs/UI/DevRace/Segment");
    skillTemplate = Template::Load("Prefabs/UI/DevRace/Skill");
    filterName->onValueChanged.Add(Bind(&DevRaceView::UpdateSegments));

    for (int slot = 0; slot < std::ssize(skillCardSlots); ++slot) {
        // The slot number is captured by value, so each button remembers its own; the picker then
        // fills whichever slot was clicked last.
        skillCardSlots[slot]->GetComponent<Button>()->onClick.Add(Bind([this, slot] {
            currentSkillButtonID = slot;
            ShowSkillSelector();
        }));
        SelectSkill(slot, nullptr);
    }
    UpdateSkills();
}

void DevRaceView::OnShow(const Value&) {
    skillScroll->SetActive(false);
    // RaceOn sets this flag, so showing the view again withdraws the earlier segment choice until
    // a new one is made.
    Developer::TestSegment = false;
    UpdateSegments();
}

void DevRaceView::SelectSkill(int idx, std::shared_ptr<SkillCard> c) {
    ShowCard(*skillCardSlots.at(idx), c);
    Developer::testSkillsList.at(idx) = std::move(c);
}

void DevRaceView::OnButton_SetBots() {
    Developer::equipSkillsToBots = !Developer::equipSkillsToBots;
    // The label names what the next click will do, not the present state.
    FindChild<Label>("Button_SetBots/Text")->SetText(Developer::equipSkillsToBots ? "Equip Player" : "Equip Bots Too");
}

void DevRaceView::OnButton_ResetCloud() { platform::RoomService::SetBestRegion(platform::Region::none); }

void DevRaceView::SelectTheme(LevelTheme theme) {
    // UpdateSegments reads both the filter and the theme, so both are set before the list is
    // rebuilt.
    filterName->SetText("");
    selectedTheme = theme;
    UpdateSegments();
}

void DevRaceView::UpdateSkills() {
    ExtensionMethods::DestroyChildren(gridSkills->GetObject());
    for (const SkillCard::Ptr& card : SkillCards::Cards) {
        const Ref<SceneObject> item = skillTemplate.Instantiate({.parent = gridSkills->GetObject()});
        ShowCard(*item, card);
        // The slot is read at the time of the click, not when the list is built, so one list of
        // cards serves all slots.
        item->GetComponent<Button>()->onClick.Add(Bind([this, card] {
            SelectSkill(currentSkillButtonID, card);
            skillScroll->SetActive(false);
        }));
    }
}

void DevRaceView::UpdateSegments() {
    ExtensionMethods::DestroyChildren(gridSegments->GetObject());
    const std::string filter = Helpers::ToLower(filterName->Text());
    for (const LevelSegementsData& entry : LevelSegmentList::Segments()) {
        const std::string name = std::filesystem::path(entry.prefabPath).stem();
        // Both sides are lowercased, so the filter "RA" finds "Ramp_01". An empty filter is found
        // at position 0 of any name and lets the whole theme through.
        if (entry.theme != selectedTheme || Helpers::ToLower(name).find(filter) == std::string::npos) continue;

        const Ref<SceneObject> row = segmentTemplate.Instantiate({.parent = gridSegments->GetObject()});
        row->Find("Name")->GetComponent<Label>()->SetText(name);
        // The path is copied into the handler, since the handler outlives this loop's use of the
        // entry.
        row->GetComponent<Button>()->onClick.Add(Bind([this, path = entry.prefabPath] { RaceOn(path); }));
    }
}

void DevRaceView::RaceOn(const std::string& segmentPath) {
    Close();
    // The segment, its theme and the race type are all set before Connect, so that whatever the
    // connection starts finds them in place.
    Developer::TestSegment = true;
    Developer::TestTheme = selectedTheme;
    Developer::testSegmentTemplatePath = segmentPath;
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    NetworkManager::Get()->Connect();
}

} // namespace Trevalon
