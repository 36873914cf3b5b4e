// The camera shake: presets of intensity, decay and rotation played by index. Each frame
// the shaken object takes its rest pose plus a random offset of the intensity left, until
// the decay has used it up; then it is back at rest.
//
//   qv_Shaker::Instance->Do(1);
//
// Scene data stores a preset as {"Name": "Hit", "ShakeIntensity": 0.2, "ShakeDecay": 0.02,
// "ShakeAmount": 0.2, "Delay": 0, "useRotation": true, "is2D": true, "ShakeObject": null}.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Varnholt {

class qv_Shaker : public engine::Component {
public:
    struct Info {
        std::string Name = "Shake Name";
        float ShakeDecay = 0.002f;
        float ShakeIntensity = 0.02f;
        float ShakeAmount = 0.2f;
        float Delay = 0;
        bool useRotation = true;
        bool is2D = false;
        engine::Ref<engine::Object> ShakeObject;  // shaken instead of the shaker's, when set
        engine::Vec3 OriginPosition{0};           // its rest pose, taken at start
        engine::Quat OriginRotation{1, 0, 0, 0};
    };

    static inline engine::Ref<qv_Shaker> Instance;

    engine::Ref<engine::Object> ShakeObject;
    engine::Vec3 originPosition{0};
    engine::Quat originRotation{1, 0, 0, 0};
    float shakeIntensity = 0;
    std::vector<Info> ShakesPresents;

    static void Describe(engine::TypeBuilder<qv_Shaker>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void Do() { Do(0); }
    void Do(int index);
    void Do(const Info& inf);
    engine::Routine Shake(Info inf);
};

}  // namespace Varnholt

namespace engine {
template <>
struct FieldCodec<Varnholt::qv_Shaker::Info> : DumpReturns<Varnholt::qv_Shaker::Info> {
    static void Load(Varnholt::qv_Shaker::Info& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Varnholt::qv_Shaker::Info& v, const DumpContext& ctx, json& out);
    static void Copy(Varnholt::qv_Shaker::Info& d, const Varnholt::qv_Shaker::Info& s, const RemapContext& remap);
};
}  // namespace engine
