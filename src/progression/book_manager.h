#pragma once
// The book, a main page of the bottom bar: four tabs (the monster compendium, the
// achievements, the statistics and the diary) and the tips button. Each enabling opens the
// first tab and, a frame later, raises OnEnableTab for the badges.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

class BookManager : public engine::Component {
  public:
    enum Tab { Illustration = 0, Achievement = 1, Stats = 2, Diary = 3 };
    static constexpr int kTabCount = 4;

    static engine::Event<> OnEnableTab;

    // Makes the book the Book panel's page.
    static void Install();
    // Builds the page over `panel` (hidden while it is built, then as it was).
    static BookManager* Build(engine::GameObject* panel);

    engine::Ref<engine::Toggle> defaultTog;
    std::array<engine::Ref<engine::Toggle>, kTabCount> toggles;
    std::array<engine::Ref<engine::GameObject>, kTabCount> panels;
    std::array<engine::Ref<engine::Text>, kTabCount> labels;  // illustration, achievement,
                                                              // stats, diary
    engine::Ref<engine::Button> tipsBtn;

    void ShowDefault();
    void RefreshTexts();
    // The tab shown.
    Tab CurrentTab() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Show(Tab tab);
    engine::Connection languageChanged_;
    std::int64_t enabledFrame_ = -1;
};

}  // namespace ashvale
