#include "features/feature.h"

#include <utility>

namespace ashvale {

InstalledFeatures::InstalledFeatures(std::vector<Feature> features)
    : features_(std::move(features)) {
    RegisterFeatureTemplates(features_);
    // Connected before the install steps, so each scene's objects come in list order ahead of
    // anything an install step connects to the same event.
    connections_ +=
        engine::SceneManager::sceneLoaded().Connect([list = features_](const engine::Scene& scene) {
            for (const Feature& f : list)
                if (f.sceneBuilt) f.sceneBuilt(scene);
        });
    for (const Feature& f : features_)
        if (f.install) f.install(connections_);
}

void RegisterFeatureTemplates(const std::vector<Feature>& features) {
    for (const Feature& f : features)
        if (f.registerTemplates) f.registerTemplates();
}

}  // namespace ashvale
