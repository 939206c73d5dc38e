// The services this game ships, bound to their interfaces and domains.
#include "services/google_play_games_storage_service.h"
#include "services/quillmarsh_ad_service.h"
#include "services/quillmarsh_billing_service.h"
#include "services/quillmarsh_integration.h"
#include "services/quillmarsh_services.h"
#include "services/service_resolver.h"

namespace ashvale {

// Read once, when the module list is first built. The default resolver takes the first entry that
// matches both domain and interface, so a second entry for the same pair would never be used.
ServiceModule GameServiceModule() {
    using D = ServiceDefinitionAttribute;
    const std::string quillmarsh = QuillmarshIntegration::Domain;
    ServiceModule m;
    m.name = "ashvale";
    // Listing a class creates nothing; each entry holds a factory that runs on first lookup.
    // Storage has its own domain, so callers must name it: the default domain finds no storage
    // entry.
    m.definitions = {
        D::Of<QuillmarshServiceBootstrapper, IBootstrapper>(quillmarsh),
        D::Of<QuillmarshAdService, IAdService>(quillmarsh),
        D::Of<QuillmarshAnalyticService, IAnalyticsService>(quillmarsh),
        D::Of<QuillmarshBillingService, IBillingService>(quillmarsh),
        D::Of<GooglePlayGamesStorageService, IStorageService>("corvenant-games"),
    };
    return m;
}

}  // namespace ashvale
