// The colour classes of the counter orbit and the slot record of one obstacle.
//
//   Item fixed(KqTYPE::B, true, 90);   // a colour-B obstacle inside the line at 90 degrees
//   Item drawn(false, 140);            // outside at 140 degrees, colour A or B at even odds
#pragma once

#include <string>

namespace Torvanel::Kernwick {

// The colour class of a dot or an obstacle.
enum class KqTYPE { A = 0, B = 1 };

inline KqTYPE Other(KqTYPE t) { return t == KqTYPE::A ? KqTYPE::B : KqTYPE::A; }
inline const char* Name(KqTYPE t) { return t == KqTYPE::A ? "A" : "B"; }

struct Item {
    KqTYPE kqType = KqTYPE::A;
    bool isDown = false;  // true: inside the ring line; false: outside
    int rotation = 0;     // degrees about z

    Item() = default;
    Item(KqTYPE type, bool down, int rot) : kqType(type), isDown(down), rotation(rot) {}
    // Draws the colour: A, or B when a uniform number in [0, 100) is below 50.
    Item(bool down, int rot);

    // The same slot (side and angle), or the same angle on the other side with the other colour.
    bool IsEqual(const Item& it) const;
};

}  // namespace Torvanel::Kernwick
