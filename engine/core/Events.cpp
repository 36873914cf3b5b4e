/*
 * Appends stamped JSON objects to one process-wide list and searches it from the oldest by kind
 * and text.
 */
#include "engine/core/Events.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace engine {

static std::vector<nlohmann::json>& List() {
    static std::vector<nlohmann::json> list;
    return list;
}

void RecordEvent(const std::string& kind, nlohmann::json fields) {
    // Anything but an object is replaced by an empty one, because the keyed writes below would
    // throw on a list or a string.
    if (!fields.is_object()) fields = nlohmann::json::object();
    fields["frame"] = Time::FrameCount();
    fields["time"] = Time::RealTime();
    fields["kind"] = kind;
    auto& l = List();
    // Once the list holds 100000 events, later ones are dropped and the earliest stay.
    if (l.size() < 100000) l.push_back(std::move(fields));
}

void RecordEvent(const std::string& kind) { RecordEvent(kind, nlohmann::json::object()); }

const std::vector<nlohmann::json>& RecordedEvents() { return List(); }
void ClearRecordedEvents() { List().clear(); }

bool HasRecordedEvent(const std::string& kind, const std::string& text) {
    for (const auto& e : List()) {
        if (e.value("kind", std::string()) != kind) continue;
        if (text.empty()) return true;
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "kind" && it->is_string() && it->get<std::string>().find(text) != std::string::npos)
                return true;
    }
    return false;
}

}  // namespace engine
