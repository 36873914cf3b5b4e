/*
 * Switches a block off once none of its pieces is active, and counts cleared blocks in endless
 * play.
 */
#include "games/piece-removal/BlockScript.h"

#include "engine/prefs/Prefs.h"
#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

Color PickColor(const std::vector<Color>& palette) {
    if (palette.empty()) return Color::White();
    return palette[size_t(RandomInt(0, int(palette.size())))];
}

void BlockScript::Describe(TypeBuilder<BlockScript>& t) {
    t.Field("pieces", &BlockScript::pieces);
    t.Method("DeactivateBlock", &BlockScript::DeactivateBlock);
}

void BlockScript::EngineCreate() { childNum = int(pieces.size()); }

void BlockScript::DeactivateBlock() {
    // childNum is fixed at creation, so pieces added later are not checked; the size test covers a
    // list that has shrunk. An empty list counts as cleared.
    for (int i = 0; i < childNum && size_t(i) < pieces.size(); ++i)
        if (pieces[size_t(i)] && pieces[size_t(i)]->IsActiveAndEnabled()) return;
    auto gm = GameManager::instance;
    if (gm && gm->IsEndless()) {
        gm->blocksSolved += 1;
        // Counts 1 and 3 pay nothing, 2 and 4 pay a point each; Save runs only then.
        if (gm->blocksSolved >= 1 && gm->blocksSolved % 2 == 0) {
            gm->points = SaturatingAdd(gm->points, 1);
            gm->Save();
        }
    }
    object().SetActive(false);
}

void BlockScript::Colorize(const std::vector<Color>& palette) {
    for (auto& p : pieces)
        if (p) p->SetColor(PickColor(palette));
}

}  // namespace Kestrune
