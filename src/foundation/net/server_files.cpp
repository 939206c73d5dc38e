/*
 * Turns the file server's announcement and mail-list texts into records and back. The public
 * readers first parse the text to a JSON object without exceptions, then copy field by field
 * through helpers that throw a JSON exception on a wrong type or range; the readers catch it and
 * return nothing, so a half-filled record doesn't get out. Mails are read and written by walking
 * one table of member pointers, which keeps both directions in step and fixes the order of the
 * written fields.
 */
#include "foundation/net/server_files.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace ashvale {
namespace {

using Json = nlohmann::ordered_json;

// A missing or null field leaves `out` untouched, so the record's default stands: {"Title":null}
// reads as an empty title. The throw is what makes one bad field reject the whole file.
void ReadText(const Json& obj, const char* field, std::string& out) {
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_string()) throw nlohmann::json::type_error::create(302, "not text", &*it);
    out = it->get<std::string>();
}

void ReadInt(const Json& obj, const char* field, int& out) {
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return;
    // A number written with a fraction is stored as floating point and fails here, so 1.5 and 2.0
    // are both refused rather than truncated.
    if (!it->is_number_integer()) throw nlohmann::json::type_error::create(302, "not int", &*it);
    // A count outside 32 bits would wrap into another amount: refuse it instead.
    const bool fits = it->is_number_unsigned()
                          ? it->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                it->get<std::int64_t>() <= std::numeric_limits<int>::max();
    // The range was tested in the type the parser stored, unsigned for non-negative numbers and
    // signed for negative ones. Read as signed, 18446744073709551615 would turn into -1 and pass.
    if (!fits) throw nlohmann::json::out_of_range::create(406, "int out of range", &*it);
    out = it->get<int>();
}

// A mail's fields in their fixed order: the order they are written in, which the mail-list
// comparison relies on.
struct MailField {
    const char* name;
    std::string Mail::*text;
    int Mail::*number;
};
// Each row sets exactly one of the two member pointers, and the loops below use `number` unchecked
// whenever `text` is null. A field added to Mail needs a row here, or it is neither read nor
// written although operator== still compares it.
constexpr MailField kMailFields[] = {
    {"key", &Mail::key, nullptr},
    {"title_sc", &Mail::title_sc, nullptr},
    {"title_tc", &Mail::title_tc, nullptr},
    {"title_en", &Mail::title_en, nullptr},
    {"title_ja", &Mail::title_ja, nullptr},
    {"title_kr", &Mail::title_kr, nullptr},
    {"title_ru", &Mail::title_ru, nullptr},
    {"content_sc", &Mail::content_sc, nullptr},
    {"content_tc", &Mail::content_tc, nullptr},
    {"content_en", &Mail::content_en, nullptr},
    {"content_ja", &Mail::content_ja, nullptr},
    {"content_kr", &Mail::content_kr, nullptr},
    {"content_ru", &Mail::content_ru, nullptr},
    {"playerCanSeeWhoRegisterBeforeThisDate", &Mail::playerCanSeeWhoRegisterBeforeThisDate,
     nullptr},
    {"publishDate", &Mail::publishDate, nullptr},
    {"expireDate", &Mail::expireDate, nullptr},
    {"slot1Type", &Mail::slot1Type, nullptr},
    {"slot1Value", nullptr, &Mail::slot1Value},
    {"slot2Type", &Mail::slot2Type, nullptr},
    {"slot2Value", nullptr, &Mail::slot2Value},
    {"slot3Type", &Mail::slot3Type, nullptr},
    {"slot3Value", nullptr, &Mail::slot3Value},
    {"bonusExpireDate", &Mail::bonusExpireDate, nullptr},
};

Mail ReadMail(const Json& obj) {
    if (!obj.is_object()) throw nlohmann::json::type_error::create(302, "mail not object", &obj);
    Mail m;
    for (const auto& f : kMailFields) {
        if (f.text) {
            ReadText(obj, f.name, m.*f.text);
        } else {
            ReadInt(obj, f.name, m.*f.number);
        }
    }
    return m;
}

// The ordered JSON type keeps insertion order, so the table decides the text whatever order the
// input had. Fields at their default are written too.
Json MailJson(const Mail& m) {
    Json j = Json::object();
    for (const auto& f : kMailFields) {
        if (f.text) {
            j[f.name] = m.*f.text;
        } else {
            j[f.name] = m.*f.number;
        }
    }
    return j;
}

std::optional<Json> ParseObject(std::string_view text) {
    auto doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

}  // namespace

std::optional<ServerAnnouncement> ReadServerAnnouncement(std::string_view json) {
    auto doc = ParseObject(json);
    if (!doc) return std::nullopt;
    try {
        ServerAnnouncement a;
        auto it = doc->find("PlayableVersion");
        // Null counts as no list at all, while [] gives a list that is present but empty.
        if (it != doc->end() && !it->is_null()) {
            if (!it->is_array()) return std::nullopt;
            std::vector<std::string> versions;
            for (const auto& v : *it) {
                if (!v.is_string()) return std::nullopt;
                versions.push_back(v.get<std::string>());
            }
            a.PlayableVersion = std::move(versions);
        }
        ReadText(*doc, "Title", a.Title);
        ReadText(*doc, "Content", a.Content);
        return a;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Throws on a wrong form instead of returning a result. Everything is read into a local list and
// moved over at the end, so a throw halfway leaves the caller's list as it was. An object without
// "Mails" gives an empty list.
void from_json(const Json& j, ServerMailList& list) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
    ServerMailList read;
    auto it = j.find("Mails");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw nlohmann::json::type_error::create(302, "Mails", &*it);
        for (const auto& m : *it) read.Mails.push_back(ReadMail(m));
    }
    list = std::move(read);
}

void to_json(Json& j, const ServerMailList& list) {
    j = Json::object();
    j["Mails"] = Json::array();
    for (const auto& m : list.Mails) j["Mails"].push_back(MailJson(m));
}

std::optional<ServerMailList> ReadServerMailList(std::string_view json) {
    auto doc = ParseObject(json);
    if (!doc) return std::nullopt;
    try {
        ServerMailList list;
        from_json(*doc, list);
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string WriteJson(const ServerAnnouncement& record) {
    Json j = Json::object();
    // Left out when absent, so reading the text back gives an absent list again and not an empty
    // one.
    if (record.PlayableVersion) j["PlayableVersion"] = *record.PlayableVersion;
    j["Title"] = record.Title;
    j["Content"] = record.Content;
    // dump throws on strings that are not valid UTF-8, and that exception passes to the caller;
    // strings that came from the parser have already been checked.
    return j.dump();
}

std::string WriteJson(const ServerMailList& record) {
    Json j;
    to_json(j, record);
    return j.dump();
}

}  // namespace ashvale
