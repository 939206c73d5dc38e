#pragma once
// The runtime's bridge to native code: native classes are registered by name and created by
// name, and native code answers asynchronous work with text messages to named engine objects.
// A message is queued and delivered on a later frame, in the input phase, never inside the
// call that sent it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/native_object.h"
#include "engine/event.h"

namespace ashvale::engine {

// Receives messages by method name. Implemented by components: a message goes to every
// component of the active object of that name that implements it (and to plain receivers
// registered under the name). Returns false when it has no such method.
class IMessageReceiver {
  public:
    virtual ~IMessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view methodName, const std::string& text) = 0;
};

class NativeBridge {
  public:
    using Factory = std::function<NativeObjectPtr()>;

    // Registers (or replaces) the factory of a native class.
    static void RegisterClass(const std::string& className, Factory factory);
    static bool HasClass(std::string_view className);
    // Creates an object of a registered class; throws NativeException for an unknown class
    // (as a missing Java class would) or when the factory fails.
    static NativeObjectPtr Create(std::string_view className);

    // Registers a receiver under an object name; several may share a name and all get the
    // message. The registration ends when the returned connection is disconnected.
    static Connection AddReceiver(const std::string& objectName, IMessageReceiver* receiver);

    // Replaces the find-by-name used for names without a registered receiver (by default the
    // object model's find of an active object, then its receiving components).
    using ReceiverFinder = std::function<std::vector<IMessageReceiver*>(std::string_view)>;
    static void SetReceiverFinder(ReceiverFinder finder);

    // Queues a message for delivery on a later frame. Safe to call from any main-loop code,
    // including from a receiver during delivery (the message then waits for the next frame).
    static void SendMessage(std::string objectName, std::string methodName, std::string text);
    // Queues native work that answers on the main loop (a games-service callback), delivered
    // in order with the messages.
    static void RunOnMainThread(std::function<void()> work);
    static std::size_t PendingMessageCount();

    // Delivers the messages queued before this call; runs as the input-phase frame hook.
    // A message whose object or method is missing is logged and dropped; a receiver that
    // throws is logged and the other messages are still delivered.
    static void DeliverMessages();

    static void Reset();
};

// The device's unique identifier as the engine reports it (the platform layer sets the
// provider; empty until it does).
class DeviceIdentity {
  public:
    static void SetProvider(std::function<std::string()> provider);
    static std::string DeviceUniqueIdentifier();
};

}  // namespace ashvale::engine
