#pragma once
// Where sprites, audio clips and the font list are read from: "<root>/sprites",
// "<root>/audio", "<root>/fonts.json". The app sets the root from its --assets flag.
#include <string>

namespace ashvale::engine {

class AssetPaths {
  public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // "<root>/<folder>/<relative>" (no extension added).
    static std::string In(const std::string& folder, const std::string& relative);
};

}  // namespace ashvale::engine
