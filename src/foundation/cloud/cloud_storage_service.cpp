/*
 * Runs sign-in, fetch and push against whichever storage service the resolver returns at the time
 * of the call, around one sign-in state shared by the whole process. A fetch signs in first when
 * needed, while a push gives false unless an earlier sign-in succeeded. These three start the
 * service through Started, so a thrown exception and a faulted task reach the same continuation,
 * which logs the fault and hands it to the caller through a completion source.
 */
#include "foundation/cloud/cloud_storage_service.h"

#include <exception>

#include "engine/log.h"
#include "engine/prefs/preferences.h"
#include "engine/static_state.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {

struct State {
    bool signedIn = false;
    bool signInRunning = false;
    bool initialized = false;
};
// Built on first use, so code that runs during static initialization may already call it.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"CloudStorageService", [] { CloudStorageService::Reset(); }};

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

// The task a service call started; a call that throws instead gives a faulted task, so
// every failure reaches the same continuation.
template <typename T, typename Start>
engine::Task<T> Started(Start&& start) {
    try {
        return start();
    } catch (...) {
        return engine::Task<T>::FromException(std::current_exception());
    }
}

void StoreAuthResult(int value) {
    engine::Preferences::SetInt(CloudStorageService::AuthResultKey, value);
    engine::Preferences::Save();
}

}  // namespace

engine::Event<> CloudStorageService::OnAuthenticateAsynced;

std::shared_ptr<IStorageService> CloudStorageService::GetStorageService() {
    // Stays null when the lookup finds nothing; callers that use the service test this pointer,
    // not the result of the lookup.
    std::shared_ptr<IStorageService> service;
    ServiceResolver::Default().TryGetService(service, Domain);
    return service;
}

void CloudStorageService::Initialize() {
    GetStorageService();
    S().initialized = true;
}

bool CloudStorageService::GetIsUseStorageService() {
    return S().signedIn;
}

engine::Task<> CloudStorageService::AuthenticateAsync() {
    auto service = GetStorageService();
    // Casting a null pointer gives null, so the test of auth covers both a missing service and one
    // that cannot sign in.
    auto auth = std::dynamic_pointer_cast<IAuthenticatedService>(service);
    if (!auth || S().signInRunning) return engine::Task<>::Completed();
    // Set before the service starts: a continuation that runs at once clears the flag, and setting
    // it afterwards would block later sign-ins.
    S().signInRunning = true;
    engine::TaskCompletionSource<> done;
    Started<bool>([&] {
        return auth->AuthenticateAsync();
    }).ContinueWith([done](const engine::Task<bool>& t) mutable {
        if (t.IsFaulted()) {
            engine::Log::Errorf("SSM: AuthenticateAsyncError - {}", Describe(t.Exception()));
            // A fault leaves signedIn and the stored result as they were and raises no event.
            S().signInRunning = false;
            done.SetException(t.Exception());
            return;
        }
        // A task that neither faulted nor succeeded counts as a refused sign-in, so 0 is stored.
        const bool ok = t.IsSucceeded() && t.Result();
        StoreAuthResult(ok ? 1 : 0);
        S().signedIn = ok;
        S().signInRunning = false;
        // The state is settled before the listeners run, so a listener sees the new result and can
        // start another sign-in.
        if (OnAuthenticateAsynced.HasListeners()) OnAuthenticateAsynced.Invoke();
        done.SetResult();
    });
    return done.task();
}

void CloudStorageService::Logout() {
    auto auth = std::dynamic_pointer_cast<IAuthenticatedService>(GetStorageService());
    if (!auth) return;
    auth->ResetAuthentication();
    S().signedIn = false;
    StoreAuthResult(0);
}

engine::Task<StorageBytes> CloudStorageService::FetchData() {
    auto service = GetStorageService();
    if (!service) return engine::Task<StorageBytes>::FromResult(std::nullopt);
    engine::TaskCompletionSource<StorageBytes> done;
    auto fetch = [service, done]() mutable {
        // Tested again because AuthenticateAsync also completes without a fault when the sign-in
        // is refused, is not supported or is already running.
        if (!S().signedIn) {
            done.SetResult(std::nullopt);
            return;
        }
        Started<StorageBytes>([&] {
            return service->FetchAsync();
        }).ContinueWith([done](const engine::Task<StorageBytes>& r) mutable {
            if (r.IsFaulted()) {
                engine::Log::Errorf("SSM: FetchDataError - {}", Describe(r.Exception()));
                done.SetException(r.Exception());
                return;
            }
            done.SetResult(r.IsSucceeded() ? r.Result() : std::nullopt);
        });
    };
    if (S().signedIn) {
        fetch();
    } else {
        AuthenticateAsync().ContinueWith([fetch, done](const engine::Task<>& a) mutable {
            if (a.IsFaulted()) {
                engine::Log::Errorf("SSM: FetchDataError - {}", Describe(a.Exception()));
                done.SetException(a.Exception());
                return;
            }
            fetch();
        });
    }
    return done.task();
}

engine::Task<bool> CloudStorageService::PushData(const std::vector<std::uint8_t>& bytes) {
    auto service = GetStorageService();
    if (!service || !S().signedIn) return engine::Task<bool>::FromResult(false);
    engine::TaskCompletionSource<bool> done;
    Started<bool>([&] {
        return service->PushAsync(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    }).ContinueWith([done](const engine::Task<bool>& r) mutable {
        if (r.IsFaulted()) {
            engine::Log::Errorf("SSM: PushDataError - {}", Describe(r.Exception()));
            done.SetException(r.Exception());
            return;
        }
        done.SetResult(r.IsSucceeded() && r.Result());
    });
    return done.task();
}

void CloudStorageService::Reset() {
    // The stored preference is kept; the state in memory and the listeners go.
    S() = State{};
    OnAuthenticateAsynced.Clear();
}

}  // namespace ashvale
