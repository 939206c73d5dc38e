#pragma once
// The process-wide service locator. Implementations are bound to an interface and a domain by
// declarations (one list per program module); the first answer or failure for an interface
// is kept for the whole process.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "services/service_interfaces.h"

namespace ashvale {

// The readable full name of a type ("ashvale::IAdService").
std::string FullTypeName(std::type_index type);

class IServiceResolver {
  public:
    virtual ~IServiceResolver() = default;
    virtual const std::string& DefaultDomain() const = 0;
    virtual void SetDefaultDomain(std::string domain) = 0;

    // Type-erased request; `typeName` is only for log lines.
    virtual bool TryGetServiceObject(std::type_index type, const std::string& typeName,
                                     std::string_view domain,
                                     std::shared_ptr<IExternalService>& service) = 0;

    // A false result leaves `service` empty. A found object of another type is a programming
    // error (std::bad_cast).
    template <typename T>
    bool TryGetService(std::shared_ptr<T>& service, std::string_view domain = {}) {
        service.reset();
        std::shared_ptr<IExternalService> found;
        if (!TryGetServiceObject(typeid(T), FullTypeName(typeid(T)), domain, found) || !found)
            return false;
        service = std::dynamic_pointer_cast<T>(found);
        if (!service) throw std::bad_cast();
        return true;
    }
};

// Binds an implementation (`proxyType`, made by `create`) to an interface and a domain.
struct ServiceDefinitionAttribute {
    std::type_index proxyType;
    std::function<std::shared_ptr<IExternalService>()> create;
    std::type_index serviceType;
    std::string domain;
    bool isEditorService = false;

    template <typename Impl, typename Interface>
    static ServiceDefinitionAttribute Of(std::string domain, bool isEditorService = false) {
        static_assert(std::is_base_of_v<Interface, Impl> &&
                      std::is_base_of_v<IExternalService, Impl>);
        return {typeid(Impl), [] { return std::make_shared<Impl>(); }, typeid(Interface),
                std::move(domain), isEditorService};
    }
};

// Keeps the default domain for a resolver; resolvers of the game and of tests derive from it.
class ServiceResolverBase : public IServiceResolver {
  public:
    const std::string& DefaultDomain() const override { return defaultDomain_; }
    void SetDefaultDomain(std::string domain) override { defaultDomain_ = std::move(domain); }

  protected:
    // The asked domain, or the default one when none is asked.
    std::string DomainOrDefault(std::string_view domain) const {
        return domain.empty() ? defaultDomain_ : std::string(domain);
    }

  private:
    std::string defaultDomain_;
};

// An extra resolver, created once and asked after the default one.
struct ServiceResolverAttribute {
    std::string resolverType;  // for log lines
    std::function<std::unique_ptr<IServiceResolver>()> create;
};

// The declarations of one program module.
struct ServiceModule {
    std::string name;
    std::vector<ServiceDefinitionAttribute> definitions;
    std::vector<ServiceResolverAttribute> resolvers;
};

class ServiceModules {
  public:
    // The loaded modules in load order: the game's own first, then any added (tests).
    static const std::vector<ServiceModule>& All();
    static void Add(ServiceModule module);
};

// The game's own declarations.
ServiceModule GameServiceModule();

class DefaultServiceResolver : public ServiceResolverBase {
  public:
    bool TryGetServiceObject(std::type_index type, const std::string& typeName,
                             std::string_view domain,
                             std::shared_ptr<IExternalService>& service) override;

  private:
    std::unordered_map<std::type_index, std::shared_ptr<IExternalService>> typeCache_;
    std::unordered_map<std::type_index, std::shared_ptr<IExternalService>> instanceCache_;
};

class AggregateServiceResolver : public ServiceResolverBase {
  public:
    bool TryGetServiceObject(std::type_index type, const std::string& typeName,
                             std::string_view domain,
                             std::shared_ptr<IExternalService>& service) override;

  private:
    void BuildResolvers();
    bool built_ = false;
    std::vector<std::unique_ptr<IServiceResolver>> resolvers_;
    std::set<std::type_index> failures_;
};

class ServiceResolver {
  public:
    // The process-wide resolver, an AggregateServiceResolver made on first use.
    static IServiceResolver& Default();
    static void SetDefaultResolver(std::unique_ptr<IServiceResolver> resolver);
};

}  // namespace ashvale
