/*
 * Keeps a sorted list of named callbacks for each frame stage and one list for shutdown, held in
 * function-local statics so that a module can register during static initialisation, and runs
 * every callback through Guarded with its name.
 */
#include "engine/core/Systems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine::Systems {

namespace {
struct Entry {
    int order;
    std::string name;
    std::function<void()> fn;
};
std::vector<Entry>& StageList(Stage s) {
    static std::vector<Entry> lists[size_t(Stage::Count)];
    return lists[size_t(s)];
}
std::vector<std::pair<std::string, std::function<void()>>>& ShutdownList() {
    static std::vector<std::pair<std::string, std::function<void()>>> l;
    return l;
}
}  // namespace

void Add(Stage stage, int order, const std::string& name, std::function<void()> fn) {
    auto& l = StageList(stage);
    l.push_back({order, name, std::move(fn)});
    // The sort is stable, so entries of equal order run in the order they were added: orders 10,
    // 5, 10 run as 5, first 10, second 10.
    std::stable_sort(l.begin(), l.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void Run(Stage stage) {
    for (auto& e : StageList(stage)) Guarded(e.name, "system", e.fn);
}

void AddShutdown(const std::string& name, std::function<void()> fn) { ShutdownList().emplace_back(name, std::move(fn)); }

void RunShutdown() {
    auto& l = ShutdownList();
    for (auto it = l.rbegin(); it != l.rend(); ++it) Guarded(it->first, "shutdown", it->second);
}

}  // namespace engine::Systems
