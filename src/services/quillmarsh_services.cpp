/*
 * Turns loosely typed values into text and forwards analytics and bootstrap requests to native
 * objects by method name. An event travels in three steps: every value goes out with appendData,
 * trackEvent then names the event, and clearData empties what was stored, so that nothing leaks
 * into the next event. That order matters, because the values are held outside this class between
 * the calls.
 */
#include "services/quillmarsh_services.h"

#include <cstdint>

#include "services/invariant_text.h"
#include "services/quillmarsh_integration.h"

namespace ashvale {

std::string GetValueString(const ServiceValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            // Widening makes the float's own error visible, 0.99f becoming about 0.99000001;
            // rounding to 5 places removes it again and gives "0.99".
            return InvariantText(RoundHalfEven(static_cast<double>(v), 5));
        }
        std::string operator()(double v) const { return InvariantText(RoundHalfEven(v, 5)); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

std::string DefaultText(const ServiceValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        // Passed on as a float, not widened, so 0.1f reads "0.1".
        std::string operator()(float v) const { return InvariantText(v); }
        std::string operator()(double v) const { return InvariantText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

// Changes ASCII letters only and ignores the locale; bytes of multi-byte characters stay as they
// are.
std::string ToLowerInvariant(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

QuillmarshAnalyticService::QuillmarshAnalyticService()
    : AndroidNativeObject(QuillmarshIntegration::AnalyticServiceName) {}

std::string QuillmarshAnalyticService::Name() const {
    return QuillmarshIntegration::AnalyticServiceName;
}

void QuillmarshAnalyticService::Initialize() {
    // The flag is set only after the native call returns, so an initialize that throws can be
    // tried again.
    if (_initialized) return;
    Call("initialize");
    _initialized = true;
}

void QuillmarshAnalyticService::TrackEvent(const std::string& name, const ServiceData* eventData) {
    try {
        if (eventData && !eventData->Empty()) {
            // Keys that differ only in case are separate entries in ServiceData, yet arrive under
            // the same name: "Level" and "level" are both appended as "level".
            for (const auto& [key, value] : *eventData)
                Call("appendData", ToLowerInvariant(key), GetValueString(value));
        }
        Call("trackEvent", name);
    } catch (...) {
        // The first failure is the one the caller hears of; a failing clear adds nothing.
        try {
            Call("clearData");
        } catch (const engine::NativeException&) {
        }
        throw;
    }
    // Stands outside the try block, so a failure of this clear reaches the caller without a second
    // attempt.
    Call("clearData");
}

QuillmarshServiceBootstrapper::QuillmarshServiceBootstrapper()
    : AndroidNativeObject(QuillmarshIntegration::BootstrapperName) {}

std::string QuillmarshServiceBootstrapper::Name() const {
    return QuillmarshIntegration::BootstrapperName;
}

bool QuillmarshServiceBootstrapper::InitializeServices() {
    return Call<bool>("initializeServices");
}

}  // namespace ashvale
