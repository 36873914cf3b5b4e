// Counters kept in the preference store under their type's name (the lives, shared
// with two other games, and the diamonds), and the points of a run with the stored last
// and best scores.
#pragma once

#include <string>

namespace Torvanel::Plimsor {

// The preference key of an item is the enumerator's name.
enum class ItemType { LIFE = 0, DIAMOND = 1 };
const char* ItemTypeName(ItemType type);

class Item {
public:
    // count = the integer stored under the type's name, `defaultSize` when missing.
    Item(ItemType type, int defaultSize);
    int GetCount() const { return count; }
    ItemType GetItemType() const { return itemType; }
    // Store at once, without a flush and without a bound.
    int SetCount(int c);
    int AddToCount(int c);

private:
    int count = 0;
    ItemType itemType;
};

class Score {
public:
    static inline const char* kScore = "SCORE";
    static inline const char* kScoreBest = "SCORE_BEST";

    // point 0; last and best read from the store.
    Score();
    int AddPoint(int p) { return point += p; }
    int SetPoint(int p) { return point = p; }
    int GetPoint() const { return point; }
    int GetLast() const { return last; }
    int GetBest() const { return best; }
    bool GetLastIsBest() const { return lastIsBest; }
    // Stores "SCORE", pays the points into the hub's wallet and stores "SCORE_BEST" when
    // beaten; true when it was. last and best in memory stay as loaded.
    bool Save();

private:
    int point = 0;
    int last = 0;
    int best = 0;
    bool lastIsBest = false;
};

}  // namespace Torvanel::Plimsor
