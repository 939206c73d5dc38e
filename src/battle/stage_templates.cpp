/*
 * Serves stage objects by resource path, assembling them from table rows and a JSON file of area
 * backgrounds. Register installs a builder and a path lister for two prefixes. A request runs from
 * the builder's table check to BuildLoopStage or BuildExStage, which share BuildStage for the
 * background picture and the looping music. The background comes from a parsed copy of the art
 * file that is kept between calls. Publish the tables before calling Register, because the
 * configured prefixes are read at that moment.
 */
#include "battle/stage_templates.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/battle_templates.h"
#include "battle/loop_stage.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/sound_paths.h"

namespace ashvale {

using engine::GameObject;

engine::Slot<void(GameObject&, const std::string&)> StageTemplates::exStageKind;

namespace {
// A static reset empties the hook, so it must be installed again before exception templates get
// their kind.
const engine::StaticReset reset{"StageTemplates", [] { StageTemplates::exStageKind.Reset(); }};

// Null while the tables are unpublished; the path methods then use their default folders.
const Config* PublishedConfig() {
    return TableRegistry::IsPublished() ? &TableRegistry::Current().GetConfig() : nullptr;
}

std::string OrDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

const nlohmann::json& StagesArt() {
    // Read once per assets root: the backgrounds never change while the game runs.
    static std::string readFor;
    static nlohmann::json art;
    if (readFor != engine::AssetPaths::Root() || art.is_null()) {
        const std::string file = engine::AssetPaths::In("art", "stages") + ".json";
        std::ifstream in(file, std::ios::binary);
        if (!in) throw StageTemplateError(file + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // Parsing without exceptions marks bad text as discarded. The result stays local until it
        // passes the checks, so a refused file leaves art and readFor as they were and the next
        // call reads again.
        auto j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("areas") || !j["areas"].is_object())
            throw StageTemplateError(file + ": not a stage art file (no \"areas\")");
        art = std::move(j);
        readFor = engine::AssetPaths::Root();
    }
    return art;
}

// Falls back to the battle's own scale when the art gives no number or one that is not positive,
// since sizes are pixels divided by this value.
float PixelsPerUnit() {
    const auto& art = StagesArt();
    if (art.contains("pixelsPerUnit") && art["pixelsPerUnit"].is_number()) {
        const float ppu = art["pixelsPerUnit"].get<float>();
        if (ppu > 0) return ppu;
    }
    return BattleTemplates::kPixelsPerUnit;
}

GameObject* BuildStage(const std::string& name, const std::string& areaKey,
                       const std::string& music) {
    // Looked up before any object is created: an unknown area throws here and leaves no half-built
    // stage behind.
    const std::string background = StageTemplates::BackgroundOf(areaKey);
    GameObject* root = GameObject::Create(name);
    auto* bg = GameObject::Create(StageTemplates::kBackgroundName, root->transform());
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(background);
    // Set after SetSprite, because it is written through the sprite the renderer then holds.
    sr->sprite->pixelsPerUnit = PixelsPerUnit();
    sr->sortingLayerName = StageTemplates::kBackgroundLayer;
    auto* audio = root->AddComponent<engine::AudioSource>();
    audio->SetClip(music);
    audio->SetLoop(true);
    return root;
}
}  // namespace

// By default "Forest_1" gives "Prefabs/Stages/Loop/Forest_1". An empty id gives the folder with
// its final slash, which Register uses as the prefix.
std::string StageTemplates::LoopStagePath(const std::string& stageId) {
    const Config* c = PublishedConfig();
    return OrDefault(c ? c->loopStagePath : "", kDefaultLoopStagePath) + "/" + stageId;
}

std::string StageTemplates::ExStagePath(const std::string& areaKey) {
    const Config* c = PublishedConfig();
    return OrDefault(c ? c->exStagePath : "", kDefaultExStagePath) + "/" + areaKey + "_Ex";
}

// The area tables win over the spelling of the id, and the first area listing it is taken. In the
// fallback, an id without "_" is returned whole.
std::string StageTemplates::AreaOf(const std::string& stageId) {
    if (TableRegistry::IsPublished())
        for (const AreaData& area : TableRegistry::Current().AreaDataArray())
            for (const std::string& s : area.Stages())
                if (s == stageId) return area.Key();
    return stageId.substr(0, stageId.find('_'));
}

std::string StageTemplates::BackgroundOf(const std::string& areaKey) {
    // Indexing a const JSON object needs the key to exist; StagesArt has already refused a file
    // without "areas".
    const auto& areas = StagesArt()["areas"];
    auto it = areas.find(areaKey);
    if (it == areas.end() || !it->is_object() || !it->contains("sprite") ||
        !(*it)["sprite"].is_string())
        throw StageTemplateError("area \"" + areaKey + "\" has no background in stages.json");
    return (*it)["sprite"].get<std::string>();
}

GameObject* StageTemplates::BuildLoopStage(const std::string& stageId) {
    const std::string area = AreaOf(stageId);
    GameObject* root = BuildStage(stageId, area, SoundPaths::StageBgm(area));
    root->AddComponent<LoopStage>();
    return root;
}

GameObject* StageTemplates::BuildExStage(const std::string& areaKey) {
    GameObject* root = BuildStage(areaKey + "_Ex", areaKey, SoundPaths::kExceptionStageBgm);
    if (exStageKind) exStageKind(*root, areaKey);
    return root;
}

// The prefixes are fixed when this runs, but the callbacks read the tables on each call, so rows
// published later are served under the same prefixes.
void StageTemplates::Register() {
    const std::string loopPrefix = LoopStagePath("");
    engine::Resources::RegisterPrefix(
        loopPrefix,
        [loopPrefix](const std::string& path) -> GameObject* {
            const std::string id = path.substr(loopPrefix.size());
            // A path that names no stage row serves nothing: the host reports it missing.
            if (!TableRegistry::IsPublished() ||
                !TableRegistry::Current().StageDataByKey().Find(id))
                return nullptr;
            return BuildLoopStage(id);
        },
        [loopPrefix] {
            std::vector<std::string> paths;
            if (TableRegistry::IsPublished())
                for (const StageData& row : TableRegistry::Current().StageDataArray())
                    paths.push_back(loopPrefix + row.Key());
            return paths;
        });
    // An empty area gives "Prefabs/Stages/Exception/_Ex" by default; cutting three characters
    // leaves the folder with its slash.
    const std::string exPrefix = ExStagePath("");
    const std::string exFolder = exPrefix.substr(0, exPrefix.size() - 3);  // without "_Ex"
    engine::Resources::RegisterPrefix(
        exFolder,
        [exFolder](const std::string& path) -> GameObject* {
            std::string name = path.substr(exFolder.size());
            // The length test comes first so that size() - 3 cannot wrap around, and it refuses a
            // bare "_Ex". "Forest_Ex" passes and yields "Forest".
            if (name.size() <= 3 || name.compare(name.size() - 3, 3, "_Ex") != 0) return nullptr;
            const std::string area = name.substr(0, name.size() - 3);
            if (!TableRegistry::IsPublished() ||
                !TableRegistry::Current().AreaDataByKey().Find(area))
                return nullptr;
            return BuildExStage(area);
        },
        [exFolder] {
            // Unpublished tables give an empty list, not an error.
            std::vector<std::string> paths;
            if (TableRegistry::IsPublished())
                for (const AreaData& row : TableRegistry::Current().AreaDataArray())
                    paths.push_back(exFolder + row.Key() + "_Ex");
            return paths;
        });
}

}  // namespace ashvale
