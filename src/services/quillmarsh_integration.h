#pragma once
// The publisher SDK's fixed names, and the build's account values for it. The account values
// come from the settings' "sdk" section, are empty by default and are never logged.
#include <nlohmann/json.hpp>
#include <string>

namespace ashvale {

struct QuillmarshAccount {
    std::string pangleAppId;
    std::string pangleAppName;
    std::string ironSourceAppKey;
    std::string admobRewardedAdUnitId1;
    std::string admobRewardedAdUnitId2;

    // Reads the "sdk" section; missing keys stay empty, and so does a value that is not a text
    // (logged by key, never by value).
    static QuillmarshAccount FromJson(const nlohmann::json& sdkSection);
};

class QuillmarshIntegration {
  public:
    static constexpr const char* Domain = "quillmarsh";
    static constexpr const char* BootstrapperName =
        "com.corvenant.ashvale.quillmarsh.QuillmarshBootstrapper";
    static constexpr const char* AdServiceName =
        "com.corvenant.ashvale.quillmarsh.QuillmarshAdService";
    static constexpr const char* AnalyticServiceName =
        "com.corvenant.ashvale.quillmarsh.QuillmarshAnalyticService";
    static constexpr const char* BillingServiceName =
        "com.corvenant.ashvale.quillmarsh.QuillmarshBillingService";
    // Reserved; no service uses it.
    static constexpr const char* StorageServiceName =
        "com.corvenant.ashvale.quillmarsh.QuillmarshStorageService";

    static constexpr const char* IronSourceRewardedPlacement = "DefaultRewardedVideo";

    // The values of the settings' "sdk" section, read on first use unless set before.
    static void SetAccount(QuillmarshAccount account);
    static const QuillmarshAccount& Account();
};

}  // namespace ashvale
