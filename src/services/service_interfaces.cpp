/*
 * Names product types and implements ServiceData as a linear list, which keeps insertion order and
 * compares keys exactly, case included.
 */
#include "services/service_interfaces.h"

namespace ashvale {

std::string ToString(ProductType t) {
    switch (t) {
        case ProductType::Unknown:
            return "Unknown";
        case ProductType::InAppProduct:
            return "InAppProduct";
        case ProductType::Subscription:
            return "Subscription";
    }
    // Reached by a number cast to the enum without a matching enumerator: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(t));
}

void ServiceData::Set(const std::string& key, ServiceValue value) {
    // Replacing in place keeps the key's original position in the sending order.
    for (auto& [k, v] : items_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    items_.emplace_back(key, std::move(value));
}

// The pointer leads into the vector, so a later Set that adds a key can invalidate it.
const ServiceValue* ServiceData::Find(std::string_view key) const {
    for (auto& [k, v] : items_)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace ashvale
