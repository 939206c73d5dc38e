#include "battle/battle_pages.h"

#include "battle/exception_stages.h"

namespace ashvale {

void BattlePages::Install() {
    ExStage::Install();
}

}  // namespace ashvale
