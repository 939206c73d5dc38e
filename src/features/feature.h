#pragma once
// One area of the game as the program composes it: the templates it ships, what it connects
// once per run, and the objects it adds to a scene as the scene is built. The program, the
// test fixtures that play the game and the shipped-templates test all take the same list
// (GameFeatures), so a test runs the program's composition and every area's templates are
// checked.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/event.h"

namespace ashvale {

struct Feature {
    std::string_view name;
    // Registers every template the area ships. Runs once, after the tables are published
    // (some template paths come from the tables).
    std::function<void()> registerTemplates;
    // Fills the area's registrations in the folders below it; the connections it makes go
    // into `connections`, which lives as long as the run.
    std::function<void(engine::ConnectionBag& connections)> install;
    // Adds the area's objects to a scene that has just been built.
    std::function<void(const engine::Scene& scene)> sceneBuilt;
};

// The features of one run, owned by whoever runs the game (the program, a test fixture):
// their templates registered, their install steps run in list order, and their scene steps
// called in list order for every scene built while this value lives.
class InstalledFeatures {
  public:
    InstalledFeatures() = default;
    explicit InstalledFeatures(std::vector<Feature> features);

    const std::vector<Feature>& features() const { return features_; }

  private:
    std::vector<Feature> features_;
    engine::ConnectionBag connections_;
};

// Every template of the given features, registered once each.
void RegisterFeatureTemplates(const std::vector<Feature>& features);

}  // namespace ashvale
