#pragma once
// What the map page shows, read from the stage state: the recommended stage, each area's
// state and each stage's state in an area. The page (map_page.h) draws these and never holds
// the rules itself.
#include <cstdint>
#include <string>
#include <vector>

namespace ashvale {

class AreaData;

class MapModel {
  public:
    struct Recommendation {
        std::string area, stage;  // empty when nothing is recommended
    };
    struct AreaState {
        std::string key;
        bool unlocked = false;
        bool exceptionOpen = false;
        std::int32_t cleared = 0, total = 0;
        bool recommended = false;
    };
    struct StageState {
        std::string key;
        bool reachable = false;  // its previous stages are cleared
        bool cleared = false;
        bool current = false;
        bool neverVisited = false;  // reachable and not in the player's trace
        bool recommended = false;
    };

    // Nothing before the first rebirth or while the hero's level is above half the level cap;
    // otherwise the reachable stage of an unlocked area whose power lies closest below the
    // hero's (the first in table order on a tie).
    static Recommendation Recommend(std::int32_t rebirths, std::int32_t heroLevel, float levelCap,
                                    std::int32_t heroPower);
    // The same for the running hero and statistics.
    static Recommendation Recommend();

    static AreaState Area(const AreaData& area, const Recommendation& r);
    static std::vector<AreaState> Areas(const Recommendation& r);
    // The area's stages in row order.
    static std::vector<StageState> Stages(const std::string& areaKey, const Recommendation& r);
    // The area key of a stage id (up to its first "_").
    static std::string AreaOf(const std::string& stageId);
};

}  // namespace ashvale
