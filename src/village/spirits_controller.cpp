/*
 * Keeps the player's spirits in one static list and controls how new ones enter it. Loading
 * rebuilds the list from the stored records, while new batches are created first, shown through
 * the presenter, and moved into the list only when the window reports its close. Until then a
 * batch is owned by the closing callback, not by the list, so lookups by key do not find it. Draws
 * ask the gacha callbacks for the guarantee before each spirit, and exception stages save before
 * they show. The list, the callbacks and the talent listener share one State, which a static reset
 * replaces as a whole.
 */
#include "village/spirits_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "village/village_links.h"
#include "village/village_numbers.h"

namespace ashvale {

engine::Event<> SpiritsController::OnNewSpirit;

namespace {
struct State {
    SpiritsController* instance = nullptr;
    SpiritsController::ModelList models;
    SpiritsController::Presenter presenter;
    SpiritGachaSource gacha;
    engine::ScopedConnection talentListener;
    bool loaded = false;
};
// A function-local static is built on first use, so code that runs during static initialization
// can reach it too.
State& S() {
    static State s;
    return s;
}
}  // namespace

namespace {
// Drops the talent listener first, then the spirits and callbacks with the rest of the state. The
// event lives outside State, so it needs its own Clear.
const engine::StaticReset reset{"SpiritsController", [] {
                                    S().talentListener.Disconnect();
                                    S() = State{};
                                    SpiritsController::OnNewSpirit.Clear();
                                }};
}  // namespace

SpiritsController::ModelList& SpiritsController::models() {
    return S().models;
}
std::int32_t SpiritsController::hasAmount() {
    return static_cast<std::int32_t>(S().models.size());
}
std::int32_t SpiritsController::maxAmount() {
    // Truncation drops a partial place: a talent value of 30.9 gives room for 30.
    return village::TruncToInt32(VillageLinks::GetTalentValue("tl-spirit-max"));
}
bool SpiritsController::isFull() {
    // The test is >= because joining a batch does not check the limit: 30 spirits and a ten-draw
    // make 40 with a limit of 30.
    return hasAmount() >= maxAmount();
}

SpiritModel* SpiritsController::GetModel(const std::string& key) {
    std::size_t hint = 0;
    return GetModel(key, hint);
}

// A wrong or outdated hint costs only a scan of the list. On a miss the hint keeps its old value,
// so the caller can pass it again.
SpiritModel* SpiritsController::GetModel(const std::string& key, std::size_t& hint) {
    auto& models = S().models;
    // The hint is only a position: the model is read from the live list, so a list changed
    // since (spirits released or eaten) gives a miss, never a stale model.
    if (hint < models.size() && models[hint]->Key() == key) return models[hint].get();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i]->Key() == key) {
            hint = i;
            return models[i].get();
        }
    }
    return nullptr;
}

SpiritsController* SpiritsController::Instance() {
    return S().instance;
}

// A second living controller does not replace the first as Instance, but its start still reloads
// the shared list.
void SpiritsController::Start() {
    if (S().instance == nullptr) S().instance = this;
    LoadModels();
}

void SpiritsController::OnDestroy() {
    // The scene that held it is gone: the next controller to start takes its place.
    if (S().instance == this) S().instance = nullptr;
}

// Clearing destroys the models, so raw pointers taken from GetModel or models() before a load must
// not be used after it.
void SpiritsController::LoadModels() {
    auto& s = S();
    s.models.clear();
    for (const auto& key : SaveManager::data().GetKeys()) {
        // rfind with position 0 can match only at the start of the key, which makes it a prefix
        // test.
        if (key.rfind(SpiritModel::kSaveKeyPrefix, 0) != 0) continue;
        auto model = std::make_unique<SpiritModel>();
        // A record that does not load is left out of the list; its key stays in the save.
        if (model->Load(key)) s.models.push_back(std::move(model));
    }
    // The connection is kept in the state, so a repeated load puts the new one in place of the
    // old.
    s.talentListener = VillageLinks::OnTalentLevelUp.Connect([] { CalAllExpAndSpend(); });
    s.loaded = true;
}

void SpiritsController::CalAllExpAndSpend() {
    for (auto& m : S().models) m->CalExpAndSpend();
}

std::unique_ptr<SpiritModel> SpiritsController::Remove(const std::string& key) {
    auto& list = S().models;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& m) { return m->Key() == key; });
    if (it == list.end()) return nullptr;
    // Ownership is moved out before the erase, so the erase destroys only an empty pointer and the
    // caller receives the living model.
    auto model = std::move(*it);
    list.erase(it);
    return model;
}

void SpiritsController::Present(SpiritRewardWindow window,
                                std::vector<std::unique_ptr<SpiritModel>> made,
                                std::function<void()> then) {
    if (made.empty()) {
        // Nothing to show: no window opens, and the caller's next step follows at once.
        if (then) then();
        return;
    }
    // std::function needs a copyable callable and a vector of unique_ptr is not copyable, so the
    // callbacks share the batch through a shared_ptr.
    auto batch = std::make_shared<std::vector<std::unique_ptr<SpiritModel>>>(std::move(made));
    auto join = [batch, then = std::move(then)]() {
        // A load of the stored spirits while the window was open has taken them in already.
        for (auto& m : *batch) {
            // Looked up by key: if the list already holds the spirit, this copy stays in the batch
            // and is destroyed by the clear below.
            if (GetModel(m->Key()) == nullptr) S().models.push_back(std::move(m));
        }
        batch->clear();
        // Runs after the whole batch has joined, so listeners see the full list, and before the
        // caller's next step.
        OnNewSpirit();
        if (then) then();
    };
    if (!S().presenter) {
        join();
        return;
    }
    // These pointers do not own the spirits. They stay valid while the closing callback holds the
    // batch; after the join, a spirit that was already in the list has lost the copy shown here.
    std::vector<SpiritModel*> shown;
    for (auto& m : *batch) shown.push_back(m.get());
    // The window may report its close more than once; the batch joins once.
    auto once = std::make_shared<bool>(false);
    S().presenter(window, shown, [join, once] {
        if (*once) return;
        *once = true;
        join();
    });
}

SpiritsController::ModelList SpiritsController::CreateRandomBatch(std::int32_t count,
                                                                  const std::string& dropKey,
                                                                  const std::string& areaKey) {
    ModelList made;
    const auto& gacha = S().gacha;
    for (std::int32_t i = 0; i < count; ++i) {
        // Asked again for each spirit because guaranteeCheck may change the count within the
        // batch. With 28 draws behind it, 28 + 1 = 29 takes the plain row; with 29, 30 > 29 takes
        // the guarantee row.
        const bool gachaing = gacha.isGachaing && gacha.isGachaing();
        const bool guarantee = gachaing && gacha.gachaTimes && gacha.gachaTimes() + 1 > 29;
        auto model = SpiritModel::CreateBySubBonus(guarantee ? "Gacha-CrystalS" : dropKey, areaKey,
                                                   static_cast<int>(i));
        if (gachaing && gacha.guaranteeCheck) gacha.guaranteeCheck(*model);
        made.push_back(std::move(model));
    }
    return made;
}

void SpiritsController::ShowNewSpirits(ModelList made) {
    Present(SpiritRewardWindow::NewSpiritPopup, std::move(made), {});
}

void SpiritsController::OpenRandomGetPop(std::int32_t count, const std::string& dropKey,
                                         const std::string& areaKey) {
    ShowNewSpirits(CreateRandomBatch(count, dropKey, areaKey));
}

bool SpiritsController::HasDropRow(const std::string& dropKey) {
    const auto& drops = TableRegistry::Current().SpiritDropDataArray();
    return std::any_of(drops.begin(), drops.end(),
                       [&](const SpiritDropData& row) { return row.Key() == dropKey; });
}

std::unique_ptr<SpiritModel> SpiritsController::CreateModel(const std::string& dropKey,
                                                            const std::string& stageName,
                                                            int index) {
    // One failed creation becomes a null result, so OpenGetPop can go on with the rest of its
    // batch.
    try {
        return SpiritModel::Create(dropKey, stageName, index);
    } catch (const std::exception& e) {
        engine::Log::Errorf("{},{},{},{}", e.what(), dropKey, stageName, index);
        return nullptr;
    }
}

void SpiritsController::OpenGetPop(std::int32_t bonusSpiritNum, const std::string& bonusSpiritDrop,
                                   const std::string& bonusSpiritPlace,
                                   std::function<void()> then) {
    std::vector<std::unique_ptr<SpiritModel>> made;
    for (std::int32_t i = 0; i < bonusSpiritNum; ++i) {
        if (auto model = CreateModel(bonusSpiritDrop, bonusSpiritPlace, static_cast<int>(i))) {
            made.push_back(std::move(model));
        }
    }
    // The spirits reach the disk with the win that pays them (its level and rewards are saved
    // already), so a stop while the window is open loses none of them.
    if (!made.empty() && !SaveManager::Save("ExStage spirits"))
        engine::Log::Warning("[Spirit](OpenGetPop) the spirits wait for the next save");
    // Also called with an empty batch, since Present then runs the next step and the stage flow
    // goes on.
    Present(SpiritRewardWindow::ExceptionStageWin, std::move(made), std::move(then));
}

std::string SpiritsController::CurrentAreaKey() {
    std::string stage;
    if (StageSaveStore::currentStageSource) stage = StageSaveStore::currentStageSource();
    if (stage.empty()) stage = StageSaveStore::LoadCurrentStage();
    // "Forest_1" is cut at position 6 to "Forest". Without an underscore find gives npos, and
    // substr keeps the whole name.
    return stage.substr(0, stage.find('_'));
}

void SpiritsController::GrantRandomSpirits(std::int32_t count, const std::string& dropKey) {
    if (count <= 0) return;
    // Checked before anything is created, so an unknown row leaves no part of the grant behind.
    if (!HasDropRow(dropKey)) {
        throw std::runtime_error("[Spirit] no spirit drop row \"" + dropKey + "\" for " +
                                 std::to_string(count) + " granted spirits");
    }
    OpenRandomGetPop(count, dropKey, CurrentAreaKey());
}

std::int32_t SpiritsController::UnlockedSpiritCount() {
    // Once loaded, the list is the measure, because Remove takes a spirit out of it while the
    // record may still be stored.
    if (S().loaded) return hasAmount();
    std::int32_t n = 0;
    for (const auto& key : SaveManager::data().GetKeys()) {
        if (key.rfind(SpiritModel::kSaveKeyPrefix, 0) == 0) ++n;
    }
    return n;
}

void SpiritsController::AddCheatSpirit(int n, int index) {
    S().models.push_back(SpiritModel::CreateTest(n, index));
}

void SpiritsController::SetPresenter(Presenter presenter) {
    S().presenter = std::move(presenter);
}
void SpiritsController::SetGacha(SpiritGachaSource gacha) {
    S().gacha = std::move(gacha);
}

}  // namespace ashvale
