// The turning-path game's skin shop: one page of up to four cells, one per player shape,
// where the player selects an owned shape or buys a locked one with the game's money
// (Settings::money). The selected shape is the one the next run creates. Each selection,
// purchase or page change destroys the page and builds a new one, which re-reads the
// owned flags and the selection from the settings store; the back button returns to a
// fresh start menu (a new GameController) while the money counter stays.
//
// Like every screen of the game the page has a leaving latch: once a press has begun to
// replace the page, further presses on it do nothing.
//
//   Shop::Open(0);           // the first page, from the start menu's shop button
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/Framework.h"

namespace Ostrevane {

class Shop {
public:
    class ShopElement {
    public:
        ShopElement(std::string name, int price, int shapeNumber, std::string imageName);
        std::string name;  // also the key suffix of its owned flag and the stored selection
        int price = 0;
        int shapeNumber = 1;  // the player template a run creates for it
        std::string imageName;
        bool isBought = false;  // owned at construction ("Sphere" always is)
    };

    static inline std::vector<ShopElement> shopElements;
    static inline std::vector<std::shared_ptr<framework::GUIObject>> objects;  // the page's quads and texts
    static inline int maxToShow = 4;
    static inline int delta = 0;  // index of the shape in the first cell
    static inline std::shared_ptr<Shop> current;  // the page shown

    // Builds the page whose first cell shows shape `delta` (the constructor).
    static std::shared_ptr<Shop> Open(int delta);
    static void LoadShopElements();
    void DrawShopElement(const ShopElement& shopElement, engine::Vec2 position, bool isSelected);
    // Destroys every object of the page (each returns to its pool).
    static void Destroy();

    // The stored selection; a name that is no shape of the shop counts as "Sphere".
    static std::string SelectedName();
    // Where cell i of a page lies, and the arrow row of a page of n cells.
    static engine::Vec2 CellPosition(int i);
    static float ArrowRowY(int n);

    bool leaving = false;

    static void ResetStatics();

private:
    void Build(int d);
    // Latches the page; false when it is already leaving.
    bool Leave();
    void Select(const ShopElement& element);
    void Buy(const ShopElement& element);
};

}  // namespace Ostrevane
