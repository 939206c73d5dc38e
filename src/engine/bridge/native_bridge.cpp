/*
 * Maps class names to factories for native objects and carries queued messages and work to the
 * main loop. SendMessage and RunOnMainThread append to a single queue and make sure an input-phase
 * hook exists; that hook calls DeliverMessages, which runs work items and routes messages by
 * object name. Registered receivers are tried first, and a lookup by name serves only names that
 * have none connected. All of it, the device identifier provider included, sits in one state
 * object that Reset replaces.
 */
#include "engine/bridge/native_bridge.h"

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {

// Does not own the receiver, so the registration must be disconnected before the receiver is
// destroyed.
struct ReceiverEntry : detail::ListenerBase {
    std::string objectName;
    IMessageReceiver* receiver = nullptr;
};

// Either a text message or a piece of work: when work is set, the three strings are empty and
// delivery ignores them.
struct Message {
    std::string objectName;
    std::string methodName;
    std::string text;
    std::function<void()> work;
};

struct BridgeState {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, NativeBridge::Factory, std::less<>> classes;
    std::vector<std::shared_ptr<ReceiverEntry>> receivers;
    NativeBridge::ReceiverFinder finder;
    std::deque<Message> queue;
    Connection hook;
    std::function<std::string()> deviceIdProvider;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

const StaticReset bridgeReset{"NativeBridge", [] { NativeBridge::Reset(); }};

// The components of the active object of that name that take messages.
std::vector<IMessageReceiver*> FindReceivers(std::string_view objectName) {
    // An empty name or one with a slash matches nothing, and the object search is not even asked.
    if (objectName.empty() || objectName.find('/') != std::string_view::npos) return {};
    auto* obj = GameObject::Find(objectName);
    return obj ? obj->GetComponents<IMessageReceiver>() : std::vector<IMessageReceiver*>{};
}

void EnsureHook() {
    auto& s = State();
    // Called on every queued item, so this check keeps a single hook, which would otherwise be
    // added again for each message.
    if (s.hook.Connected()) return;
    s.hook = FrameHooks::Add(FramePhase::Input, HookPriority::kPlatformMessages,
                             [] { NativeBridge::DeliverMessages(); });
}

}  // namespace

void NativeBridge::RegisterClass(const std::string& className, Factory factory) {
    if (className.empty() || !factory)
        throw std::invalid_argument("NativeBridge::RegisterClass: empty class name or factory");
    State().classes[className] = std::move(factory);
}

bool NativeBridge::HasClass(std::string_view className) {
    return State().classes.find(className) != State().classes.end();
}

NativeObjectPtr NativeBridge::Create(std::string_view className) {
    auto& classes = State().classes;
    auto it = classes.find(className);
    if (it == classes.end())
        throw NativeException("ClassNotFoundException: " + std::string(className));
    // A factory may fail by throwing a standard exception or by returning null; both reach the
    // caller as NativeException, so a returned object is never null.
    NativeObjectPtr obj;
    try {
        obj = it->second();
    } catch (const std::exception& e) {
        throw NativeException("cannot create " + std::string(className) + ": " + e.what());
    }
    if (!obj) throw NativeException("cannot create " + std::string(className));
    return obj;
}

Connection NativeBridge::AddReceiver(const std::string& objectName, IMessageReceiver* receiver) {
    if (objectName.empty() || receiver == nullptr)
        throw std::invalid_argument("NativeBridge::AddReceiver: empty name or receiver");
    auto entry = std::make_shared<ReceiverEntry>();
    entry->objectName = objectName;
    entry->receiver = receiver;
    auto& list = State().receivers;
    // Disconnected entries stay in the list, skipped by delivery, until the next registration
    // clears them out here.
    std::erase_if(list, [](const auto& e) { return !e->connected; });
    list.push_back(entry);
    return Connection(entry);
}

void NativeBridge::SetReceiverFinder(ReceiverFinder finder) {
    State().finder = std::move(finder);
}

void NativeBridge::SendMessage(std::string objectName, std::string methodName, std::string text) {
    State().queue.push_back({std::move(objectName), std::move(methodName), std::move(text)});
    EnsureHook();
}

void NativeBridge::RunOnMainThread(std::function<void()> work) {
    if (!work) throw std::invalid_argument("NativeBridge::RunOnMainThread: empty work");
    // Shares the queue with the messages, which is what keeps work and messages in the order they
    // were sent.
    State().queue.push_back({{}, {}, {}, std::move(work)});
    EnsureHook();
}

std::size_t NativeBridge::PendingMessageCount() {
    return State().queue.size();
}

void NativeBridge::DeliverMessages() {
    auto& s = State();
    // Only what was queued before this frame's delivery; answers sent by receivers wait.
    std::deque<Message> batch;
    // Leaves the shared queue empty before any receiver runs. A receiver that answers at once
    // appends there and not to the batch being walked, so two receivers answering each other
    // cannot keep this loop going forever.
    batch.swap(s.queue);
    for (auto& m : batch) {
        if (m.work) {
            try {
                m.work();
            } catch (const std::exception& e) {
                Log::Errorf("[NativeBridge](DeliverMessages) main-thread work failed: {}",
                            e.what());
            }
            continue;
        }
        // Copies the matching entries first, because a receiver may call AddReceiver while it
        // handles the message, and that changes the list. The shared pointers keep the entries
        // alive even if they are erased from it.
        std::vector<std::shared_ptr<ReceiverEntry>> targets;
        for (auto& e : s.receivers)
            if (e->connected && e->objectName == m.objectName) targets.push_back(e);
        std::vector<IMessageReceiver*> found;
        // One connected entry under the name is enough to skip this lookup. A finder that was set
        // replaces the default search completely, even when it returns nothing.
        if (targets.empty())
            found = s.finder ? s.finder(m.objectName) : FindReceivers(m.objectName);
        if (targets.empty() && found.empty()) {
            Log::Warningf("[NativeBridge](DeliverMessages) no object named \"{}\" for {}",
                          m.objectName, m.methodName);
            continue;
        }
        bool handled = false;
        auto deliver = [&](IMessageReceiver* r) {
            try {
                // The call stands on the left of the "or" so that it is made even when an earlier
                // receiver has already handled the message.
                handled = r->ReceiveMessage(m.methodName, m.text) || handled;
            } catch (const std::exception& e) {
                // A receiver that throws did have the method, so this prevents a second,
                // misleading log line about a missing one.
                handled = true;
                Log::Errorf("[NativeBridge](DeliverMessages) {}.{} failed: {}", m.objectName,
                            m.methodName, e.what());
            }
        };
        // Checked again because an earlier receiver of this same message may have disconnected
        // this one.
        for (auto& e : targets)
            if (e->connected) deliver(e->receiver);
        for (auto* r : found) deliver(r);
        // With several receivers it is enough that one knows the method; the warning appears only
        // if all of them returned false.
        if (!handled)
            Log::Warningf("[NativeBridge](DeliverMessages) \"{}\" has no method {}", m.objectName,
                          m.methodName);
    }
}

void NativeBridge::Reset() {
    auto& s = State();
    // The hook goes before the state is replaced; the next queued item then finds none connected
    // and adds a new one.
    s.hook.Disconnect();
    // Connections held elsewhere may share these entries, so they are marked as ended and not just
    // dropped from the list.
    for (auto& e : s.receivers) e->connected = false;
    s = BridgeState{};
}

// The provider lives in the bridge's state, so NativeBridge::Reset clears it too.
void DeviceIdentity::SetProvider(std::function<std::string()> provider) {
    State().deviceIdProvider = std::move(provider);
}

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    auto& p = State().deviceIdProvider;
    // Asks the provider on each call and caches nothing.
    return p ? p() : std::string();
}

}  // namespace ashvale::engine
