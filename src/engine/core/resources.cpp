/*
 * Keeps one registry of template builders, by exact path or by prefix, and a cache of the
 * templates they built. Load answers from the cache, then from the exact builder, then from the
 * longest matching prefix, and caches the result. LoadAll gathers registered and listed paths and
 * sends each one through Load.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct Prefix {
    std::string prefix;
    Resources::PrefixBuilder builder;
    Resources::Listing listing;
};
struct State {
    std::map<std::string, Resources::Builder> exact;
    std::vector<Prefix> prefixes;
    std::map<std::string, Ref<GameObject>> built;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"Resources", [] { Resources::Reset(); }};

// The path must be longer than the prefix, so "Stages/" alone is not served by "Stages/". The
// result points into the vector and does not outlast a change to the prefixes.
const Prefix* MatchPrefix(const std::string& path) {
    const Prefix* best = nullptr;
    for (auto& p : S().prefixes)
        if (path.size() > p.prefix.size() && path.compare(0, p.prefix.size(), p.prefix) == 0 &&
            (!best || p.prefix.size() > best->prefix.size()))
            best = &p;
    return best;
}

// Counts depth instead of setting a flag, so when a builder loads another template, the end of the
// inner build leaves the outer one marked. The destructor also restores the depth when a builder
// throws.
struct TemplateBuild {
    TemplateBuild() { ++detail::World::Get().templateBuildDepth; }
    ~TemplateBuild() { --detail::World::Get().templateBuildDepth; }
    TemplateBuild(const TemplateBuild&) = delete;
    TemplateBuild& operator=(const TemplateBuild&) = delete;
};
}  // namespace

void Resources::Register(const std::string& path, Builder builder) {
    if (path.empty() || !builder)
        throw std::invalid_argument("Resources::Register: empty path or builder");
    S().exact[path] = std::move(builder);
    // The cached template came from the replaced builder; if it stayed, Load would go on returning
    // it.
    S().built.erase(path);
}

void Resources::RegisterPrefix(const std::string& prefix, PrefixBuilder builder, Listing listing) {
    if (prefix.empty() || !builder)
        throw std::invalid_argument("Resources::RegisterPrefix: empty prefix or builder");
    auto& ps = S().prefixes;
    std::erase_if(ps, [&](const Prefix& p) { return p.prefix == prefix; });
    ps.push_back({prefix, std::move(builder), std::move(listing)});
}

bool Resources::Exists(const std::string& path) {
    return S().exact.contains(path) || MatchPrefix(path) != nullptr;
}

GameObject* Resources::Load(const std::string& path) {
    auto& s = S();
    // A cached Ref that tests false counts as missing, and the template is built again.
    if (auto it = s.built.find(path); it != s.built.end() && it->second) return it->second.Get();
    GameObject* root = nullptr;
    {
        TemplateBuild build;
        if (auto it = s.exact.find(path); it != s.exact.end()) {
            auto builder = it->second;  // the builder may register more
            root = builder();
        } else if (const Prefix* p = MatchPrefix(path)) {
            // Copied for the same reason: registering a prefix can move or erase the entry p
            // points to.
            auto builder = p->builder;
            root = builder(path);
        } else {
            Log::Warning("[Resources] Load: nothing is registered for '" + path + "'");
            return nullptr;
        }
    }
    if (!root) return nullptr;  // the builder declined this path
    if (!root->IsTemplate())
        throw std::logic_error("Resources::Load: the builder of '" + path +
                               "' returned an object that is not a template");
    s.built[path] = root;
    return root;
}

std::vector<GameObject*> Resources::LoadAll(const std::string& folder) {
    std::string base = folder;
    // The slash keeps "Stages" from taking in "StagesOld/A"; an empty folder matches every path.
    if (!base.empty() && base.back() != '/') base += '/';
    // A path both registered and listed is loaded once, and the set gives the order by path.
    std::set<std::string> paths;
    auto under = [&](const std::string& p) { return base.empty() || p.rfind(base, 0) == 0; };
    for (auto& [p, b] : S().exact)
        if (under(p)) paths.insert(p);
    // A copy, so a listing that registers prefixes does not disturb the loop.
    auto prefixes = S().prefixes;
    for (auto& pr : prefixes)
        if (pr.listing)
            for (auto& p : pr.listing())
                if (under(p)) paths.insert(p);
    std::vector<GameObject*> out;
    for (auto& p : paths)
        if (GameObject* o = Load(p)) out.push_back(o);
    return out;
}

void Resources::Reset() {
    auto& s = S();
    s.exact.clear();
    s.prefixes.clear();
    s.built.clear();
}

}  // namespace ashvale::engine
