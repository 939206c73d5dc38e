#include "services/service_manager.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "services/analytics_manager.h"
#include "services/notification_manager.h"
#include "services/quillmarsh_integration.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {
bool started = false;
// Whether a scene's manager has published its references (the first one to wake does).
bool published = false;
const engine::StaticReset startedReset{"ServiceManager", [] { ServiceManager::Reset(); }};
}  // namespace

engine::Ref<NotificationManager> ServiceManager::NotificationManager;

bool ServiceManager::IsStarted() {
    return started;
}

void ServiceManager::Reset() {
    started = false;
    published = false;
    NotificationManager.Reset();
}

void ServiceManager::StartServices() {
    Start(nullptr);
}

void ServiceManager::Start(const ServiceManager* publisher) {
    if (started) return;
    started = true;
    ServiceResolver::Default().SetDefaultDomain(QuillmarshIntegration::Domain);
    std::shared_ptr<IBootstrapper> bootstrapper;
    if (ServiceResolver::Default().TryGetService(bootstrapper)) {
        try {
            bootstrapper->InitializeServices();
        } catch (const std::exception& e) {
            engine::Log::Errorf("[ServiceManager](Awake) bootstrap failed: {}", e.what());
        }
    } else {
        engine::Log::Warning("Bootstrapper初始化失败");
    }
    if (publisher) NotificationManager = publisher->notificationManager;
    AnalyticsManager::Initialize();
    AnalyticsManager::Track("af_activate", nullptr);
}

void ServiceManager::Awake() {
    if (published) return;
    published = true;
    // The start-up may have run already (StartServices); the scene's managers still need
    // publishing, and this object still lives across scenes.
    if (started)
        NotificationManager = notificationManager;
    else
        Start(this);
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace ashvale
