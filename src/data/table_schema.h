#pragma once
// Column descriptions of the table records. Each record type lists its columns once
// (see records.h); the same list yields the fields, the properties and the schema below,
// so the header check, the cell parsing and the tests all come from one place.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ashvale {

using TextList = std::vector<std::string>;
using Int32List = std::vector<std::int32_t>;

enum class ColumnKind { Text, Int32, Int16, Float, Bool, TextList, Int32List, Enum };

std::string_view ColumnKindName(ColumnKind kind);

// Names of an enumeration's values, as written in the tables. Specialised beside each
// enumeration; `keepsUnknownNumbers` keeps a number outside the enumeration as it stands.
template <typename E>
struct EnumTraits;

template <typename E>
concept TableEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::names;
};

// The name of an enumeration value, or empty when the value is outside the enumeration.
template <TableEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [name, v] : EnumTraits<E>::names) {
        if (v == value) return name;
    }
    return {};
}

namespace cells {
// Each parser reads one cell (already unquoted) into `out`; on failure it leaves `out`
// unspecified and returns the reason. An empty cell never reaches a parser: it keeps the
// record's default.
std::string ParseText(std::string_view cell, std::string& out);
std::string ParseInt32(std::string_view cell, std::int32_t& out);
std::string ParseInt16(std::string_view cell, std::int16_t& out);
std::string ParseFloat(std::string_view cell, float& out);
std::string ParseBool(std::string_view cell, bool& out);
std::string ParseTextList(std::string_view cell, TextList& out);
std::string ParseInt32List(std::string_view cell, Int32List& out);

template <TableEnum E>
std::string ParseEnum(std::string_view cell, E& out) {
    for (const auto& [name, v] : EnumTraits<E>::names) {
        if (name == cell) {
            out = v;
            return {};
        }
    }
    std::int32_t number = 0;
    if (!ParseInt32(cell, number).empty()) {
        return "unknown name '" + std::string(cell) + "' for " +
               std::string(EnumTraits<E>::typeName);
    }
    const auto value = static_cast<E>(number);
    if (!EnumTraits<E>::keepsUnknownNumbers && EnumName(value).empty()) {
        return "number " + std::to_string(number) + " is outside " +
               std::string(EnumTraits<E>::typeName);
    }
    out = value;
    return {};
}

template <typename T>
std::string Parse(std::string_view cell, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        return ParseText(cell, out);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ParseInt32(cell, out);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return ParseInt16(cell, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(cell, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(cell, out);
    } else if constexpr (std::is_same_v<T, TextList>) {
        return ParseTextList(cell, out);
    } else if constexpr (std::is_same_v<T, Int32List>) {
        return ParseInt32List(cell, out);
    } else {
        static_assert(TableEnum<T>, "no cell parser for this column type");
        return ParseEnum(cell, out);
    }
}

std::string FormatFloat(float value);

// Writes a value as a cell would hold it (used for keys in messages and by tests).
template <typename T>
std::string Format(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "TRUE" : "FALSE";
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value);
    } else if constexpr (std::is_same_v<T, TextList> || std::is_same_v<T, Int32List>) {
        std::string out;
        for (const auto& element : value) {
            if (!out.empty()) out += ',';
            out += Format(element);
        }
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
    } else {
        return std::to_string(value);
    }
}
}  // namespace cells

template <typename T>
constexpr ColumnKind KindOf() {
    if constexpr (std::is_same_v<T, std::string>)
        return ColumnKind::Text;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return ColumnKind::Int32;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return ColumnKind::Int16;
    else if constexpr (std::is_same_v<T, float>)
        return ColumnKind::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return ColumnKind::Bool;
    else if constexpr (std::is_same_v<T, TextList>)
        return ColumnKind::TextList;
    else if constexpr (std::is_same_v<T, Int32List>)
        return ColumnKind::Int32List;
    else {
        static_assert(TableEnum<T>, "unsupported column type");
        return ColumnKind::Enum;
    }
}

// One column of a record: its name in the header, its kind, and how a cell reaches the
// member. The default of every column is the member's value in a new record (empty text
// and lists, 0, false, the enumeration's first value). The functions are plain pointers,
// one instantiation per member: the loader calls one for every cell of every table.
template <typename R>
struct Column {
    std::string_view name;
    ColumnKind kind;
    // Parses a non-empty cell into the row; returns the reason on failure.
    std::string (*parse)(R&, std::string_view);
    // Whether the row's value equals a new record's.
    bool (*isDefault)(const R&);
    // The row's value written as a cell.
    std::string (*format)(const R&);
    // The row's text of a text column, read in place; nullptr for other kinds.
    const std::string* (*text)(const R&);
};

template <auto Member>
struct MemberOf;
template <typename R, typename T, T R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Type = T;
};

template <typename R, auto Member>
Column<R> MakeColumn(std::string_view name) {
    using T = typename MemberOf<Member>::Type;
    static_assert(std::is_same_v<typename MemberOf<Member>::Record, R>);
    const std::string* (*text)(const R&) = nullptr;
    if constexpr (std::is_same_v<T, std::string>) {
        text = [](const R& row) -> const std::string* { return &(row.*Member); };
    }
    return Column<R>{
        name,
        KindOf<T>(),
        [](R& row, std::string_view cell) { return cells::Parse(cell, row.*Member); },
        [](const R& row) { return row.*Member == T{}; },
        [](const R& row) { return cells::Format(row.*Member); },
        text,
    };
}

template <typename R>
struct TableSchema {
    std::string_view recordName;
    std::vector<Column<R>> columns;

    // Index of a column by name, or -1.
    int IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace ashvale

// Column lists: X(type, field, Property). The field is the column's name; the property
// is the column name with its first letter in upper case, or in capitals for an
// enumeration column.

// A per-language text run: thirteen columns stem+Sc .. stem+Ar, Japanese before English.
#define ASHVALE_LANG_RUN(X, s, S)                                                                  \
    X(std::string, s##Sc, S##Sc)                                                                   \
    X(std::string, s##Tc, S##Tc) X(std::string, s##Jp, S##Jp) X(std::string, s##En, S##En)         \
        X(std::string, s##Kr, S##Kr) X(std::string, s##Ru, S##Ru) X(std::string, s##Es, S##Es)     \
            X(std::string, s##Vi, S##Vi) X(std::string, s##It, S##It) X(std::string, s##Pt, S##Pt) \
                X(std::string, s##Fr, S##Fr) X(std::string, s##Th, S##Th)                          \
                    X(std::string, s##Ar, S##Ar)

// The same run with English before Japanese (the battle-skill descriptions).
#define ASHVALE_LANG_RUN_EN_FIRST(X, s, S)                                                         \
    X(std::string, s##Sc, S##Sc)                                                                   \
    X(std::string, s##Tc, S##Tc) X(std::string, s##En, S##En) X(std::string, s##Jp, S##Jp)         \
        X(std::string, s##Kr, S##Kr) X(std::string, s##Ru, S##Ru) X(std::string, s##Es, S##Es)     \
            X(std::string, s##Vi, S##Vi) X(std::string, s##It, S##It) X(std::string, s##Pt, S##Pt) \
                X(std::string, s##Fr, S##Fr) X(std::string, s##Th, S##Th)                          \
                    X(std::string, s##Ar, S##Ar)

// Bare lower-case suffixes as whole column names, Japanese before English.
#define ASHVALE_LANG_BARE(X)                                                                    \
    X(std::string, sc, Sc)                                                                      \
    X(std::string, tc, Tc) X(std::string, jp, Jp) X(std::string, en, En) X(std::string, kr, Kr) \
        X(std::string, ru, Ru) X(std::string, es, Es) X(std::string, vi, Vi)                    \
            X(std::string, it, It) X(std::string, pt, Pt) X(std::string, fr, Fr)                \
                X(std::string, th, Th) X(std::string, ar, Ar)

// Bare lower-case suffixes with English before Japanese.
#define ASHVALE_LANG_BARE_EN_FIRST(X)                                                           \
    X(std::string, sc, Sc)                                                                      \
    X(std::string, tc, Tc) X(std::string, en, En) X(std::string, jp, Jp) X(std::string, kr, Kr) \
        X(std::string, ru, Ru) X(std::string, es, Es) X(std::string, vi, Vi)                    \
            X(std::string, it, It) X(std::string, pt, Pt) X(std::string, fr, Fr)                \
                X(std::string, th, Th) X(std::string, ar, Ar)

#define ASHVALE_RECORD_PROPERTY(T, f, P) \
    const T& P() const {                 \
        return f;                        \
    }                                    \
    T& P() {                             \
        return f;                        \
    }
#define ASHVALE_RECORD_FIELD(T, f, P) T f{};
#define ASHVALE_RECORD_SCHEMA_COLUMN(T, f, P) ::ashvale::MakeColumn<Self, &Self::f>(#f),

// Declares a record's properties (public), its schema and its fields (private).
// Use inside the class body; anything after it that must be public repeats `public:`.
#define ASHVALE_RECORD(R, COLUMNS)                    \
  public:                                             \
    COLUMNS(ASHVALE_RECORD_PROPERTY)                  \
    static const ::ashvale::TableSchema<R>& Schema(); \
    bool operator==(const R&) const = default;        \
                                                      \
  private:                                            \
    COLUMNS(ASHVALE_RECORD_FIELD)

// Defines R::Schema() from the same column list.
#define ASHVALE_DEFINE_SCHEMA(R, COLUMNS)                                                       \
    const ::ashvale::TableSchema<R>& R::Schema() {                                              \
        using Self = R;                                                                         \
        static const ::ashvale::TableSchema<R> schema{#R,                                       \
                                                      {COLUMNS(ASHVALE_RECORD_SCHEMA_COLUMN)}}; \
        return schema;                                                                          \
    }
