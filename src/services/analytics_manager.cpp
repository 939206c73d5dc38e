/*
 * Looks the service up through the default resolver on each call, so an event with no service to
 * take it is dropped, not queued. Load times gather in one static record, which goes out as the
 * data of a single event.
 */
#include "services/analytics_manager.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {
// Stays empty until the first load time is added, which is how TrackLoadTime knows there is
// nothing to send.
std::optional<ServiceData>& LoadTimes() {
    static std::optional<ServiceData> times;
    return times;
}
const engine::StaticReset loadTimesReset{"AnalyticsManager.LoadTimes", [] { LoadTimes().reset(); }};
}  // namespace

std::shared_ptr<IAnalyticsService> AnalyticsManager::GetAnalyticsService() {
    std::shared_ptr<IAnalyticsService> service;
    // The result is ignored because callers test the pointer, which stays null when nothing fills
    // it.
    ServiceResolver::Default().TryGetService(service);
    return service;
}

void AnalyticsManager::Track(const std::string& name, const ServiceData* data) {
    try {
        if (auto service = GetAnalyticsService()) service->TrackEvent(name, data);
    } catch (const std::exception& e) {
        // Analytics must never stop the game code that reports.
        engine::Log::Errorf("[AnalyticsManager](Track) {} not sent: {}", name, e.what());
    }
}

void AnalyticsManager::Initialize() {
    try {
        if (auto service = GetAnalyticsService()) service->Initialize();
    } catch (const std::exception& e) {
        engine::Log::Errorf("[AnalyticsManager](Initialize) {}", e.what());
    }
}

void AnalyticsManager::AddLoadTimeTrack(const std::string& name, double seconds) {
    auto& times = LoadTimes();
    if (!times) times.emplace();
    // Checked before Set so the first value stays: after "a" at 1.5, adding "a" at 2.0 throws and
    // keeps 1.5.
    if (times->Contains(name))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    name);
    times->Set(name, seconds);
}

void AnalyticsManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::TrackLoadTime() {
    // Sending does not clear the record, so a later call repeats these times along with newer
    // ones.
    if (LoadTimes()) Track("act_loadtime", &*LoadTimes());
}

}  // namespace ashvale
