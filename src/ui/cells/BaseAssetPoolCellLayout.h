/*
 * Takes cells from the shared pool and gives them back through the layout's two hooks for making
 * and disposing.
 */
#pragma once

#include "content/pools/AssetPoolManager.h"
#include "ui/cells/BaseCellLayout.h"

/// A layout that borrows its cells from the asset pool.
template <class CellType, class DataType = typename CellType::CellData>
class BaseAssetPoolCellLayout : public BaseCellLayout<CellType, DataType> {
protected:
    Node* Instantiate(const Template& prefab, Node& group) override {
        Node* cell = AssetPoolManager::instance().LoadAsset(prefab);
        if (cell)
            cell->SetParent(&group);
        return cell;
    }

    void Dispose(Node& cell) override { AssetPoolManager::instance().ReleaseAsset(&cell); }

    // Returns the borrowed cells before the layout goes, unless the scene is quitting or the pool
    // no longer exists.
    void OnDestroy() override {
        if (!Scene::Current().quitting() && AssetPoolManager::exists())
            this->ClearCells();
    }
};
