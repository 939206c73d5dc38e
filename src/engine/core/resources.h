#pragma once
// Templates (prefabs) built by code and found by path. A template is built on first Load, kept
// outside the scene (never awake, never updated, survives scene loads) and copied with
// Instantiate.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace ashvale::engine {

class Resources {
  public:
    // Builds the template's root with GameObject::Create (objects created while a builder runs
    // are templates) and returns it.
    using Builder = std::function<GameObject*()>;
    using PrefixBuilder = std::function<GameObject*(const std::string& path)>;
    using Listing = std::function<std::vector<std::string>()>;

    static void Register(const std::string& path, Builder builder);
    // One builder for every path under a prefix ("Stages/" serves "Stages/Forest_1", ...).
    // `listing` names the paths it serves, for LoadAll. The longest matching prefix wins; an
    // exact registration wins over any prefix.
    static void RegisterPrefix(const std::string& prefix, PrefixBuilder builder,
                               Listing listing = {});

    // The template at `path`, or nullptr (with a warning) when nothing serves the path.
    static GameObject* Load(const std::string& path);
    template <typename T>
    static T* Load(const std::string& path) {
        GameObject* o = Load(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Every template under `folder` (subfolders included), ordered by path.
    static std::vector<GameObject*> LoadAll(const std::string& folder);
    static bool Exists(const std::string& path);

    static void Reset();
};

}  // namespace ashvale::engine
