#include "services/device_code.h"

#include <openssl/sha.h>

#include "engine/bridge/native_bridge.h"

namespace ashvale {

DeviceCode DeviceCode::Create() {
    return FromIdentifier(engine::DeviceIdentity::DeviceUniqueIdentifier());
}

DeviceCode DeviceCode::FromIdentifier(const std::string& identifier) {
    // ASCII encoding: each character outside ASCII becomes one '?'.
    std::string ascii;
    ascii.reserve(identifier.size());
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const auto c = static_cast<unsigned char>(identifier[i]);
        if (c < 0x80) {
            ascii += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            ascii += '?';  // the lead byte of a UTF-8 sequence; its continuation bytes are skipped
        }
    }
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size(), digest);
    DeviceCode code;
    for (std::size_t i = 0; i < code.Value.size(); ++i) code.Value[i] = digest[i];
    return code;
}

std::string DeviceCode::ToString() const {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    for (auto b : Value) {
        text += hex[b >> 4];
        text += hex[b & 15];
    }
    return text;
}

}  // namespace ashvale
