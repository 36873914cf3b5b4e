// Transform tweens: moves, scales, rotations, shakes and paths.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using tweening::MakeValueTween;

// Sets the label on the stored tween, looked up by id, and hands the same handle back so that it
// can wrap a builder call. A tween that is not found is passed through without a label.
Tween Named(Tween t, const char* what) {
    if (auto* c = tweening::Manager::Get().Find(t.Id())) c->what = what;
    return t;
}

// A float tween on one axis of a vector property; the other axes are read at each step,
// so tweens of different axes run side by side.
template <class Get, class Set>
Tween Axis(const Ref<Object>& o, int axis, float to, float duration, Get get, Set set, const char* what) {
    // A null object starts nothing and gives back a default Tween. The other builders here begin
    // with the same test, because their callbacks use the object without one.
    if (!o) return {};
    return Named(MakeValueTween<float>(
                     o, [o, axis, get] { return get(o->transform())[axis]; },
                     [o, axis, get, set](const float& v) {
                         Vec3 p = get(o->transform());
                         p[axis] = v;
                         set(o->transform(), p);
                     },
                     to, duration),
                 what);
}

// These wrappers give each property the same pair of signatures, so Vector can take them as
// function pointers. The getters return a copy, which Axis may index and change before writing it
// back.
Vec3 WorldPos(Transform& t) { return t.Position(); }
void SetWorldPos(Transform& t, const Vec3& v) { t.SetPosition(v); }
Vec3 LocalPos(Transform& t) { return t.LocalPosition(); }
void SetLocalPos(Transform& t, const Vec3& v) { t.SetLocalPosition(v); }
Vec3 LocalScale(Transform& t) { return t.LocalScale(); }
void SetLocalScale(Transform& t, const Vec3& v) { t.SetLocalScale(v); }

// Writes all three components at each step. If an Axis tween runs on the same property, the one
// that steps later decides that axis.
Tween Vector(const Ref<Object>& o, const Vec3& to, float duration, Vec3 (*get)(Transform&),
             void (*set)(Transform&, const Vec3&), const char* what) {
    if (!o) return {};
    return Named(MakeValueTween<Vec3>(
                     o, [o, get] { return get(o->transform()); }, [o, set](const Vec3& v) { set(o->transform(), v); },
                     to, duration),
                 what);
}

// Turns by Euler angles, in world or local space. The start is read through the getter, and the
// mode decides only whether the end is moved closer to it.
Tween Euler(const Ref<Object>& o, const Vec3& to, float duration, RotateMode mode, bool world) {
    if (!o) return {};
    Tween t = MakeValueTween<Vec3>(
        o,
        [o, world] { return world ? o->transform().EulerAngles() : o->transform().LocalEulerAngles(); },
        [o, world](const Vec3& v) {
            if (world) o->transform().SetEulerAngles(v);
            else o->transform().SetLocalEulerAngles(v);
        },
        to, duration);
    // The cast relies on MakeValueTween<Vec3> storing a ValueTween<Vec3>; change both together.
    auto* core = static_cast<tweening::ValueTween<Vec3>*>(tweening::Manager::Get().Find(t.Id()));
    core->what = world ? "rotate" : "local rotate";
    if (mode == RotateMode::Fast)
        core->adjustEnd = [](const Vec3& start, Vec3& end) {
            // Replaces each end angle by the equal one nearest to the start. From 350 to 10 the
            // difference is 20, so the end becomes 370 and the object turns 20 degrees on instead
            // of 340 back. In other modes the end stays as given.
            for (int i = 0; i < 3; ++i) end[i] = start[i] + DeltaAngle(start[i], end[i]);
        };
    return t;
}

// ---------------------------------------------------------------- shakes

enum class ShakeKind { Position, Rotation, Scale };

// Shakes a local position, rotation or scale around its starting value. Startup draws all the
// random offsets at once and Apply only moves between them, so the path does not depend on the
// frame rate. Every step writes the whole vector from origin, which overrides other tweens of the
// same property while the shake runs.
class ShakeTween : public tweening::TweenCore {
public:
    Ref<Object> object;
    ShakeKind kind = ShakeKind::Position;
    Vec3 strength{1};
    int vibrato = 10;
    // Degrees by which each swing may stray to either side of the direction opposite to the last
    // one; limited to 0 to 180 in Startup.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    // Value read at Startup. Offsets are added to this and not to the current value, so they do
    // not pile up and the last offset of 0 leads back here.
    Vec3 origin{0};
    std::vector<Vec3> offsets;  // from 0 through the shakes back to 0

    Vec3 Read() const {
        Transform& t = object->transform();
        switch (kind) {
            case ShakeKind::Position: return t.LocalPosition();
            case ShakeKind::Rotation: return t.LocalEulerAngles();
            case ShakeKind::Scale: return t.LocalScale();
        }
        return Vec3(0);
    }
    void Write(const Vec3& v) const {
        Transform& t = object->transform();
        switch (kind) {
            case ShakeKind::Position: t.SetLocalPosition(v); break;
            case ShakeKind::Rotation: t.SetLocalEulerAngles(v); break;
            case ShakeKind::Scale: t.SetLocalScale(v); break;
        }
    }

    void Startup() override {
        origin = Read();
        // vibrato is a rate per second: 10 over 0.5 seconds gives 5 shakes. At least 2 are needed,
        // or there would be no offset between the two zeros at the ends.
        int shakes = std::max(2, int(std::lround(vibrato * duration)));
        // One more point than shakes, all zero. The loop fills 1 to shakes - 1, so the first and
        // last stay zero and the motion starts and ends at origin.
        offsets.assign(size_t(shakes) + 1, Vec3(0));
        float angle = RandomFloat(0, 360);
        float spread = std::clamp(randomness, 0.0f, 180.0f);
        for (int i = 1; i < shakes; ++i) {
            // Turns to the opposite side, then strays by up to spread. With randomness 0 the shake
            // runs back and forth along one line, whose direction is the first random angle.
            if (i > 1) angle = angle - 180 + RandomFloat(-spread, spread);
            // Fades in even steps: with 5 shakes the factors are 0.8, 0.6, 0.4 and 0.2.
            float k = fadeOut ? float(shakes - i) / float(shakes) : 1.0f;
            float a = angle * kDeg2Rad;
            // z alone (a turn on screen) swings with the angle; otherwise z is a random depth.
            float z = strength.x == 0 && strength.y == 0 ? std::cos(a) : RandomFloat(-1, 1);
            Vec3 o{std::cos(a) * strength.x, std::sin(a) * strength.y, z * strength.z};
            offsets[size_t(i)] = o * k;
        }
    }
    void Apply(float eased, int) override {
        float n = float(offsets.size() - 1);
        // Maps progress onto the list of offsets. With 5 shakes, 0.5 gives s = 2.5, halfway from
        // offsets[2] to offsets[3]. The clamp holds eases that leave 0 to 1 at the ends of the
        // list.
        float s = std::clamp(eased, 0.0f, 1.0f) * n;
        // At the very end s equals n, so i is held at the last segment; f is then 1 and offsets[i
        // + 1] stays inside the list.
        size_t i = std::min(size_t(s), offsets.size() - 2);
        float f = s - float(i);
        Vec3 v = origin + offsets[i] + (offsets[i + 1] - offsets[i]) * f;
        // Rounds the sum, origin included, so the result lands on whole units and not merely a
        // whole distance from origin.
        if (snapping) v = glm::round(v);
        Write(v);
    }
};

// Shared builder of the three kinds of shake. It only stores the settings; the value to shake
// around is read in Startup.
Tween Shake(const Ref<Object>& o, ShakeKind kind, float duration, const Vec3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut, const char* what) {
    if (!o) return {};
    auto t = std::make_unique<ShakeTween>();
    t->object = o;
    t->target = Ref<Tracked>(static_cast<Tracked*>(o.Get()));
    t->hasTarget = true;
    t->what = what;
    t->kind = kind;
    t->duration = std::max(0.0f, duration);
    // Spreads the shakes evenly over the duration. The default ease, OutQuad, would crowd them at
    // the beginning.
    t->ease = Ease::Linear;
    t->strength = strength;
    // Keeps the rate positive; Startup still raises the resulting number of shakes to 2 for short
    // durations.
    t->vibrato = std::max(1, vibrato);
    t->randomness = randomness;
    t->snapping = snapping;
    t->fadeOut = fadeOut;
    return Tween(tweening::AddTween(std::move(t)));
}

// ---------------------------------------------------------------- paths

class PathTween : public tweening::TweenCore {
public:
    Ref<Object> object;
    bool world = true;
    std::vector<Vec3> waypoints;
    std::vector<Vec3> points;  // start, then the waypoints
    // lengths[i] is the distance along the path from the start to points[i], so lengths[0] is 0
    // and the last entry is the whole length.
    std::vector<float> lengths;  // cumulative
    void Startup() override {
        // Cleared first, so that another Startup builds the path anew from where the object is
        // then, instead of adding to the old points.
        points.clear();
        points.push_back(world ? object->transform().Position() : object->transform().LocalPosition());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        lengths.assign(points.size(), 0.0f);
        for (size_t i = 1; i < points.size(); ++i)
            lengths[i] = lengths[i - 1] + glm::length(points[i] - points[i - 1]);
    }
    void Apply(float eased, int) override {
        // Used as it is when there are no waypoints or all points coincide; there is no length to
        // divide by then, and the object is put at the last point.
        Vec3 p = points.back();
        float total = lengths.back();
        if (points.size() > 1 && total > 0) {
            // Works by distance and not by waypoint, so long and short segments pass at the same
            // speed under a linear ease. With points at 0, 3 and 10 on one axis, 0.5 gives d = 5,
            // which lies in the second segment, and f = 2/7.
            float d = std::clamp(eased, 0.0f, 1.0f) * total;
            size_t i = 1;
            while (i + 1 < points.size() && lengths[i] < d) ++i;
            float seg = lengths[i] - lengths[i - 1];
            // A segment without length is met only at d = 0, when the first waypoint is the start
            // itself; the test avoids dividing 0 by 0.
            float f = seg > 0 ? (d - lengths[i - 1]) / seg : 1.0f;
            p = points[i - 1] + (points[i] - points[i - 1]) * f;
        }
        if (world) object->transform().SetPosition(p);
        else object->transform().SetLocalPosition(p);
    }
};

// Sets no ease, so unlike a shake a path runs with kDefaultEase unless the caller picks another.
Tween MakePath(const Ref<Object>& o, std::vector<Vec3> waypoints, float duration, bool world) {
    if (!o) return {};
    auto t = std::make_unique<PathTween>();
    t->object = o;
    t->target = Ref<Tracked>(static_cast<Tracked*>(o.Get()));
    t->hasTarget = true;
    t->what = world ? "path" : "local path";
    t->world = world;
    t->waypoints = std::move(waypoints);
    t->duration = std::max(0.0f, duration);
    return Tween(tweening::AddTween(std::move(t)));
}

}  // namespace

namespace Tweens {

Tween Move(TweenTransform t, const Vec3& to, float d) { return Vector(t.object, to, d, WorldPos, SetWorldPos, "move"); }
Tween MoveX(TweenTransform t, float to, float d) { return Axis(t.object, 0, to, d, WorldPos, SetWorldPos, "move x"); }
Tween MoveY(TweenTransform t, float to, float d) { return Axis(t.object, 1, to, d, WorldPos, SetWorldPos, "move y"); }
Tween MoveZ(TweenTransform t, float to, float d) { return Axis(t.object, 2, to, d, WorldPos, SetWorldPos, "move z"); }
Tween LocalMove(TweenTransform t, const Vec3& to, float d) {
    return Vector(t.object, to, d, LocalPos, SetLocalPos, "local move");
}
Tween LocalMoveX(TweenTransform t, float to, float d) {
    return Axis(t.object, 0, to, d, LocalPos, SetLocalPos, "local move x");
}
Tween LocalMoveY(TweenTransform t, float to, float d) {
    return Axis(t.object, 1, to, d, LocalPos, SetLocalPos, "local move y");
}
Tween LocalMoveZ(TweenTransform t, float to, float d) {
    return Axis(t.object, 2, to, d, LocalPos, SetLocalPos, "local move z");
}
Tween Scale(TweenTransform t, const Vec3& to, float d) {
    return Vector(t.object, to, d, LocalScale, SetLocalScale, "scale");
}
// Sets all three axes, z included, whereas ShakeScale with a single number leaves z alone.
Tween Scale(TweenTransform t, float uniform, float d) { return Scale(t, Vec3(uniform), d); }
Tween ScaleX(TweenTransform t, float to, float d) { return Axis(t.object, 0, to, d, LocalScale, SetLocalScale, "scale x"); }
Tween ScaleY(TweenTransform t, float to, float d) { return Axis(t.object, 1, to, d, LocalScale, SetLocalScale, "scale y"); }
Tween ScaleZ(TweenTransform t, float to, float d) { return Axis(t.object, 2, to, d, LocalScale, SetLocalScale, "scale z"); }

Tween Rotate(TweenTransform t, const Vec3& euler, float d, RotateMode mode) { return Euler(t.object, euler, d, mode, true); }
Tween LocalRotate(TweenTransform t, const Vec3& euler, float d, RotateMode mode) {
    return Euler(t.object, euler, d, mode, false);
}
// Takes the target as a quaternion, so there is no RotateMode and no choice between equal angles
// as in Euler.
Tween RotateQuaternion(TweenTransform t, const Quat& to, float d) {
    Ref<Object> o = t.object;
    if (!o) return {};
    return Named(tweening::MakeQuatTween(
                     o, [o] { return o->transform().Rotation(); }, [o](const Quat& q) { o->transform().SetRotation(q); },
                     to, d),
                 "rotate");
}
Tween LocalRotateQuaternion(TweenTransform t, const Quat& to, float d) {
    Ref<Object> o = t.object;
    if (!o) return {};
    return Named(tweening::MakeQuatTween(
                     o, [o] { return o->transform().LocalRotation(); },
                     [o](const Quat& q) { o->transform().SetLocalRotation(q); }, to, d),
                 "local rotate");
}

// A single number shakes x and y only. The zero for z cancels the random depth drawn in Startup,
// so the object keeps its distance on that axis.
Tween ShakePosition(TweenTransform t, float d, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return ShakePosition(t, d, Vec3(strength, strength, 0), vibrato, randomness, snapping, fadeOut);
}
Tween ShakePosition(TweenTransform t, float d, const Vec3& strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return Shake(t.object, ShakeKind::Position, d, strength, vibrato, randomness, snapping, fadeOut, "shake position");
}
Tween ShakeRotation(TweenTransform t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    // A float strength turns about z, the axis of the screen.
    return ShakeRotation(t, d, Vec3(0, 0, strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(TweenTransform t, float d, const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t.object, ShakeKind::Rotation, d, strength, vibrato, randomness, false, fadeOut, "shake rotation");
}
Tween ShakeScale(TweenTransform t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}
Tween ShakeScale(TweenTransform t, float d, const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    // Passes false for snapping: a scale of 1 shaken by 0.2 would round back to 1 at every step
    // and not be seen to move.
    return Shake(t.object, ShakeKind::Scale, d, strength, vibrato, randomness, false, fadeOut, "shake scale");
}

// The waypoints are world positions joined by straight lines, and LocalPath reads them relative to
// the parent. The start is not part of the list, since Startup adds it.
Tween Path(TweenTransform t, std::vector<Vec3> waypoints, float d, int) { return MakePath(t.object, std::move(waypoints), d, true); }
Tween LocalPath(TweenTransform t, std::vector<Vec3> waypoints, float d, int) {
    return MakePath(t.object, std::move(waypoints), d, false);
}

}  // namespace Tweens
}  // namespace engine
