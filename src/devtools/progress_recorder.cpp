#include "devtools/progress_recorder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "battle/base_stage.h"
#include "battle/character.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"

namespace ashvale {

namespace {

// After the game's own hooks of the frame, so a row shows the frame's outcome.
constexpr int kRecorderHook = engine::HookPriority::kGameHooks + 900;

// The stages of the map (the stage table), as opposed to exception stages.
bool IsMapStage(const std::string& id) {
    if (TableRegistry::IsPublished()) return TableRegistry::Current().StageDataByKey().Find(id);
    return !(id.size() >= 3 && id.compare(id.size() - 3, 3, "_Ex") == 0);
}

// A CSV field: quoted only when it holds a separator, a quote or a line break.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

ProgressRecorder::ProgressRecorder(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        throw std::runtime_error(
            fmt::format("cannot write the progress file {}: {}", path, std::strerror(errno)));
    std::fprintf(file_, "%s\n", kHeader);
    std::fflush(file_);
    start_ = engine::Time::unscaledTime;
    Connect();
}

ProgressRecorder::~ProgressRecorder() {
    connections_.Clear();
    if (file_) std::fclose(file_);
}

void ProgressRecorder::Connect() {
    connections_ += engine::FrameHooks::Add(engine::FramePhase::LateUpdate, kRecorderHook,
                                            [this] { OnFrame(); });
    connections_ += HeroEvents::OnBalanceChange.Connect(
        [this](WalletBalance b, std::int32_t amount) { OnBalanceChange(b, amount); });
    // The first clear is known at OnStageClear, its bonus is paid just after: the row waits
    // for the clear's last event (or the frame's end), so it shows the stage's whole income.
    connections_ +=
        BaseStage::OnStageClear.Connect([this](const std::string& id) { pendingClear_ = id; });
    connections_ += BaseStage::OnStageClearEverytime.Connect([this](const std::string& id) {
        if (id == pendingClear_) WritePendingClear();
    });
    connections_ += Character::OnDieString.Connect([this](const std::string& name) {
        if (name != Hero::kObjectName) return;
        ++deaths_;
        Write("death", Seconds(), BaseStage::CurrentStageId());
    });
    connections_ += Rebirth::OnReborn.Connect([this] {
        ++rebirths_;
        Write("rebirth", Seconds(), BaseStage::CurrentStageId());
    });
}

double ProgressRecorder::Seconds() const {
    return carried_ + (engine::Time::unscaledTime - start_);
}

void ProgressRecorder::Reattach() {
    if (!file_) return;
    connections_.Clear();
    carried_ = lastSeconds_;
    start_ = engine::Time::unscaledTime;
    Connect();
}

void ProgressRecorder::OnFrame() {
    WritePendingClear();
    const double now = Seconds();
    lastSeconds_ = now;
    // A long frame writes each sample it passed, so the rows stay one minute apart.
    while (file_ && now >= nextSample_) {
        Write("sample", nextSample_, BaseStage::CurrentStageId());
        nextSample_ += kSampleSeconds;
    }
    if (file_ && !waitWritten_ && now - lastProgress_ >= kWaitSeconds) {
        waitWritten_ = true;
        Write("wait", now, BaseStage::CurrentStageId());
    }
}

void ProgressRecorder::OnBalanceChange(WalletBalance balance, std::int32_t amount) {
    Flow& flow = flows_[static_cast<std::size_t>(balance)];
    if (amount > 0)
        flow.earned += amount;
    else
        flow.spent -= amount;
}

void ProgressRecorder::WritePendingClear() {
    if (pendingClear_.empty()) return;
    const std::string stageId = std::exchange(pendingClear_, std::string());
    const double now = Seconds();
    if (IsMapStage(stageId)) {
        lastProgress_ = now;
        waitWritten_ = false;
    }
    Write("clear", now, stageId);
}

std::string ProgressRecorder::AreaOf(const std::string& stageId) {
    if (TableRegistry::IsPublished()) {
        for (const AreaData& area : TableRegistry::Current().AreaDataArray())
            for (const std::string& stage : area.Stages())
                if (stage == stageId) return area.Key();
    }
    const auto cut = stageId.rfind('_');
    return cut == std::string::npos ? stageId : stageId.substr(0, cut);
}

void ProgressRecorder::Write(const char* kind, double seconds, const std::string& stage) {
    if (!file_) return;
    // The log shows a long run's progress as it goes (the samples would only crowd it).
    if (std::strcmp(kind, "sample") != 0) {
        const auto whole = static_cast<long long>(seconds);
        engine::Log::Infof("[Progress] {}:{:02}:{:02} {} {}", whole / 3600, whole / 60 % 60,
                           whole % 60, kind, stage.empty() ? "-" : stage);
    }
    const Hero* hero = Hero::Instance.Get();
    const std::int32_t level = hero ? hero->Level() : 0;
    // The sheet's power, not Hero::Power(), which raises the stat events the statistics count.
    const std::int32_t power = hero ? hero->Sheet().Power : 0;
    const auto& f = flows_;
    const std::string row = fmt::format(
        "{},{:.1f},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", kind, seconds, Field(stage),
        Field(stage.empty() ? std::string() : AreaOf(stage)), level, power, deaths_, rebirths_,
        hero ? hero->Gold() : 0, hero ? hero->Crystal() : 0, hero ? hero->Soul() : 0, f[0].earned,
        f[0].spent, f[1].earned, f[1].spent, f[2].earned, f[2].spent);
    if (std::fputs(row.c_str(), file_) < 0 || std::fflush(file_) != 0) {
        // A full disk must not stop the game; the report then reads what was written.
        engine::Log::Errorf("[ProgressRecorder](Write) {}: {}", path_, std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
    }
}

void ProgressRecorder::Finish() {
    if (!file_) return;
    WritePendingClear();
    Write("end", Seconds(), BaseStage::CurrentStageId());
    connections_.Clear();
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace ashvale
