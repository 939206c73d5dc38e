/*
 * Keeps one program-wide copy of the SDK account values. The first read fills it from the
 * settings' "sdk" section, unless a caller has set the values before; either way the set flag
 * stops further loading. A registered reset empties the values and clears the flag, so the next
 * read loads the settings again.
 */
#include "services/quillmarsh_integration.h"

#include "engine/settings/settings.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
struct Account {
    QuillmarshAccount values;
    bool set = false;
};
Account& Stored() {
    static Account account;
    return account;
}
const engine::StaticReset accountReset{"QuillmarshAccount", [] { Stored() = Account{}; }};

void Read(const nlohmann::json& s, const char* key, std::string& out) {
    if (!s.contains(key)) return;
    const auto& v = s.at(key);
    if (v.is_string()) {
        out = v.get<std::string>();
        return;
    }
    // A player's settings file may hold anything; the value itself is never logged.
    engine::Settings::WarnWrongType(std::string("sdk.") + key, "a text");
}
}  // namespace

QuillmarshAccount QuillmarshAccount::FromJson(const nlohmann::json& s) {
    QuillmarshAccount a;
    // A null section gives empty values without a warning; other non-objects are logged.
    if (s.is_null()) return a;
    if (!s.is_object()) {
        engine::Settings::WarnWrongType("sdk", "an object");
        return a;
    }
    Read(s, "pangleAppId", a.pangleAppId);
    Read(s, "pangleAppName", a.pangleAppName);
    Read(s, "ironSourceAppKey", a.ironSourceAppKey);
    Read(s, "admobRewardedAdUnitId1", a.admobRewardedAdUnitId1);
    Read(s, "admobRewardedAdUnitId2", a.admobRewardedAdUnitId2);
    return a;
}

void QuillmarshIntegration::SetAccount(QuillmarshAccount account) {
    Stored().values = std::move(account);
    Stored().set = true;
}

const QuillmarshAccount& QuillmarshIntegration::Account() {
    auto& a = Stored();
    if (!a.set) {
        a.values = QuillmarshAccount::FromJson(engine::Settings::GetJson("sdk"));
        a.set = true;
    }
    // The reference points at the stored values, so a later SetAccount changes what its holder
    // sees.
    return a.values;
}

}  // namespace ashvale
