/*
 * Takes a list through show, load, rebuild and hide. Showing subscribes to two events and, if
 * LoadOnShow allows, starts a load; once the data is there, UpdateItemsGUI recycles the old rows
 * and has the heir make new ones. The events carry a class name, and a table answers only to its
 * own. Hiding recycles the rows and unsubscribes, so a hidden table misses such requests.
 */
#include "game/shell/ui/TableView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/ScrollView.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"

namespace Trevalon {

REFLECT(TableView, View)
    .Field("grid", &TableView::grid)
    .Field("scrollView", &TableView::scrollView)
    .Field("statusText", &TableView::statusText)
    .Field("emptyPicture", &TableView::emptyPicture)
    .Field("skipLoadingText", &TableView::skipLoadingText);

void TableView::EmitNeedsUpdate(const Type& table, Value data) {
    UIEvent::Emit(UIEvent::TABLEVIEW_NEED_UPDATE, {}, {.viewName = table.Name(), .additionalData = std::move(data)});
}

void TableView::EmitUpdated(const Type& table) {
    UIEvent::Emit(UIEvent::TABLEVIEW_UPDATED, {}, {.viewName = table.Name()});
}

const std::string& TableView::TableName() const { return GetType().Name(); }

std::string TableView::StatusText_Loading() const { return L::T("loading", "Loading.."); }

std::string TableView::StatusText_NoResults() const { return L::T("no_results", "No Results.."); }

void TableView::OnViewInit() { OnAwake(); }

void TableView::OnViewShow() {
    On<UIEvent>(UIEvent::TABLEVIEW_NEED_UPDATE, [this](const UIEvent& e) {
        if (e.viewName == TableName()) LoadItems(e.additionalData);
    });
    On<UIEvent>(UIEvent::TABLEVIEW_UPDATED, [this](const UIEvent& e) {
        if (e.viewName == TableName()) UpdateItemsGUI();
    });

    // Written even with skipLoadingText, which holds back only the text in LoadItems.
    L::SetText(statusText, LoadOnShow() ? StatusText_Loading() : "");
    if (LoadOnShow()) LoadItems();
}

void TableView::OnViewHide() {
    DestroyItems();
    UnsubscribeAll();
}

void TableView::LoadItems(const Value& data) {
    // Comes before OnLoadItems, because an heir with its data at hand may call UpdateItemsGUI from
    // there, and that status must be the last one written.
    if (!skipLoadingText) L::SetText(statusText, StatusText_Loading());
    OnLoadItems(data);
}

void TableView::UpdateItemsGUI() {
    DestroyItems();
    OnUpdateItemsGUI();
    // Counts only the rows given to AddItem.
    L::SetText(statusText, items.empty() ? StatusText_NoResults() : "");
}

Ref<SceneObject> TableView::NewItem() { return AssetPool::GetInto(ItemName(), grid->GetObject()); }

void TableView::AddItem(Ref<SceneObject> item) {
    items.push_back(item);
    if (emptyPicture) emptyPicture->SetActive(false);
}

void TableView::DestroyItem(Ref<SceneObject> item) { AssetPool::Recycle(item); }

void TableView::DestroyItems() {
    // The list is emptied before the first row is recycled, so an override of DestroyItem finds no
    // rows in it.
    for (const Ref<SceneObject> item : std::exchange(items, {})) {
        if (item) DestroyItem(item);
    }
    if (emptyPicture) emptyPicture->SetActive(true);
}

} // namespace Trevalon
