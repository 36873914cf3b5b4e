/*
 * Loads the counters from the preferences and writes them back without flushing, which is left to
 * the callers.
 */
#include "games/stair-hop/Items.h"

#include "engine/prefs/Prefs.h"
#include "hub/GameData.h"

namespace Torvanel::Plimsor {

namespace Prefs = engine::Prefs;

const char* ItemTypeName(ItemType type) { return type == ItemType::LIFE ? "LIFE" : "DIAMOND"; }

Item::Item(ItemType type, int defaultSize) : itemType(type) {
    count = Prefs::GetInt(ItemTypeName(type), defaultSize);
}

int Item::SetCount(int c) {
    count = c;
    Prefs::SetInt(ItemTypeName(itemType), count);
    return count;
}

int Item::AddToCount(int c) { return SetCount(count + c); }

Score::Score() {
    last = Prefs::GetInt(kScore, 0);
    best = Prefs::GetInt(kScoreBest, 0);
}

bool Score::Save() {
    Prefs::SetInt(kScore, point);
    // Each call pays the points again, so a run should be saved once.
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(point);
    // Equalling the best is not beating it: with best 40, 40 points leave it and 41 replace it.
    lastIsBest = point > best;
    if (lastIsBest) Prefs::SetInt(kScoreBest, point);
    return lastIsBest;
}

}  // namespace Torvanel::Plimsor
