#pragma once
// Owns every spirit the player has: loads the stored spirits when the game scene starts,
// answers the capacity questions, creates new spirits in batches and adds them to the
// collection once the window that shows them closes. The collection is static, so the
// equipment items, the battle and the spirit windows read the same list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/event.h"
#include "village/spirit_model.h"

namespace ashvale {

// Which reward window shows a batch of new spirits.
enum class SpiritRewardWindow { NewSpiritPopup, ExceptionStageWin };

// The spirit draws' guarantee, which the gacha supplies.
struct SpiritGachaSource {
    std::function<bool()> isGachaing;
    std::function<std::int32_t()> gachaTimes;
    std::function<void(SpiritModel&)> guaranteeCheck;
};

class SpiritsController : public engine::Component {
  public:
    using ModelList = std::vector<std::unique_ptr<SpiritModel>>;
    // Shows the new spirits in a reward window and calls `closed` once it is disabled.
    using Presenter = std::function<void(SpiritRewardWindow, const std::vector<SpiritModel*>&,
                                         std::function<void()> closed)>;

    // The first controller that started and still lives (a "Home" built again has a new one).
    static SpiritsController* Instance();

    static ModelList& models();
    static std::int32_t hasAmount();
    // The "tl-spirit-max" talent, truncated.
    static std::int32_t maxAmount();
    static bool isFull();
    static SpiritModel* GetModel(const std::string& key);
    // The same, trying the position `hint` first and leaving the found position there: a
    // reader that asks for the same spirit every frame finds it at once.
    static SpiritModel* GetModel(const std::string& key, std::size_t& hint);

    // Replaces the collection with every stored "Spirit/" record, in the file's key order,
    // and follows talent level-ups. The component's start runs it.
    static void LoadModels();

    // Creates count spirits (draws use the guarantee row from the 30th draw on), shows them
    // and adds them when the window closes. A missing drop row throws and ends the batch;
    // the spirits made before it stay saved.
    static void OpenRandomGetPop(std::int32_t count, const std::string& dropKey,
                                 const std::string& areaKey);
    // The two halves of it, for a caller that writes the save between them: the spirits
    // made (in the cached save, not yet in the collection), then shown in the new-spirit popup
    // and added when it closes.
    static ModelList CreateRandomBatch(std::int32_t count, const std::string& dropKey,
                                       const std::string& areaKey);
    static void ShowNewSpirits(ModelList made);
    // The SpiritDrop table has the row.
    static bool HasDropRow(const std::string& dropKey);
    // The spirits won in an exception stage: failed creations are skipped (logged); the save
    // is written with them before the window shows them; after it closes they join the
    // collection and `then` runs (the stage's next step).
    static void OpenGetPop(std::int32_t bonusSpiritNum, const std::string& bonusSpiritDrop,
                           const std::string& bonusSpiritPlace, std::function<void()> then = {});
    // The spirits a purchase or a reward grants: `count` spirits of the drop row, met in the
    // area of the stage being played, else of the saved current stage. They are in the cached
    // save before this returns, so the save that records the grant holds them, and they are
    // shown like a draw's. A missing drop row throws before any spirit is made.
    static void GrantRandomSpirits(std::int32_t count, const std::string& dropKey);
    // The area key of the stage being played, else of the saved current stage ("Forest" for
    // "Forest_1").
    static std::string CurrentAreaKey();
    // How many spirits the player has ("unlockedSpiritCount" of the stage reports): the
    // collection once loaded, else the stored spirit records.
    static std::int32_t UnlockedSpiritCount();
    static void AddCheatSpirit(int n, int index);
    static void CalAllExpAndSpend();
    // A new exception-stage spirit, or none (logged) when its creation fails.
    static std::unique_ptr<SpiritModel> CreateModel(const std::string& dropKey,
                                                    const std::string& stageName, int index);
    // Removes a spirit from the collection (released or eaten); its record stays until the
    // caller deletes it.
    static std::unique_ptr<SpiritModel> Remove(const std::string& key);

    // Filled by the reward windows; without one a batch joins the collection at once.
    static void SetPresenter(Presenter presenter);
    // Filled by the spirit draws.
    static void SetGacha(SpiritGachaSource gacha);

    static engine::Event<> OnNewSpirit;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static void Present(SpiritRewardWindow window, std::vector<std::unique_ptr<SpiritModel>> made,
                        std::function<void()> then);
};

}  // namespace ashvale
