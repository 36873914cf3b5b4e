/*
 * Draws an obstacle's colour at random and compares slot records.
 */
#include "games/counter-orbit/Item.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Torvanel::Kernwick {

Item::Item(bool down, int rot) : isDown(down), rotation(rot) {
    // The member default is A, so only B needs assigning.
    if (engine::GlobalRng().NextDouble() * 100 < 50) kqType = KqTYPE::B;
}

bool Item::IsEqual(const Item& it) const {
    if (isDown == it.isDown && rotation == it.rotation) {
        engine::Log::Debug("item equal: same side, same rotation");
        return true;
    }
    // Inside A and outside B at 90 degrees match; inside A and outside A do not.
    if (isDown != it.isDown && rotation == it.rotation && kqType != it.kqType) {
        engine::Log::Debug("item equal: other side, same rotation, other colour");
        return true;
    }
    engine::Log::Debug("item not equal");
    return false;
}

}  // namespace Torvanel::Kernwick
