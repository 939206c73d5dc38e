/*
 * Finds a service for an interface by asking a chain of resolvers: the default one, which reads
 * the declared definitions, then those the modules add. Modules, definitions and resolvers are
 * each built on first use, so additions must come before the first lookup. Answers are remembered
 * by interface alone, successes in the default resolver and failures in both layers, which makes
 * the first request decide for later ones whatever domain they name. One shared state object holds
 * all of it and is replaced as a whole on reset.
 */
#include "services/service_resolver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {

struct ResolverState {
    std::unique_ptr<IServiceResolver> defaultResolver;
    std::vector<ServiceModule> extraModules;
    std::vector<ServiceModule> modules;
    bool modulesBuilt = false;
    // The definition list shared by every default resolver, built once.
    std::vector<ServiceDefinitionAttribute> definitions;
    bool definitionsBuilt = false;
};

// A function-local static exists from its first use, so static objects in other source files can
// call in here during their own initialisation.
ResolverState& State() {
    static ResolverState s;
    return s;
}

// Assigning a fresh state drops the resolver with its cached services and reopens the module list
// for Add.
const engine::StaticReset resolverReset{"ServiceResolver", [] { State() = ResolverState{}; }};

const std::vector<ServiceDefinitionAttribute>& Definitions() {
    auto& s = State();
    if (!s.definitionsBuilt) {
        // Module order is kept, so for the same domain and interface the game's own definition
        // wins over an added one.
        for (const auto& m : ServiceModules::All())
            s.definitions.insert(s.definitions.end(), m.definitions.begin(), m.definitions.end());
        s.definitionsBuilt = true;
    }
    return s.definitions;
}

// Services run on the device, never inside an editor, so editor-only records are not
// filtered for.
constexpr bool kRunningInEditor = false;

}  // namespace

std::string FullTypeName(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller, hence the free below,
    // which accepts null too. If demangling fails, the raw type name is returned.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

const std::vector<ServiceModule>& ServiceModules::All() {
    auto& s = State();
    if (!s.modulesBuilt) {
        s.modules.clear();
        s.modules.push_back(GameServiceModule());
        s.modules.insert(s.modules.end(), s.extraModules.begin(), s.extraModules.end());
        // From here on Add throws, because a module added later would never be read.
        s.modulesBuilt = true;
    }
    return s.modules;
}

void ServiceModules::Add(ServiceModule module) {
    auto& s = State();
    if (s.modulesBuilt)
        throw std::logic_error("ServiceModules::Add: modules are read once, before first use");
    s.extraModules.push_back(std::move(module));
}

bool DefaultServiceResolver::TryGetServiceObject(std::type_index type, const std::string&,
                                                 std::string_view domain,
                                                 std::shared_ptr<IExternalService>& service) {
    const std::string asked = DomainOrDefault(domain);
    // The domain plays no part in this lookup. A stored null is an answer too: the interface was
    // tried before and is missing.
    if (auto it = typeCache_.find(type); it != typeCache_.end()) {
        service = it->second;
        return service != nullptr;
    }
    const ServiceDefinitionAttribute* match = nullptr;
    for (const auto& d : Definitions()) {
        if (kRunningInEditor && !d.isEditorService) continue;
        // An empty request matches only definitions without a domain, and such a definition is no
        // fallback for a named one: asking "alpha" skips an entry declared with "".
        const bool domainMatches = asked.empty() ? d.domain.empty() : d.domain == asked;
        if (domainMatches && d.serviceType == type) {
            match = &d;
            break;
        }
    }
    std::shared_ptr<IExternalService> result;
    if (match) {
        // Instances are kept by implementing class, so a class declared for two interfaces is
        // created once and shared by both.
        if (auto it = instanceCache_.find(match->proxyType); it != instanceCache_.end()) {
            result = it->second;
        } else {
            try {
                result = match->create();
            } catch (const std::exception& e) {
                engine::Log::Errorf("[SERVICE] {} could not be created: {}",
                                    FullTypeName(match->proxyType), e.what());
                result = nullptr;
            }
            // A null from a failed constructor is stored as well, so asking through another
            // interface does not run the constructor again.
            instanceCache_[match->proxyType] = result;
        }
    }
    // Also records that no definition matched; a later change of the default domain does not bring
    // the search back.
    typeCache_[type] = result;
    service = result;
    return service != nullptr;
}

void AggregateServiceResolver::BuildResolvers() {
    built_ = true;
    // First in the list, so declared definitions take precedence over the modules' own resolvers.
    resolvers_.push_back(std::make_unique<DefaultServiceResolver>());
    for (const auto& m : ServiceModules::All()) {
        for (const auto& r : m.resolvers) {
            try {
                auto resolver = r.create ? r.create() : nullptr;
                // A missing factory and one that returns null join the path of a throwing one:
                // logged, skipped, and the remaining resolvers are still built.
                if (!resolver) throw std::runtime_error("no IServiceResolver was made");
                resolvers_.push_back(std::move(resolver));
            } catch (const std::exception& e) {
                engine::Log::Errorf("[SERVICE] resolver {} skipped: {}", r.resolverType, e.what());
            }
        }
    }
}

bool AggregateServiceResolver::TryGetServiceObject(std::type_index type,
                                                   const std::string& typeName,
                                                   std::string_view domain,
                                                   std::shared_ptr<IExternalService>& service) {
    service.reset();
    if (!built_) BuildResolvers();
    // Settled here because SetDefaultDomain reaches only this object; the resolvers in the list
    // keep default domains of their own.
    const std::string used = DomainOrDefault(domain);
    if (failures_.contains(type)) return false;
    for (auto& r : resolvers_) {
        // A resolver that reports success but leaves the service empty counts as a miss, and the
        // next one is asked.
        if (r->TryGetServiceObject(type, typeName, used, service) && service) return true;
    }
    // A resolver may have filled this in and still returned false.
    service.reset();
    engine::Log::Info("[SERVICE] 未找到服务, Type=" + typeName + ", Domain=" + used);
    // Later requests for this interface stop at the check above, without asking a resolver or
    // logging again.
    failures_.insert(type);
    return false;
}

IServiceResolver& ServiceResolver::Default() {
    auto& r = State().defaultResolver;
    if (!r) r = std::make_unique<AggregateServiceResolver>();
    return *r;
}

// The new resolver starts with its own domain and caches. References obtained earlier from
// Default() are invalid afterwards.
void ServiceResolver::SetDefaultResolver(std::unique_ptr<IServiceResolver> resolver) {
    if (!resolver) throw std::invalid_argument("ServiceResolver::SetDefaultResolver: null");
    State().defaultResolver = std::move(resolver);
}

}  // namespace ashvale
