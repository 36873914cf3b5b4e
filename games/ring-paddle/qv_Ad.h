// Counts the runs started in the scene; no advert is ever shown.
#pragma once

#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"

namespace Dunmerric {

class qv_Ad : public engine::Component {
public:
    int ShowEachTry = 5;  // kept for scene data; nothing reads it
    int TrysCount = 0;

    static void Describe(engine::TypeBuilder<qv_Ad>& t) {
        t.Field("ShowEachTry", &qv_Ad::ShowEachTry);
        t.Field("TrysCount", &qv_Ad::TrysCount);
        t.Method("SetTry", &qv_Ad::SetTry);
    }
    void SetTry() { TrysCount = engine::SaturatingAdd(TrysCount, 1); }
};

}  // namespace Dunmerric
