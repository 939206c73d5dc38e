/*
 * Keeps named reset callbacks in one list, where replacing a callback keeps its original place in
 * the order.
 */
#include "engine/static_state.h"

#include <utility>
#include <vector>

namespace ashvale::engine {
namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
// Built on the first call, so static initialisers in other source files can register in any order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void StaticState::Register(const std::string& name, std::function<void()> reset) {
    for (auto& e : Entries()) {
        if (e.name == name) {
            e.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({name, std::move(reset)});
}

void StaticState::ResetAll() {
    // Copy: a reset may register further resets.
    auto entries = Entries();
    for (auto& e : entries) {
        if (e.reset) e.reset();
    }
}

}  // namespace ashvale::engine
