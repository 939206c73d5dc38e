#pragma once
// The sign-in state of the cloud copy and the calls to the storage service of the domain
// "corvenant-games" (found through the service resolver).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/event.h"
#include "services/service_interfaces.h"

namespace ashvale {

class CloudStorageService {
  public:
    static constexpr const char* Domain = "corvenant-games";
    // Platform preference written after every sign-in attempt and sign-out: 1 or 0.
    static constexpr const char* AuthResultKey = "AuthResult";

    // The storage service, or nothing when none is registered.
    static std::shared_ptr<IStorageService> GetStorageService();
    // Signs in; does nothing without a storage service or while a sign-in runs. A failure of
    // the service is logged ("SSM: AuthenticateAsyncError - ...") and fails the task.
    static engine::Task<> AuthenticateAsync();
    static void Logout();
    // The cloud copy, signing in first when needed; nothing without a service or sign-in.
    static engine::Task<StorageBytes> FetchData();
    // False without a service or sign-in.
    static engine::Task<bool> PushData(const std::vector<std::uint8_t>& bytes);
    static bool GetIsUseStorageService();
    static void Initialize();

    // Raised after a sign-in attempt completed.
    static engine::Event<> OnAuthenticateAsynced;

    static void Reset();
};

}  // namespace ashvale
