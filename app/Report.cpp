/*
 * Builds JSON from the engine's current state: objects with their components, the captured log and
 * the settings. SnapshotJson walks the scene roots and calls ObjectJson for the objects it visits,
 * giving one flat list in which the hierarchy shows through the paths. SettingJson looks up a
 * single value in the same settings JSON that the snapshot contains, so names match the report.
 */
#include "app/Report.h"

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/core/World.h"

namespace arcade {

using namespace engine;
using json = nlohmann::json;

namespace {
class ReportPaths : public DumpContext {
public:
    // The engine:: prefix is essential: a bare PathOf would find this member and call itself
    // forever.
    std::string PathOf(const Object* o) const override { return engine::PathOf(o); }
};
}  // namespace

json ObjectJson(const Object& o) {
    ReportPaths paths;
    json comps = json::array();
    std::optional<std::string> shown;
    for (const auto& c : o.Components()) {
        if (!c->Alive()) continue;
        json fields = json::object();
        for (const FieldInfo* f : c->Type().AllFields()) {
            // Caught per field, so one failing dump leaves its message as the value and the other
            // fields survive.
            try {
                fields[f->name] = f->dump(*c, paths);
            } catch (const std::exception& e) {
                fields[f->name] = std::string("<") + e.what() + ">";
            }
        }
        try {
            c->EngineDumpState(fields);
        } catch (const std::exception& e) {
            fields["dumpError"] = e.what();
        }
        // The first text found among the live components, in order, stands for the object.
        if (!shown) shown = c->EngineShownText();
        comps.push_back({{"type", c->TypeName()}, {"enabled", c->Enabled()}, {"fields", std::move(fields)}});
    }
    json j = {{"path", engine::PathOf(&o)},
              {"name", o.Name()},
              {"tag", o.Tag()},
              {"layer", o.Layer()},
              {"active", o.ActiveSelf()},
              {"activeInHierarchy", o.ActiveInHierarchy()},
              {"position", JsonVec(o.transform().Position())}};
    if (shown) j["text"] = *shown;
    j["template"] = o.TemplateOrigin().empty() ? json(nullptr) : json(o.TemplateOrigin());
    j["components"] = std::move(comps);
    return j;
}

json SnapshotJson() {
    json objects = json::array();
    for (Object* root : SceneRoots())
        root->VisitSubtree(true, [&](const Object& o) {
            objects.push_back(ObjectJson(o));
            return true;
        });
    return {{"frame", Time::FrameCount()},
            {"scene", Scenes::ActiveName()},
            {"settings", SettingsToJson()},
            {"objects", std::move(objects)}};
}

json LogJson() {
    json out = json::array();
    for (const auto& e : Log::Captured())
        out.push_back({{"frame", e.frame}, {"time", e.time}, {"level", LogLevelName(e.level)}, {"message", e.message}});
    return out;
}

json SettingJson(const std::string& name) {
    json v = SettingsToJson();
    // Follows the name part by part. For "fog.color.a" it enters "fog", then "color", then finds
    // "a" in letters[3] and takes element 3. The `<=` below makes a trailing dot count as an empty
    // part, so "timeScale." gives null.
    size_t from = 0;
    while (from <= name.size()) {
        size_t dot = name.find('.', from);
        std::string part = name.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        if (v.is_object()) {
            // The contains test comes first because operator[] on a missing key would insert it.
            if (part.empty() || !v.contains(part)) return nullptr;
            v = json(v[part]);
        } else if (v.is_array()) {
            static const std::string letters[] = {"xr", "yg", "zb", "wa"};
            size_t i = 0;
            while (i < 4 && (part.size() != 1 || letters[i].find(part[0]) == std::string::npos)) ++i;
            if (i >= v.size()) return nullptr;
            v = json(v[i]);
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    if (v.is_object() || v.is_array()) return nullptr;
    return v;
}

}  // namespace arcade
