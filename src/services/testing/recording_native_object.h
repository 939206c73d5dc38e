/*
 * Stands in for a native SDK object by logging calls and replaying scripted answers. Each accepted
 * method is bound to a handler that first appends to the shared call log and then looks up its
 * answer by method name. Because the lookup happens at call time, a test may script or replace an
 * answer after the object is registered, and the log can be read back at any point.
 */
#pragma once
// A native object for tests: records every call with its arguments and answers with what the
// test scripted (null by default). Register it under an SDK class name to stand in for it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/native_bridge.h"

namespace ashvale::testing {

// One logged call with its own copy of the arguments. Text throws when the index is past the end
// or the argument is not a string, so a wrong expectation fails loudly.
struct NativeCall {
    std::string method;
    std::vector<engine::NativeValue> args;
    std::string Text(std::size_t i) const { return std::get<std::string>(args.at(i)); }
};

class RecordingNativeObject : public engine::NativeObject {
  public:
    using Answer = std::function<engine::NativeValue(const std::vector<engine::NativeValue>&)>;

    RecordingNativeObject(std::string className, const std::vector<std::string>& methods)
        : NativeObject(std::move(className)) {
        for (const auto& m : methods) Accept(m);
    }

    void Accept(const std::string& method) {
        // The handler captures this, so the object must stay at its address while the binding can
        // be called; RegisterRecording holds it in a shared_ptr.
        BindRaw(method, [this, method](std::span<const engine::NativeValue> args) {
            // Logged before the answer runs, so a call scripted to throw still appears in the log.
            calls.push_back({method, {args.begin(), args.end()}});
            auto it = answers.find(method);
            if (it == answers.end()) return engine::NativeValue{};
            return it->second({args.begin(), args.end()});
        });
    }
    // Setting a second answer for the same method replaces the first.
    void Answer_(const std::string& method, Answer a) { answers[method] = std::move(a); }
    void Returns(const std::string& method, engine::NativeValue v) {
        answers[method] = [v](const auto&) { return v; };
    }
    void Throws(const std::string& method, std::string what) {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which does not fit Answer.
        answers[method] = [what](const auto&) -> engine::NativeValue {
            throw engine::NativeException(what);
        };
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> m;
        for (auto& c : calls) m.push_back(c.method);
        return m;
    }
    // The pointers lead into the calls vector and may dangle once another call is logged, so use
    // them before the code under test runs again.
    std::vector<const NativeCall*> CallsOf(const std::string& method) const {
        std::vector<const NativeCall*> out;
        for (auto& c : calls)
            if (c.method == method) out.push_back(&c);
        return out;
    }

    std::vector<NativeCall> calls;
    std::map<std::string, Answer> answers;
};

// Registers a recording object under `className` and returns it (every Create gives it).
inline std::shared_ptr<RecordingNativeObject> RegisterRecording(
    const std::string& className, const std::vector<std::string>& methods) {
    auto obj = std::make_shared<RecordingNativeObject>(className, methods);
    // The factory keeps a shared_ptr to the object, so it lives as long as the registration, even
    // if the test drops its own.
    engine::NativeBridge::RegisterClass(className, [obj] { return obj; });
    return obj;
}

inline std::shared_ptr<engine::NativeList> List(std::vector<engine::NativeValue> items) {
    return std::make_shared<engine::NativeList>(std::move(items));
}

}  // namespace ashvale::testing
