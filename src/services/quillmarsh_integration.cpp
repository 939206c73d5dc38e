#include "services/quillmarsh_integration.h"

#include "engine/static_state.h"

namespace ashvale {
namespace {
QuillmarshAccount& Stored() {
    static QuillmarshAccount account;
    return account;
}
const engine::StaticReset accountReset{"QuillmarshAccount", [] { Stored() = QuillmarshAccount{}; }};

void Read(const nlohmann::json& s, const char* key, std::string& out) {
    if (s.contains(key)) out = s.at(key).get<std::string>();
}
}  // namespace

QuillmarshAccount QuillmarshAccount::FromJson(const nlohmann::json& s) {
    QuillmarshAccount a;
    if (!s.is_object()) return a;
    Read(s, "pangleAppId", a.pangleAppId);
    Read(s, "pangleAppName", a.pangleAppName);
    Read(s, "ironSourceAppKey", a.ironSourceAppKey);
    Read(s, "admobRewardedAdUnitId1", a.admobRewardedAdUnitId1);
    Read(s, "admobRewardedAdUnitId2", a.admobRewardedAdUnitId2);
    return a;
}

void QuillmarshIntegration::SetAccount(QuillmarshAccount account) {
    Stored() = std::move(account);
}

const QuillmarshAccount& QuillmarshIntegration::Account() {
    return Stored();
}

}  // namespace ashvale
