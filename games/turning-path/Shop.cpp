/*
 * Draws one page of shapes and answers its presses through statics that all pages share: the shape
 * list, the drawn objects, the index of the first cell and the current page. Opening a page makes
 * it current and then builds it, reloading the list and drawing cells, arrows and a back button.
 * Press handlers hold the page only weakly and check its latch before acting. Selecting or buying
 * writes the settings first, then destroys the drawn objects and opens a new page at the same
 * index.
 */
#include "games/turning-path/Shop.h"

#include "games/turning-path/GameController.h"

namespace Ostrevane {

using namespace engine;
using framework::GUIButton;
using framework::GUIObject;
using framework::GUIText;

Shop::ShopElement::ShopElement(std::string name_, int price_, int shapeNumber_, std::string imageName_)
    : name(std::move(name_)), price(price_), shapeNumber(shapeNumber_), imageName(std::move(imageName_)) {
    // Reads the member, because the parameter was moved from above. The flag is a snapshot, so a
    // purchase shows only after the list is loaded again.
    isBought = Settings::IsOpenedTexture(name) || name == "Sphere";
}

void Shop::LoadShopElements() {
    shopElements.clear();
    shopElements.emplace_back("Sphere", 0, 1, "Textures/Shop/Sphere");
    shopElements.emplace_back("Cube", 300, 2, "Textures/Shop/Cube");
    shopElements.emplace_back("Capsule", 300, 3, "Textures/Shop/Capsule");
    shopElements.emplace_back("Tetraeder", 300, 4, "Textures/Shop/Tetraeder");
}

// Needs the shape list loaded; with an empty list every stored name falls back to "Sphere".
std::string Shop::SelectedName() {
    std::string name = Settings::currentPrefabName();
    for (const auto& e : shopElements)
        if (e.name == name) return name;
    return "Sphere";
}

Vec2 Shop::CellPosition(int i) {
    // Two columns, filled row by row from the top: cell 0 lies at (-4, 6.16), cell 1 at (4, 6.16),
    // and cells 2 and 3 at height 0.
    return {i % 2 == 0 ? -4.0f : 4.0f, float(i / 2 - 1) * -6.16f};
}

float Shop::ArrowRowY(int n) {
    // (n + 1) / 2 rounds up to the number of rows, so the arrows move down as rows are added: 2
    // cells give about 1.85, 3 or 4 cells about -4.31.
    return (float((n + 1) / 2) - 1.3f) * -6.16f;
}

std::shared_ptr<Shop> Shop::Open(int d) {
    auto page = std::make_shared<Shop>();
    // Must come before Build, whose handlers take their weak reference from current.
    current = page;
    page->Build(d);
    return page;
}

namespace {

std::shared_ptr<GUIButton> PageButton(const std::string& texture, float layer, Vec2 at) {
    auto b = GUIButton::Create(texture, layer, {0, 0}, {-1, -1}, false);
    b->isAddictedToCamera(true);
    b->positionInMeters(at);
    // Destroy reaches only what is in this list, so whatever the page draws has to be added to it.
    Shop::objects.push_back(b);
    return b;
}

void PageText(const std::string& text, float size, Vec2 at) {
    auto t = GUIText::Create(text, -0.5f, {0, 0}, {size, size}, GUIText::FontName::Font0, true, 4, false);
    t->isAddictedToCamera(true);
    t->positionInMeters(at);
    Shop::objects.push_back(t);
}

}  // namespace

// Expects d to be zero or more, since the loop checks only the upper end of the list, and expects
// the previous page's objects to be destroyed already, since the clear here merely drops the
// references.
void Shop::Build(int d) {
    delta = d;
    LoadShopElements();
    objects.clear();
    const std::string selected = SelectedName();
    // Counts the cells really drawn, which sets the height of the arrows: four shapes with d = 0
    // give 4.
    int n = 0;
    for (int i = 0; i + d < int(shopElements.size()) && i < maxToShow; ++i, ++n) {
        const ShopElement& e = shopElements[size_t(i + d)];
        DrawShopElement(e, CellPosition(i), e.name == selected);
    }

    std::weak_ptr<Shop> self = current;
    const float ya = ArrowRowY(n);
    auto left = PageButton("Textures/Interface/ShopMenu/ArrowLeft", -1, {-3, ya});
    // Weak, because a button whose own handler held it strongly would never be released.
    std::weak_ptr<GUIButton> wl = left;
    left->OnClick = [self, wl] {
        auto page = self.lock();
        auto g = GameController::instance;
        if (!page || page->leaving || !g) return;
        // Decided at the press: an arrow with no page to turn to still animates but leaves the
        // page unlatched. With four shapes and delta 0, neither arrow turns.
        const bool turns = delta - maxToShow >= 0;
        if (turns) page->leaving = true;
        g->AnimateButton(wl.lock(), [turns, to = delta - 4] {
            if (!turns) return;
            Destroy();
            Open(to);
        }, {}, "");
    };
    auto right = PageButton("Textures/Interface/ShopMenu/ArrowRight", -1, {3, ya});
    std::weak_ptr<GUIButton> wr = right;
    right->OnClick = [self, wr] {
        auto page = self.lock();
        auto g = GameController::instance;
        if (!page || page->leaving || !g) return;
        const bool turns = maxToShow + delta < int(shopElements.size());
        if (turns) page->leaving = true;
        g->AnimateButton(wr.lock(), [turns, to = delta + 4] {
            if (!turns) return;
            Destroy();
            Open(to);
        }, {}, "");
    };
    auto back = PageButton("Textures/Interface/StartMenu/ExitButton", -1, {0, ya - 3});
    std::weak_ptr<GUIButton> wb = back;
    back->OnClick = [self, wb] {
        auto page = self.lock();
        auto g = GameController::instance;
        // Leave latches the page here, so no other press can act while the button animates.
        if (!page || !page->Leave() || !g) return;
        g->AnimateButton(wb.lock(), [] {
            Destroy();
            current.reset();
            GameController::New();
        }, {}, "Textures/Interface/RoundButtonCircle");
    };
}

void Shop::DrawShopElement(const ShopElement& e, Vec2 p, bool isSelected) {
    PageButton(e.imageName, -3, p);
    if (isSelected) {
        PageButton("Textures/Interface/ShopMenu/Square", -0.4f, p);
        PageButton("Textures/Interface/ShopMenu/Used", -0.4f, {p.x + 1.8f, p.y + 1.8f});
    }
    std::weak_ptr<Shop> self = current;
    // A copy, because e refers into shopElements, which the next page load clears while a handler
    // may still hold its element.
    ShopElement element = e;
    if (e.isBought) {
        auto opened = PageButton("Textures/Interface/ShopMenu/Opened", -1, p);
        opened->OnClick = [self, element] {
            if (auto page = self.lock()) page->Select(element);
        };
        PageText(e.name, 0.16f, {p.x, p.y - 2.08f});
    } else {
        auto blocked = PageButton("Textures/Interface/ShopMenu/Blocked", -1, p);
        blocked->OnClick = [self, element] {
            if (auto page = self.lock()) page->Buy(element);
        };
        PageText(std::to_string(e.price), 0.2f, {p.x - 0.7f, p.y - 1.7f});
    }
}

bool Shop::Leave() {
    if (leaving) return false;
    leaving = true;
    return true;
}

void Shop::Select(const ShopElement& element) {
    // Latching first makes a second press on the same page do nothing. The settings are written
    // before Open because the new page reads the selection back from them.
    if (!Leave()) return;
    Settings::currentPrefabName(element.name);
    Settings::currentPrefab(element.shapeNumber);
    Destroy();
    Open(delta);
}

void Shop::Buy(const ShopElement& element) {
    // Only tests the latch, so a press without enough money leaves the page usable; Select sets it
    // once the purchase is done. With 500 and a price of 300 the store keeps 200, and money equal
    // to the price is enough.
    if (leaving) return;
    const int money = Settings::money();
    if (money < element.price) return;  // not enough: nothing happens
    Settings::money(money - element.price);
    if (GameController::moneyText) GameController::moneyText->text(std::to_string(Settings::money()));
    // Must precede Select, whose new page reads the owned flag again.
    Settings::OpenTexture(element.name);
    Select(element);
}

void Shop::Destroy() {
    // The list is emptied before any object is destroyed, so it never offers an object that is
    // already gone.
    auto page = std::move(objects);
    objects.clear();
    for (auto& o : page)
        if (o) o->Destroy();
}

void Shop::ResetStatics() {
    shopElements.clear();
    objects.clear();
    maxToShow = 4;
    delta = 0;
    current.reset();
}

}  // namespace Ostrevane
