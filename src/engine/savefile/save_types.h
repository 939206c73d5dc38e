/*
 * Turns C++ values into JSON for saving and back, choosing the conversion at compile time through
 * the SaveType specialisations. Containers build their names and values by calling the SaveType of
 * their elements, so nesting needs no extra code. Record members take another route: the macro's
 * to_json and from_json hand them to the nlohmann library's own conversion, and the OrderedSet
 * functions and the DateTime serializer add the types it does not know. Decoders throw
 * SaveFormatError for a value of the wrong shape.
 */
#pragma once
// How each value type is stored: a type name written beside the value, and the conversion
// to and from JSON. A plain record becomes storable by declaring its fields with
// ASHVALE_SAVE_RECORD inside the struct:
//
//   struct ShopItem {
//       bool isUpgrading = false;
//       int Level = 0;
//       ASHVALE_SAVE_RECORD(ShopItem, "ShopItem", isUpgrading, Level)
//   };
//
// Reading a record fills only the members present in the stored value, so LoadInto keeps
// the other members of the object it fills.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/savefile/ordered_set.h"
#include "engine/savefile/save_errors.h"
#include "engine/time/datetime.h"

namespace ashvale::engine {

using SaveJson = nlohmann::ordered_json;

template <typename J, typename T>
void to_json(J& j, const OrderedSet<T>& s) {
    // Assigning an array first makes an empty set come out as [] and not as null.
    j = J::array();
    for (const auto& i : s) j.push_back(i);
}
template <typename J, typename T>
void from_json(const J& j, OrderedSet<T>& s) {
    // The set may already hold defaults; clearing it makes the result the stored items and not a
    // union of both.
    s.Clear();
    for (const auto& i : j) s.Add(i.template get<T>());
}

// The key is the member's name as spelled in the source, so renaming a member changes the format:
// values saved under the old name are no longer found.
#define ASHVALE_SAVE_FIELD_TO(f) j[#f] = t.f;
#define ASHVALE_SAVE_FIELD_FROM(f) \
    if (auto it = j.find(#f); it != j.end()) it->get_to(t.f);
// The functions are hidden friends, found by argument-dependent lookup when the library or
// SaveType converts a record. Keys that match no listed member are ignored on reading.
#define ASHVALE_SAVE_RECORD(Type, TypeName, ...)                                                 \
    static constexpr const char* kSaveType = TypeName;                                           \
    template <typename J>                                                                        \
    friend void to_json(J& j, const Type& t) {                                                   \
        j = J::object();                                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ASHVALE_SAVE_FIELD_TO, __VA_ARGS__))            \
    }                                                                                            \
    template <typename J>                                                                        \
    friend void from_json(const J& j, Type& t) {                                                 \
        if (!j.is_object()) throw ::ashvale::engine::SaveFormatError(#Type " is not an object"); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ASHVALE_SAVE_FIELD_FROM, __VA_ARGS__))          \
    }

template <typename T>
concept SaveRecordType = requires {
    { T::kSaveType } -> std::convertible_to<const char*>;
};

template <typename T, typename Enable = void>
struct SaveType;  // not defined: the type cannot be stored

template <>
struct SaveType<bool> {
    static std::string Name() { return "bool"; }
    static SaveJson Encode(bool v) { return v; }
    static bool Decode(const SaveJson& j) {
        if (!j.is_boolean()) throw SaveFormatError("value is not a bool");
        return j.get<bool>();
    }
};

template <>
struct SaveType<std::int32_t> {
    static std::string Name() { return "int"; }
    static SaveJson Encode(std::int32_t v) { return v; }
    static std::int32_t Decode(const SaveJson& j) {
        // is_number_integer is also true for unsigned numbers, so these must be tested first: read
        // as int64, 18446744073709551615 would become -1 and pass the range check. 3000000000
        // fails the limit and reaches the throw, as do 5.0 and true.
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(v);
        } else if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
        }
        throw SaveFormatError("value is not a 32-bit integer");
    }
};

template <>
struct SaveType<float> {
    static std::string Name() { return "float"; }
    // A double holds any float exactly, so the cast in Decode gives back the same value: 0.1f is
    // stored as about 0.10000000149 and returns as 0.1f.
    static SaveJson Encode(float v) { return static_cast<double>(v); }
    static float Decode(const SaveJson& j) {
        if (!j.is_number()) throw SaveFormatError("value is not a number");
        double d = j.get<double>();
        // Tested on the double because casting one beyond the float range is undefined; 1e39 stops
        // here.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            throw SaveFormatError("value is not a finite float");
        return static_cast<float>(d);
    }
};

template <>
struct SaveType<std::string> {
    static std::string Name() { return "string"; }
    static SaveJson Encode(const std::string& v) { return v; }
    static std::string Decode(const SaveJson& j) {
        if (!j.is_string()) throw SaveFormatError("value is not a string");
        return j.get<std::string>();
    }
};

// Date-times are stored as their ticks, so they come back to the tick.
template <>
struct SaveType<DateTime> {
    static std::string Name() { return "DateTime"; }
    static SaveJson Encode(DateTime v) { return v.Ticks(); }
    static DateTime Decode(const SaveJson& j) {
        if (!j.is_number_integer()) throw SaveFormatError("value is not a date-time");
        try {
            return DateTime(j.get<std::int64_t>());
        } catch (const std::out_of_range&) {
            throw SaveFormatError("date-time out of range");
        }
    }
};

template <typename T>
struct SaveType<std::vector<T>> {
    // Names nest with the types: a vector of maps from string to int is
    // "List<Dictionary<string,int>>". The name is written with the value, so its exact spelling is
    // part of the format.
    static std::string Name() { return "List<" + SaveType<T>::Name() + ">"; }
    static SaveJson Encode(const std::vector<T>& v) {
        SaveJson j = SaveJson::array();
        for (const auto& i : v) j.push_back(SaveType<T>::Encode(i));
        return j;
    }
    static std::vector<T> Decode(const SaveJson& j) {
        if (!j.is_array()) throw SaveFormatError("value is not a list");
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& i : j) out.push_back(SaveType<T>::Decode(i));
        return out;
    }
};

template <typename T>
struct SaveType<OrderedSet<T>> {
    static std::string Name() { return "HashSet<" + SaveType<T>::Name() + ">"; }
    static SaveJson Encode(const OrderedSet<T>& v) {
        SaveJson j = SaveJson::array();
        for (const auto& i : v) j.push_back(SaveType<T>::Encode(i));
        return j;
    }
    static OrderedSet<T> Decode(const SaveJson& j) {
        if (!j.is_array()) throw SaveFormatError("value is not a set");
        OrderedSet<T> out;
        for (const auto& i : j) out.Add(SaveType<T>::Decode(i));
        return out;
    }
};

// Dictionaries are stored as a list of [key, value] pairs so that any key type fits.
template <typename K, typename V>
struct SaveType<std::map<K, V>> {
    static std::string Name() {
        return "Dictionary<" + SaveType<K>::Name() + "," + SaveType<V>::Name() + ">";
    }
    static SaveJson Encode(const std::map<K, V>& m) {
        SaveJson j = SaveJson::array();
        // array() is spelled out because the library turns a brace list into an object when all
        // its elements are two-item arrays starting with a string, which a key and a value could
        // both be. A map of a to 1 and b to 2 is stored as [["a",1],["b",2]].
        for (const auto& [k, v] : m)
            j.push_back(SaveJson::array({SaveType<K>::Encode(k), SaveType<V>::Encode(v)}));
        return j;
    }
    static std::map<K, V> Decode(const SaveJson& j) {
        if (!j.is_array()) throw SaveFormatError("value is not a dictionary");
        std::map<K, V> out;
        for (const auto& p : j) {
            // The size is checked before p[0] and p[1] are read, as indexing a const array past
            // its end is undefined.
            if (!p.is_array() || p.size() != 2) throw SaveFormatError("bad dictionary entry");
            // When a key occurs twice the later entry wins: [["a",1],["a",2]] gives a = 2.
            out.insert_or_assign(SaveType<K>::Decode(p[0]), SaveType<V>::Decode(p[1]));
        }
        return out;
    }
};

template <SaveRecordType T>
struct SaveType<T> {
    static std::string Name() { return T::kSaveType; }
    static SaveJson Encode(const T& v) {
        SaveJson j;
        to_json(j, v);
        return j;
    }
    // Members are read in the order the macro lists them, so a throw part-way leaves the earlier
    // ones overwritten in out. With isUpgrading listed before Level,
    // {"isUpgrading":true,"Level":"x"} sets isUpgrading and then throws.
    static void DecodeInto(const SaveJson& j, T& out) {
        try {
            from_json(j, out);
        } catch (const nlohmann::json::exception& e) {
            throw SaveFormatError(std::string("bad ") + T::kSaveType + " record: " + e.what());
        }
    }
    static T Decode(const SaveJson& j) {
        // Members absent from the stored object keep the defaults of a fresh T: {"Level":3} leaves
        // isUpgrading false.
        T out{};
        DecodeInto(j, out);
        return out;
    }
};

}  // namespace ashvale::engine

// Date-time members of records are stored as ticks too.
namespace nlohmann {
template <>
struct adl_serializer<ashvale::engine::DateTime> {
    template <typename J>
    static void to_json(J& j, const ashvale::engine::DateTime& d) {
        j = d.Ticks();
    }
    template <typename J>
    static void from_json(const J& j, ashvale::engine::DateTime& d) {
        if (!j.is_number_integer()) throw ashvale::engine::SaveFormatError("not a date-time");
        // std::out_of_range is not a library exception, so DecodeInto would let it through
        // untranslated.
        try {
            d = ashvale::engine::DateTime(j.template get<std::int64_t>());
        } catch (const std::out_of_range&) {
            throw ashvale::engine::SaveFormatError("date-time out of range");
        }
    }
};
}  // namespace nlohmann
