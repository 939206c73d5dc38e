#pragma once
// The game's own colour tags in table texts, and the one shared formula engine with which
// talent values, talent costs and spirit stats are computed.
#include <string>
#include <string_view>

#include "engine/formula/formula_engine.h"

namespace ashvale {

class RichTextFormatter {
  public:
    // "<ef>" "<sk>" "<st>" "<tu>" and their closing tags become the renderer's colour tags;
    // case-sensitive, every occurrence, balanced or not. Other tags pass unchanged.
    static std::string ReplaceTags(std::string_view text);

    // Makes a new shared engine (start-up does this once, then SetLevelVariable).
    static void InitEngine();
    // Sets the shared engine's "Lv" to 1.
    static void SetLevelVariable();
    // The shared engine. Its "Lv" is whatever the last user set: set it right before each
    // evaluation. Throws std::logic_error before InitEngine.
    static engine::FormulaEngine& Engine();
    static bool HasEngine();
};

}  // namespace ashvale
