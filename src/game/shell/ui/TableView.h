#pragma once

#include "game/shell/ui/View.h"

namespace engine {
class ScrollView;
}

namespace Trevalon {

/// A scrolling list inside a screen. Its rows come from the AssetPool under the class's name followed by "Item". An
/// heir gets its data in `OnLoadItems`, calls `UpdateItemsGUI` when it has it, and makes the rows in
/// `OnUpdateItemsGUI`.
class TableView : public View {
public:
    /// The parent of the rows.
    Ref<RectTransform> grid;
    Ref<ScrollView> scrollView;
    /// Tells of loading and of an empty list. Optional.
    Ref<Label> statusText;
    /// Shows while there are no rows. Optional.
    Ref<SceneObject> emptyPicture;
    /// Reloads do not write the loading text.
    bool skipLoadingText = false;
    std::vector<Ref<SceneObject>> items;

    /// The table of that class loads again, if its screen is showing.
    template <class T>
    static void NeedsUpdate(Value data = {}) {
        EmitNeedsUpdate(TypeOf<T>(), std::move(data));
    }
    /// The table of that class makes its rows again from the data that it has.
    template <class T>
    static void Updated() {
        EmitUpdated(TypeOf<T>());
    }

    void LoadItems(const Value& data = {});
    void UpdateItemsGUI();

    /// An active row under the grid, which still needs `AddItem`. None when the pool has no such rows.
    virtual Ref<SceneObject> NewItem();
    void AddItem(Ref<SceneObject> item);
    virtual void DestroyItem(Ref<SceneObject> item);
    void DestroyItems();

    void OnViewInit() override;
    void OnViewShow() override;
    void OnViewHide() override;

protected:
    virtual bool LoadOnShow() const { return true; }
    virtual std::string StatusText_Loading() const;
    virtual std::string StatusText_NoResults() const;

    virtual void OnAwake() {}
    virtual void OnLoadItems(const Value& /*data*/) {}
    virtual void OnUpdateItemsGUI() {}

private:
    static void EmitNeedsUpdate(const Type& table, Value data);
    static void EmitUpdated(const Type& table);
    const std::string& TableName() const;
    std::string ItemName() const { return TableName() + "Item"; }
};

} // namespace Trevalon
