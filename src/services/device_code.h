#pragma once
// A short, stable code for this device: the first 7 bytes of the SHA-256 digest of the
// device's unique identifier. Shown in the settings panel and sent as the buyer's id.
#include <array>
#include <cstdint>
#include <string>

namespace ashvale {

struct DeviceCode {
    std::array<std::uint8_t, 7> Value{};

    static DeviceCode Create();
    // The code for an identifier text (non-ASCII characters count as "?").
    static DeviceCode FromIdentifier(const std::string& identifier);
    // 14 upper-case hexadecimal digits, one pair per byte in order.
    std::string ToString() const;

    bool operator==(const DeviceCode&) const = default;
};

}  // namespace ashvale
