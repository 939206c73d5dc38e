/*
 * Turns lifecycle calls into lines of a trace that several probes can share, so a test can compare
 * the order of calls across components. Hooks set by the test run inside the callbacks and can act
 * on the probe.
 */
#pragma once
// A component that records its lifecycle calls, for the runtime's tests.
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace ashvale::engine::testing {

using Trace = std::vector<std::string>;

class Probe : public Component {
  public:
    Probe() = default;
    explicit Probe(Trace* t, std::string tag = {}) : trace(t), label(std::move(tag)) {}

    // Not owned; it must outlive the probe, since OnDestroy still writes to it. Null records
    // nothing, but hooks still run.
    Trace* trace = nullptr;
    std::string label;
    // When false, the three update calls stay out of the trace, while their counters and
    // `onUpdate` go on working.
    bool recordUpdates = true;
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

  protected:
    void Awake() override { Hit("Awake", onAwake); }
    void OnEnable() override { Hit("OnEnable", onEnable); }
    void Start() override { Hit("Start", onStart); }
    void Update() override {
        ++updates;
        if (recordUpdates)
            Hit("Update", onUpdate);
        else if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordUpdates) Hit("FixedUpdate", nullptr);
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (recordUpdates) Hit("LateUpdate", nullptr);
    }
    void OnDisable() override { Hit("OnDisable", onDisable); }
    void OnDestroy() override { Hit("OnDestroy", onDestroy); }
    void OnApplicationPause(bool p) override { Hit(p ? "Pause" : "Resume", nullptr); }
    void OnApplicationFocus(bool f) override { Hit(f ? "Focus" : "Blur", nullptr); }
    void OnApplicationQuit() override { Hit("Quit", nullptr); }

  private:
    // Records before running the hook, so calls the hook triggers appear after this one. Label "a"
    // gives "a:Awake".
    void Hit(const char* what, const std::function<void(Probe&)>& fn) {
        if (trace) trace->push_back(label.empty() ? what : label + ":" + what);
        if (fn) fn(*this);
    }
};

}  // namespace ashvale::engine::testing
