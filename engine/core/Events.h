// The run's event record: scene switches, URLs, shares, adverts, platform services,
// sounds and quit, in the order they happened. The automation report lists it and
// the `event` script condition searches it.
//
//   RecordEvent("url", {{"url", url}, {"opened", false}});
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

void RecordEvent(const std::string& kind);  // no fields
void RecordEvent(const std::string& kind, nlohmann::json fields);
const std::vector<nlohmann::json>& RecordedEvents();
void ClearRecordedEvents();
// True when an event of `kind` has a string field containing `text` (any, when empty).
bool HasRecordedEvent(const std::string& kind, const std::string& text = {});

}  // namespace engine
