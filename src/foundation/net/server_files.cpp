#include "foundation/net/server_files.h"

#include <nlohmann/json.hpp>

namespace ashvale {
namespace {

using Json = nlohmann::ordered_json;

void ReadText(const Json& obj, const char* field, std::string& out) {
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_string()) throw nlohmann::json::type_error::create(302, "not text", &*it);
    out = it->get<std::string>();
}

void ReadInt(const Json& obj, const char* field, int& out) {
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_number_integer()) throw nlohmann::json::type_error::create(302, "not int", &*it);
    out = it->get<int>();
}

#define ASHVALE_MAIL_TEXT_FIELDS(X)                                                       \
    X(key)                                                                                \
    X(title_sc) X(title_tc) X(title_en) X(title_ja) X(title_kr) X(title_ru) X(content_sc) \
        X(content_tc) X(content_en) X(content_ja) X(content_kr) X(content_ru)             \
            X(playerCanSeeWhoRegisterBeforeThisDate) X(publishDate) X(expireDate)

Mail ReadMail(const Json& obj) {
    if (!obj.is_object()) throw nlohmann::json::type_error::create(302, "mail not object", &obj);
    Mail m;
#define X(f) ReadText(obj, #f, m.f);
    ASHVALE_MAIL_TEXT_FIELDS(X)
#undef X
    ReadText(obj, "slot1Type", m.slot1Type);
    ReadInt(obj, "slot1Value", m.slot1Value);
    ReadText(obj, "slot2Type", m.slot2Type);
    ReadInt(obj, "slot2Value", m.slot2Value);
    ReadText(obj, "slot3Type", m.slot3Type);
    ReadInt(obj, "slot3Value", m.slot3Value);
    ReadText(obj, "bonusExpireDate", m.bonusExpireDate);
    return m;
}

Json MailJson(const Mail& m) {
    Json j = Json::object();
#define X(f) j[#f] = m.f;
    ASHVALE_MAIL_TEXT_FIELDS(X)
#undef X
    j["slot1Type"] = m.slot1Type;
    j["slot1Value"] = m.slot1Value;
    j["slot2Type"] = m.slot2Type;
    j["slot2Value"] = m.slot2Value;
    j["slot3Type"] = m.slot3Type;
    j["slot3Value"] = m.slot3Value;
    j["bonusExpireDate"] = m.bonusExpireDate;
    return j;
}
#undef ASHVALE_MAIL_TEXT_FIELDS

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

std::optional<ServerMailList> ReadServerMailList(std::string_view json) {
    auto doc = ParseObject(json);
    if (!doc) return std::nullopt;
    try {
        ServerMailList list;
        auto it = doc->find("Mails");
        if (it != doc->end() && !it->is_null()) {
            if (!it->is_array()) return std::nullopt;
            for (const auto& m : *it) list.Mails.push_back(ReadMail(m));
        }
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string WriteJson(const ServerAnnouncement& record) {
    Json j = Json::object();
    if (record.PlayableVersion) j["PlayableVersion"] = *record.PlayableVersion;
    j["Title"] = record.Title;
    j["Content"] = record.Content;
    return j.dump();
}

std::string WriteJson(const ServerMailList& record) {
    Json j = Json::object();
    j["Mails"] = Json::array();
    for (const auto& m : record.Mails) j["Mails"].push_back(MailJson(m));
    return j.dump();
}

}  // namespace ashvale
