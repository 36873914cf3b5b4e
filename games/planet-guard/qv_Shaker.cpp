/*
 * Plays one shake at a time on an object. EngineStart stores the rest poses, Do picks a preset and
 * restarts the routine, and Shake counts the shared shakeIntensity down to nothing before it puts
 * the object back. A preset that names its own ShakeObject moves that object instead of the
 * shaker's. The codec at the end reads, writes and copies presets for scene data, leaving the rest
 * poses out of the JSON because they are taken at start.
 */
#include "games/planet-guard/qv_Shaker.h"

#include <nlohmann/json.hpp>

namespace Varnholt {

using namespace engine;

void qv_Shaker::Describe(TypeBuilder<qv_Shaker>& t) {
    t.Field("ShakeObject", &qv_Shaker::ShakeObject);
    t.Field("originPosition", &qv_Shaker::originPosition);
    t.Field("originRotation", &qv_Shaker::originRotation);
    t.Field("shakeIntensity", &qv_Shaker::shakeIntensity);
    t.Field("ShakesPresents", &qv_Shaker::ShakesPresents);
    // Do has three overloads, so the cast is needed to choose the one that takes an index.
    t.Method("Do", static_cast<void (qv_Shaker::*)(int)>(&qv_Shaker::Do));
}

void qv_Shaker::EngineCreate() { Instance = Ref<qv_Shaker>(this); }

void qv_Shaker::EngineStart() {
    if (ShakeObject) {
        originPosition = ShakeObject->transform().LocalPosition();
        originRotation = ShakeObject->transform().LocalRotation();
    }
    // Taken by reference so the poses land in the stored presets. An Info built elsewhere and
    // passed to Do must bring its own origin pose, since Do does not read it from the object.
    for (Info& preset : ShakesPresents) {
        if (!preset.ShakeObject) continue;
        preset.OriginPosition = preset.ShakeObject->transform().LocalPosition();
        preset.OriginRotation = preset.ShakeObject->transform().LocalRotation();
    }
}

void qv_Shaker::Do(int index) {
    // With an empty list even index 0, and so the plain Do(), ends here with a warning.
    if (index < 0 || size_t(index) >= ShakesPresents.size()) {
        Log::Warning(LogName() + ": no shake preset " + std::to_string(index));
        return;
    }
    Do(ShakesPresents[size_t(index)]);
}

void qv_Shaker::Do(const Info& inf) {
    // A stopped Shake never reaches its closing restore, so the shaker's own object is put back
    // here before the next shake starts.
    StopAllRoutines(this);
    if (ShakeObject) ShakeObject->transform().SetLocalPose(originPosition, originRotation);
    StartRoutine(this, Shake(inf), "Shake");
}

// The preset is taken by value because the routine outlives the call that started it.
Routine qv_Shaker::Shake(Info inf) {
    co_await WaitSeconds(inf.Delay);
    const bool override = bool(inf.ShakeObject);
    Ref<Object> target = override ? inf.ShakeObject : ShakeObject;
    if (!target) co_return;
    const Quat rest = override ? inf.OriginRotation : originRotation;
    shakeIntensity = inf.ShakeIntensity;
    // The decay is taken off per frame, not per second: intensity 0.02 with decay 0.002 lasts
    // about ten frames. ShakeDecay must be above 0 for the loop to end.
    while (shakeIntensity > 0) {
        const float i = shakeIntensity;
        const Vec3 r = PointInUnitSphere();
        const float z = inf.is2D ? (override ? inf.OriginPosition.z : originPosition.z) : originPosition.z + r.z * i;
        if (!target) co_return;
        target->transform().SetLocalPosition({originPosition.x + r.x * i, originPosition.y + r.y * i, z});
        if (inf.useRotation) {
            // Starts from the rest rotation each frame, so the noise does not add up. Intensity
            // 0.02 with ShakeAmount 0.2 moves a component by at most 0.004.
            Quat q = rest;
            if (inf.is2D) {
                q.z += RandomFloat(-i, i) * inf.ShakeAmount;
            } else {
                q.x += RandomFloat(-i, i) * inf.ShakeAmount;
                q.y += RandomFloat(-i, i) * inf.ShakeAmount;
                q.z += RandomFloat(-i, i) * inf.ShakeAmount;
                q.w += RandomFloat(-i, i) * inf.ShakeAmount;
            }
            target->transform().SetLocalRotation(q);  // normalised by the transform
        }
        shakeIntensity -= inf.ShakeDecay;
        co_await NextFrame();
    }
    // The object may have been destroyed during the last wait.
    if (!target) co_return;
    if (override) {
        target->transform().SetLocalPose(inf.OriginPosition, inf.OriginRotation);
    } else {
        target->transform().SetLocalPosition(originPosition);
        if (inf.useRotation) target->transform().SetLocalRotation(originRotation);
    }
}

}  // namespace Varnholt

namespace engine {

using Varnholt::qv_Shaker;

void FieldCodec<qv_Shaker::Info>::Load(qv_Shaker::Info& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a shake preset {\"Name\": ..., \"ShakeIntensity\": ...}, got " + j.dump());
        return;
    }
    // Keys absent from the JSON get the defaults rather than what v held before. A value that is
    // not an object leaves v untouched.
    v = qv_Shaker::Info();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const json& x = it.value();
        if (k == "Name") FieldCodec<std::string>::Load(v.Name, x, ctx);
        else if (k == "ShakeDecay") FieldCodec<float>::Load(v.ShakeDecay, x, ctx);
        else if (k == "ShakeIntensity") FieldCodec<float>::Load(v.ShakeIntensity, x, ctx);
        else if (k == "ShakeAmount") FieldCodec<float>::Load(v.ShakeAmount, x, ctx);
        else if (k == "Delay") FieldCodec<float>::Load(v.Delay, x, ctx);
        else if (k == "useRotation") FieldCodec<bool>::Load(v.useRotation, x, ctx);
        else if (k == "is2D") FieldCodec<bool>::Load(v.is2D, x, ctx);
        else if (k == "ShakeObject") FieldCodec<Ref<Object>>::Load(v.ShakeObject, x, ctx);
        else ctx.Error("unknown shake preset field " + k);
    }
}

void FieldCodec<qv_Shaker::Info>::DumpInto(const qv_Shaker::Info& v, const DumpContext& ctx, json& out) {
    out = {{"Name", v.Name},
           {"ShakeDecay", JsonFloat(v.ShakeDecay)},
           {"ShakeIntensity", JsonFloat(v.ShakeIntensity)},
           {"ShakeAmount", JsonFloat(v.ShakeAmount)},
           {"Delay", JsonFloat(v.Delay)},
           {"useRotation", v.useRotation},
           {"is2D", v.is2D},
           {"ShakeObject", FieldCodec<Ref<Object>>::Dump(v.ShakeObject, ctx)}};
}

void FieldCodec<qv_Shaker::Info>::Copy(qv_Shaker::Info& d, const qv_Shaker::Info& s, const RemapContext& remap) {
    Ref<Object> object;
    FieldCodec<Ref<Object>>::Copy(object, s.ShakeObject, remap);
    // The whole-struct assignment also copies the source's reference, so the remapped one has to
    // be put in after it.
    d = s;
    d.ShakeObject = object;
}

}  // namespace engine
