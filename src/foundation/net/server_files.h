#pragma once
// The records of the file server's two JSON files: the announcement for the title page
// and the list of server mails. Field names are the files' own; a field missing from a
// file keeps its default, and a field of the wrong type makes the whole file unreadable.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ashvale {

// "announcement.html"
struct ServerAnnouncement {
    // Application versions for which the announcement is not shown; absent when the
    // file has no such list.
    std::optional<std::vector<std::string>> PlayableVersion;
    std::string Title;
    std::string Content;
};

// One server mail (gift or notice), shown by the mail page.
struct Mail {
    std::string key;
    std::string title_sc, title_tc, title_en, title_ja, title_kr, title_ru;
    std::string content_sc, content_tc, content_en, content_ja, content_kr, content_ru;
    std::string playerCanSeeWhoRegisterBeforeThisDate;
    std::string publishDate;
    std::string expireDate;
    std::string slot1Type;
    int slot1Value = 0;
    std::string slot2Type;
    int slot2Value = 0;
    std::string slot3Type;
    int slot3Value = 0;
    std::string bonusExpireDate;

    bool operator==(const Mail&) const = default;
};

// "mail.html"; also the record stored under the save key "Mail".
struct ServerMailList {
    std::vector<Mail> Mails;

    static constexpr const char* kSaveType = "ServerMailList";
    bool operator==(const ServerMailList&) const = default;
};

// The save file's record conversion (the same codec as the file's).
void to_json(nlohmann::ordered_json& j, const ServerMailList& list);
void from_json(const nlohmann::ordered_json& j, ServerMailList& list);

// Reading gives nothing when the text is not a JSON object of the record's form.
std::optional<ServerAnnouncement> ReadServerAnnouncement(std::string_view json);
std::optional<ServerMailList> ReadServerMailList(std::string_view json);

// One writer for both sides of the mail-list comparison: fields in their fixed order.
std::string WriteJson(const ServerAnnouncement& record);
std::string WriteJson(const ServerMailList& record);

}  // namespace ashvale
