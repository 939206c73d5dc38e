#include "services/service_manager.h"

#include <exception>

#include "engine/log.h"
#include "engine/static_state.h"
#include "services/analytics_manager.h"
#include "services/quillmarsh_integration.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {
bool started = false;
const engine::StaticReset startedReset{"ServiceManager", [] { started = false; }};
}  // namespace

bool ServiceManager::IsStarted() {
    return started;
}

void ServiceManager::StartServices() {
    if (started) return;
    started = true;
    ServiceResolver::Default().SetDefaultDomain(QuillmarshIntegration::Domain);
    std::shared_ptr<IBootstrapper> bootstrapper;
    if (ServiceResolver::Default().TryGetService(bootstrapper)) {
        try {
            bootstrapper->InitializeServices();
        } catch (const std::exception& e) {
            engine::Log::Errorf("[ServiceManager](StartServices) bootstrap failed: {}", e.what());
        }
    } else {
        engine::Log::Warning("Bootstrapper初始化失败");
    }
    AnalyticsManager::Initialize();
    AnalyticsManager::Track("af_activate", nullptr);
}

}  // namespace ashvale
