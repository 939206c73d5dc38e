// Messages the native SDKs send back through the bridge: the first line names the method,
// the rest is the message text. The billing and ad callbacks receive them.
#include "engine/bridge/native_bridge.h"
#include "engine/core/game_object.h"
#include "fuzz_support.h"
#include "services/quillmarsh_ad_service.h"
#include "services/quillmarsh_billing_service.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const bool made = [] {
        auto* obj = engine::GameObject::Create("BridgeFuzzReceiver");
        engine::DontDestroyOnLoad(obj);
        obj->AddComponent<QuillmarshBillingService::QuillmarshBillingCallback>();
        obj->AddComponent<QuillmarshAdService::QuillmarshAdCallback>();
        return true;
    }();
    (void)made;
    const auto [method, text] = fuzz::SplitFirstLine(fuzz::Text(data, size));
    engine::NativeBridge::SendMessage("BridgeFuzzReceiver", std::string(method), std::string(text));
    engine::NativeBridge::DeliverMessages();
    return 0;
}
