#pragma once
// A save system in a fresh folder, with a hand-driven wall clock, a synced trusted clock
// and the analytics records and log lines kept for inspection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log_base.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/disk_faults.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/testing/fake_clock.h"
#include "foundation/save/save_analytics.h"
#include "foundation/save/save_manager.h"
#include "foundation/trusted_clock.h"

namespace ashvale::testing {

struct RecordedEvent {
    std::string name;
    SaveEventValues values;
};

class SaveFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SaveFileSettings s;
        s.folder = dir.Path();
        // These tests are about the protocol, not the disk's durability (the package's own
        // tests write with fsync): skipping the flushes keeps hundreds of saves fast.
        s.flushToDisk = false;
        engine::SaveFile::SetDefaultSettings(s);
        SaveAnalytics::SetSink([this](const std::string& name, const SaveEventValues& values) {
            events.push_back({name, values});
        });
        TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
    }

    // Writes a save file straight to disk, as an earlier run would have left it.
    void WriteSave(const std::string& name, const std::function<void(engine::SaveFile&)>& fill) {
        auto f = engine::SaveFile::CreateEmpty(name);
        fill(f);
        f.Sync();
    }
    engine::SaveFile Disk(const std::string& name = SaveManager::kSaveFileName) {
        return engine::SaveFile(name);
    }
    bool Logged(const std::string& text) const {
        const auto& r = engine::Log::Recent();
        return std::any_of(r.begin(), r.end(),
                           [&](const engine::LogLine& l) { return l.message == text; });
    }
    bool LoggedPrefix(const std::string& text) const {
        const auto& r = engine::Log::Recent();
        return std::any_of(r.begin(), r.end(),
                           [&](const engine::LogLine& l) { return l.message.rfind(text, 0) == 0; });
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    // Makes the next writes of a file fail, as a full or broken disk would.
    void BlockWritesOf(const std::string& name) { blocked.Block(name); }
    void UnblockWritesOf(const std::string& name) { blocked.Unblock(name); }

    engine::testing::TempFolder dir;
    engine::testing::BlockedWrites blocked;
    engine::testing::FakeClock clock{engine::DateTime(2026, 12, 30, 18, 30, 5)};
    engine::DateTime trustedNow{2026, 12, 30, 12, 0, 0};
    std::vector<RecordedEvent> events;
};

}  // namespace ashvale::testing
