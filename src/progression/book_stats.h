#pragma once
// The book's statistics tab: the counters under thirteen section headers, one row each with
// the counter's caption and value ("Stats_1", the seconds played, as hours:minutes:seconds).
// Rows follow every counter change, hidden or not.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class StatsInfo : public engine::Component {
  public:
    // "Stats_1" as "h:m:s" without leading zeros (3723 reads "1:2:3"); any other counter in
    // decimal.
    static std::string FormatValue(const std::string& key, std::int32_t value);

    std::string statKey;
    engine::Ref<engine::Text> descText, dataText;

    void RefreshTexts();
    void RefreshValue();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Connection updated_, languageChanged_;
    bool started_ = false;
};

class StatsUi : public engine::Component {
  public:
    static constexpr std::size_t kSectionCount = 13;
    struct Section {
        const char* header;  // the header's UI text key
        std::vector<const char*> keys;
    };
    // The sections in order with the counters under each; every counter once.
    static const std::array<Section, kSectionCount>& Sections();

    static StatsUi* Build(kit::Page& page, kit::Box& tab);

    std::array<engine::Ref<engine::Text>, kSectionCount> headers;
    void UpdateUi();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connection languageChanged_;
};

}  // namespace ashvale
