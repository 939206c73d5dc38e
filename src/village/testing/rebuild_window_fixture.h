#pragma once
// The equipment item windows over the shell: the game's own tables (so names, icons and texts
// are the shipped ones) with the starter sword's row open to edits, a synced trusted clock,
// the modal layer, a stand-in hero, and a recording notice for what a payment answers.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/testing/recording_notice.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/trusted_clock.h"
#include "village/equip_item_model.h"
#include "village/rebuild_window_parts.h"
#include "village/testing/village_fixture.h"

namespace ashvale::testing {

class EquipWindowFixture : public ShellFixture {
  protected:
    static constexpr const char* kItem = "wp-zhihu";

    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
        engine::Random::InitState(1234);
        TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
        InstallFakeHero(hero);
        EquipActions::rightVipCard = [this] { return vip; };
        tables = std::make_shared<TableSet>(*GameTables());
    }

    // The starter sword's row, to edit before Publish.
    ItemData& Row(const std::string& key = kItem) {
        for (ItemData& r : tables->config.item.dataArray)
            if (r.Key() == key) return r;
        throw std::logic_error("no starter sword in the shipped tables");
    }
    void Publish() { TableRegistry::Publish(tables); }
    // The sword at `lv` (and `rank`), from a fresh record.
    EquipItemModel& Item(int lv, int rank = 0, const std::string& key = kItem) {
        if (!TableRegistry::IsPublished()) Publish();
        SaveManager::data().DeleteKey(key);  // a fresh record, whatever an earlier one left
        auto& m = *items.emplace_back(std::make_unique<EquipItemModel>(key));
        while (m.Lv() < lv) m.LvUp();
        for (int i = 0; i < 1000 && m.EfsRank() < rank; ++i) (void)m.ReRare(false, 0);
        return m;
    }
    // Opens a window for the item and lets it settle; its payments answer `notice`.
    template <typename W>
    W* Open(EquipItemModel& m, const std::string& shownName = "Shown name") {
        engine::GameObject* go = W::Open(m, shownName);
        if (!go) return nullptr;
        W* w = go->GetComponent<W>();
        w->SetNotice(notice);
        Frames(2);
        return w;
    }
    // The layout check over a window, in all six languages: the window is filled again in
    // each (as it would be opened in that language), then `after` puts it in its state.
    template <typename W>
    void ExpectFits(W* w, const std::string& state, const std::function<void()>& after = {}) {
        const auto problems = LayoutCheck::InEveryLanguage(
            w->gameObject(), w->gameObject()->name + " (" + state + ")", [this, w, after] {
                w->EquipmentInitial(*w->item(), "Shown name");
                if (after) after();
                Frames(1);
            });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }

    engine::DateTime trustedNow{2026, 12, 30, 12, 0, 0};
    FakeHero hero;
    bool vip = false;  // the right-side VIP card
    std::shared_ptr<TableSet> tables;
    std::vector<std::unique_ptr<EquipItemModel>> items;
    std::shared_ptr<RecordingNotice> notice = std::make_shared<RecordingNotice>();
};

}  // namespace ashvale::testing
