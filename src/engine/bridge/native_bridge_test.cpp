/*
 * Checks calls by name on native objects, and then the bridge that creates such objects and
 * delivers queued messages. Most bridge tests register a recording receiver, queue something, and
 * look at the record before and after a delivery. Delivery is started by calling DeliverMessages
 * directly, except in one test that goes through the input-phase hook. Together they fix the
 * order, the one-delivery delay for answers, and what happens to failing or unknown targets.
 */
#include "engine/bridge/native_bridge.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log_base.h"

namespace ashvale::engine {
namespace {

// A native object whose bound methods cover the kinds of signature used below: text with a list,
// integers, mixed widths, an object as result, a method that throws, and one without arguments or
// result. The touched counter shows whether a call really reached its method.
class Echo : public NativeObject {
  public:
    Echo() : NativeObject("test.Echo") {
        Bind("concat", &Echo::Concat);
        Bind("twice", &Echo::Twice);
        Bind("widen", &Echo::Widen);
        Bind("list", &Echo::List);
        Bind("fail", &Echo::Fail);
        Bind("touch", &Echo::Touch);
    }
    int touched = 0;

  private:
    std::string Concat(std::string a, std::vector<std::string> rest) {
        for (auto& r : rest) a += r;
        return a;
    }
    std::int32_t Twice(std::int32_t v) { return v * 2; }
    double Widen(std::int64_t l, double d) { return static_cast<double>(l) + d; }
    NativeValue List() {
        // Holds a string and an integer side by side, since list elements need not share a type.
        return NativeObjectPtr(std::make_shared<NativeList>(
            std::vector<NativeValue>{std::string("a"), std::int32_t{2}}));
    }
    void Fail() { throw std::runtime_error("boom"); }
    void Touch() { ++touched; }
};

TEST(NativeObjectTest, CallsMethodsByNameWithTypedArguments) {
    Echo e;
    EXPECT_EQ(std::get<std::string>(
                  e.Call("concat", {std::string("a"), std::vector<std::string>{"b", "c"}})),
              "abc");
    EXPECT_EQ(std::get<std::int32_t>(e.Call("twice", {std::int32_t{21}})), 42);
    // An int widens to a long and a float to a double, as native code would accept them.
    EXPECT_DOUBLE_EQ(std::get<double>(e.Call("widen", {std::int32_t{1}, 0.5f})), 1.5);
    // A void method still yields a value, the empty alternative of the variant.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(e.Call("touch")));
    EXPECT_EQ(e.touched, 1);

    auto list = std::get<NativeObjectPtr>(e.Call("list"));
    EXPECT_EQ(std::get<std::int32_t>(list->Call("size")), 2);
    EXPECT_EQ(std::get<std::string>(list->Call("get", {std::int32_t{0}})), "a");
    // The list has two elements, so index 2 is the first one past the end.
    EXPECT_THROW(list->Call("get", {std::int32_t{2}}), NativeException);
}

TEST(NativeObjectTest, RejectsWhatATypedBridgeRejects) {
    Echo e;
    struct Case {
        const char* what;
        std::string method;
        std::vector<NativeValue> args;
    };
    // Apart from the last case, these calls must fail on the name, the argument count or the
    // argument types. The integer given to "touch" is surplus, and the int64 value 1 is refused
    // although it would fit, because the type decides and not the value. In the last case the
    // method does run, and its runtime_error must come out as NativeException.
    const Case cases[] = {
        {"unknown method", "nope", {}},
        {"too few arguments", "twice", {}},
        {"too many arguments", "touch", {std::int32_t{1}}},
        {"text for an int", "twice", {std::string("1")}},
        {"bool for an int", "twice", {true}},
        {"long narrowed to int", "twice", {std::int64_t{1}}},
        {"method throws", "fail", {}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(e.Call(c.method, c.args), NativeException) << c.what;
    }
    // The call with a surplus argument was refused before the method ran.
    EXPECT_EQ(e.touched, 0);
}

// Keeps each message it accepts, in order. The name "Unknown" stands for a method it does not
// have: it returns false and records nothing. The callback runs after the message is stored, so it
// can count the current one.
struct Recorder : IMessageReceiver {
    std::vector<std::pair<std::string, std::string>> got;
    std::function<void()> onMessage;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method == "Unknown") return false;
        got.emplace_back(std::string(method), text);
        if (onMessage) onMessage();
        return true;
    }
};

TEST(NativeBridgeTest, CreatesRegisteredClassesByName) {
    NativeBridge::RegisterClass("test.Echo", [] { return std::make_shared<Echo>(); });
    auto obj = NativeBridge::Create("test.Echo");
    EXPECT_EQ(obj->ClassName(), "test.Echo");
    EXPECT_THROW(NativeBridge::Create("test.Missing"), NativeException);
    NativeBridge::RegisterClass("test.Broken",
                                []() -> NativeObjectPtr { throw std::runtime_error("x"); });
    // The factory's own runtime_error does not get through; callers see the same exception type as
    // for an unknown class.
    EXPECT_THROW(NativeBridge::Create("test.Broken"), NativeException);
}

TEST(NativeBridgeTest, MessagesArriveOnALaterFrameInOrder) {
    Recorder r;
    auto c = NativeBridge::AddReceiver("Cb_1", &r);
    NativeBridge::SendMessage("Cb_1", "OnA", "1");
    NativeBridge::SendMessage("Cb_1", "OnB", "2");
    EXPECT_TRUE(r.got.empty()) << "never delivered inside the call";
    // Runs the frame phase instead of calling DeliverMessages, which proves that sending installed
    // the hook.
    FrameHooks::Run(FramePhase::Input);
    ASSERT_EQ(r.got.size(), 2u);
    EXPECT_EQ(r.got[0], (std::pair<std::string, std::string>{"OnA", "1"}));
    EXPECT_EQ(r.got[1], (std::pair<std::string, std::string>{"OnB", "2"}));
}

TEST(NativeBridgeTest, AnswersSentDuringDeliveryWaitForTheNextFrame) {
    Recorder r;
    auto c = NativeBridge::AddReceiver("Cb", &r);
    r.onMessage = [&] {
        // Answers only the first message; without the check each delivery would queue another
        // answer.
        if (r.got.size() == 1) NativeBridge::SendMessage("Cb", "OnSecond", "");
    };
    NativeBridge::SendMessage("Cb", "OnFirst", "");
    NativeBridge::DeliverMessages();
    // The answer is already queued here, but it belongs to the next delivery.
    EXPECT_EQ(r.got.size(), 1u);
    NativeBridge::DeliverMessages();
    EXPECT_EQ(r.got.size(), 2u);
}

TEST(NativeBridgeTest, UnknownTargetsAndFailingReceiversAreLoggedNotThrown) {
    Recorder ok;
    auto c1 = NativeBridge::AddReceiver("Ok", &ok);
    struct Thrower : IMessageReceiver {
        bool ReceiveMessage(std::string_view, const std::string&) override {
            throw std::runtime_error("bad text");
        }
    } thrower;
    auto c2 = NativeBridge::AddReceiver("Thrower", &thrower);
    std::vector<std::string> logged;
    Log::AddListener([&](const LogLine& l) { logged.push_back(l.message); });

    // One message for each outcome: no such object, a receiver that throws, a method the receiver
    // does not know, and a normal delivery. The good one comes last, so it arrives only if the
    // three before it did not stop the loop.
    NativeBridge::SendMessage("Nobody", "OnX", "");
    NativeBridge::SendMessage("Thrower", "OnX", "");
    NativeBridge::SendMessage("Ok", "Unknown", "");
    NativeBridge::SendMessage("Ok", "OnY", "t");
    EXPECT_NO_THROW(NativeBridge::DeliverMessages());
    EXPECT_EQ(ok.got.size(), 1u);
    // One line for each of the three failures. The throwing receiver counts once, as its failure
    // is not also reported as a missing method.
    EXPECT_EQ(logged.size(), 3u);
}

TEST(NativeBridgeTest, DisconnectedReceiverGetsNothingAndFinderServesOtherNames) {
    Recorder gone, found;
    auto c = NativeBridge::AddReceiver("Gone", &gone);
    // Once disconnected, the name counts as having no receiver, so its message goes on to the
    // finder below, which knows only "Scene".
    c.Disconnect();
    NativeBridge::SetReceiverFinder([&](std::string_view name) {
        return name == "Scene" ? std::vector<IMessageReceiver*>{&found}
                               : std::vector<IMessageReceiver*>{};
    });
    NativeBridge::SendMessage("Gone", "OnX", "");
    NativeBridge::SendMessage("Scene", "OnX", "s");
    NativeBridge::DeliverMessages();
    EXPECT_TRUE(gone.got.empty());
    EXPECT_EQ(found.got.size(), 1u);
}

// Takes messages through the interface alone. No test registers it, so it can be reached only by
// the search for an active object's components.
struct ReceiverComponent : Component, IMessageReceiver {
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        got.push_back(std::string(method) + ":" + text);
        return true;
    }
};

TEST(NativeBridgeTest, MessagesReachTheComponentsOfTheActiveObjectOfThatName) {
    auto* obj = GameObject::Create("Callback_42");
    auto* a = obj->AddComponent<ReceiverComponent>();
    auto* b = obj->AddComponent<ReceiverComponent>();
    NativeBridge::SendMessage("Callback_42", "OnReady", "7");
    // Neither a receiver nor a finder is set up in this test; the object's name is the only link
    // to the two components, and both must get the message.
    NativeBridge::DeliverMessages();
    EXPECT_EQ(a->got, std::vector<std::string>{"OnReady:7"});
    EXPECT_EQ(b->got, std::vector<std::string>{"OnReady:7"});

    obj->SetActive(false);
    NativeBridge::SendMessage("Callback_42", "OnReady", "8");
    NativeBridge::DeliverMessages();
    // The second message found no target and was dropped, so the count stays at the one from
    // before.
    EXPECT_EQ(a->got.size(), 1u) << "an inactive object is not found";
}

TEST(NativeBridgeTest, MainThreadWorkRunsInOrderWithMessages) {
    Recorder r;
    auto c = NativeBridge::AddReceiver("Cb", &r);
    std::vector<std::string> order;
    r.onMessage = [&] { order.push_back("message"); };
    NativeBridge::RunOnMainThread([&] { order.push_back("work"); });
    NativeBridge::SendMessage("Cb", "OnX", "");
    EXPECT_TRUE(order.empty());
    NativeBridge::DeliverMessages();
    // Work queued ahead of a message also runs ahead of it, within the same delivery.
    EXPECT_EQ(order, (std::vector<std::string>{"work", "message"}));
}

}  // namespace
}  // namespace ashvale::engine
