/*
 * Builds the battle's objects in code and binds them to resource paths, so the rest of the game
 * loads a monster, the hero, a coin or the floating text as it would a stored template. Register
 * sets the layer rules and binds each path to its Build method; the work is done when a path is
 * loaded. Creatures share one recipe: a rig, then body, hit-point bar, stun mark and sound, and
 * last an optional skill hook. Art that cannot be used surfaces as BattleTemplateError, while a
 * missing bullet look is only logged. Paths come from the published configuration, with built-in
 * defaults when it is absent or blank.
 */
#include "battle/battle_templates.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/bubble_text.h"
#include "battle/character_sprite.h"
#include "battle/coin_sprite.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "data/records.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/effects/effects_kit.h"
#include "engine/effects/world_text.h"
#include "engine/io/json_file.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "foundation/config/table_checks.h"
#include "foundation/config/table_registry.h"
#include "foundation/config/table_set.h"
#include "foundation/shell/game_layers.h"
#include "foundation/shell/sound_paths.h"

namespace ashvale {

// Hook that adds skills to a monster. It may stay empty; BuildMonster then yields a monster
// without skill additions.
engine::Slot<void(engine::GameObject&, const engine::Rig&, const MonsterData&)>
    BattleTemplates::monsterSkillBuilder;
engine::Slot<void(engine::GameObject&, const engine::Rig&)> BattleTemplates::heroSkillBuilder;

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The two hooks are static and would outlive a reset of the engine's static state, so they are
// emptied with it and have to be set again afterwards.
const engine::StaticReset reset{"BattleTemplates", [] {
                                    BattleTemplates::monsterSkillBuilder.Reset();
                                    BattleTemplates::heroSkillBuilder.Reset();
                                }};

// A boss is drawn at its final size and grows by the boss buff (1.6 for a creature of scale
// below 1.15): it starts at 1 / 1.6, so a buffed boss shows at its art's size and an
// unbuffed one at its kind's.
constexpr float kBossRestScale = 1.0f / 1.6f;
constexpr float kBarFillInset = 4;  // pixels between the bar's back and its fill, per side

constexpr const char* kHeroSkillObjects[] = {"Melee Attack Asl", "Melee Attack Asl 2",
                                             "Magic Bullet Asl", "Magic Bullet Asl 2"};

// Null until the tables are published; callers then use their default paths. The pointer leads
// into the current table set, so use it at once and do not store it.
const Config* PublishedConfig() {
    return TableRegistry::IsPublished() ? &TableRegistry::Current().GetConfig() : nullptr;
}

// Turns the engine's rig error into the battle's own error type and names the monster, so a caller
// has one type to catch.
std::shared_ptr<const engine::Rig> LoadRig(const std::string& key) {
    try {
        return engine::Rigs::Load(key);
    } catch (const engine::RigError& e) {
        throw BattleTemplateError("monster \"" + key + "\" has no usable art: " + e.what());
    }
}

engine::SpriteRenderer* AddSprite(GameObject* go, const std::string& path, Vector2 pivot,
                                  int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(path);
    // The scale belongs to the sprite, not the renderer, so SetSprite has to come first. Sizes
    // computed from Width() / kPixelsPerUnit, as in AddHpBar, match the drawn size only because of
    // this.
    sr->sprite->pixelsPerUnit = BattleTemplates::kPixelsPerUnit;
    sr->pivot = pivot;
    sr->sortingOrder = order;
    return sr;
}

// Scene data: masses that make the knock-back forces of the tables and skills (a killed
// monster's knock-up is 50 up) arcs across part of the field, not out of it.
constexpr float kMonsterMass = 10;
constexpr float kCoinMass = 8;

// The body and the box of a creature, on its layer.
void AddBody(GameObject* root, const engine::Rig& rig, int layer, float mass) {
    // The layer selects which collisions apply, by the pairs set in SetUpLayers.
    root->layer = layer;
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Keeps the creature upright when knock-back forces push it.
    body->SetFreezeRotation(true);
    body->SetMass(mass);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(rig.size);
}

// The bar's back at the rig's "HP" anchor and the fill "HP" over it, drawn from its left end
// (its horizontal scale is the share of hit points left).
void AddHpBar(GameObject* root, const engine::Rig& rig, const std::string& fill) {
    // Without an "HP" anchor the bar sits half the box height above the root's origin: a rig 2
    // units high gets it at y = 1.
    const Vector2 at = rig.anchors.count("HP") ? rig.anchors.at("HP") : Vector2{0, rig.size.y / 2};
    auto* back = GameObject::Create("HP Back", root->transform());
    back->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* backSr = AddSprite(back, "Battle/HpBar/Back", {0.5f, 0.5f}, BattleTemplates::kBarOrder);
    const float backWidth = backSr->sprite->Width() / BattleTemplates::kPixelsPerUnit;
    auto* bar = GameObject::Create(CharacterSprite::kHpBarName, root->transform());
    const float inset = kBarFillInset / BattleTemplates::kPixelsPerUnit;
    // The back is centred on the anchor, so its left edge lies half its width to the left, and the
    // inset moves the fill in from there. For a back 100 pixels wide the fill starts 50 - 4 = 46
    // pixels left of the anchor. The fill's pivot at x = 0 holds that edge still while its
    // horizontal scale shrinks.
    bar->transform()->SetLocalPosition({at.x - backWidth / 2 + inset, at.y, 0});
    AddSprite(bar, fill, {0, 0.5f}, BattleTemplates::kBarOrder + 1);
}

void AddStunMark(GameObject* root, const engine::Rig& rig) {
    const Vector2 at =
        rig.anchors.count("Dizzy") ? rig.anchors.at("Dizzy") : Vector2{0, rig.size.y / 2};
    auto* mark = GameObject::Create(CharacterSprite::kDizzyName, root->transform());
    mark->transform()->SetLocalPosition({at.x, at.y, 0});
    AddSprite(mark, "Battle/StunMark", {0.5f, 0.5f}, BattleTemplates::kBarOrder);
    // Hidden from the start, so a fresh creature does not look stunned.
    mark->SetActive(false);
}

nlohmann::json ReadArtJson(const std::string& name) {
    const std::string file = engine::AssetPaths::In("art", name) + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BattleTemplateError(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Parsing with exceptions off yields a discarded value for malformed text, so bad syntax and a
    // wrong top-level type end in the same error, which names the file.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw BattleTemplateError(file + ": not a JSON object");
    return j;
}

// The fallback covers a missing key, a value that is not a string and a string that does not parse
// as a colour, so a bad colour never stops a template from being built.
engine::Color HexColor(const nlohmann::json& j, const char* key, engine::Color fallback) {
    if (!j.contains(key) || !j.at(key).is_string()) return fallback;
    return engine::Color::FromHex(j.at(key).get<std::string>()).value_or(fallback);
}

// A floating-text look's clip, read in the rig clip format (pixels to units by the battle
// art's scale), for a bubble made of a root and its child "Inner".
std::shared_ptr<const engine::AnimationClip> BubbleClip(const std::string& style,
                                                        const nlohmann::json& clip) {
    // Wraps the clip in a minimal rig with the single part "Inner", so the rig parser can read it
    // unchanged. That part name has to match the child BuildBubbleText creates, or the clip's
    // motion has nothing to act on.
    nlohmann::json rig = {{"name", style},
                          {"pixelsPerUnit", BattleTemplates::kPixelsPerUnit},
                          {"parts", nlohmann::json::array({{{"name", "Inner"}}})},
                          {"clips", nlohmann::json::array({clip})}};
    try {
        auto parsed = engine::Rigs::Parse(rig.dump(), "bubble_text.json: " + style);
        // The wrapper lists exactly one clip, so the front one is the clip passed in. The shared
        // pointer keeps it alive after the parsed rig is gone.
        return parsed.clips.front();
    } catch (const engine::RigError& e) {
        throw BattleTemplateError(e.what());
    }
}
}  // namespace

// Passes the bubble root's colour (the fade) to its pictures and the alpha to its text, each
// at the root's drawing order plus its own offset, so a critical number's burst stays behind
// its text.
class BubbleTint : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SpriteRenderer>> parts;
    // Runs parallel to parts by index; a part without an entry here is drawn at the root's own
    // order.
    std::vector<int> offsets;
    engine::Ref<engine::WorldText> text;
    engine::Color textColor = engine::Color::White();
    int textOffset = 1;

  protected:
    void LateUpdate() override {
        // Found once, not every frame: the bubble keeps its renderer while it lives.
        if (!own_)
            own_ = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
        auto* own = own_.Get();
        if (!own) return;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (auto* sr = parts[i].Get()) {
                // Pictures take the root's whole colour, tint included, whereas the text below
                // keeps its own hue and takes only the fade.
                sr->color = own->color;
                sr->sortingLayerName = own->sortingLayerName;
                sr->sortingOrder = own->sortingOrder + (i < offsets.size() ? offsets[i] : 0);
            }
        if (auto* t = text.Get()) {
            // Starts from the stored colour each frame, not from the label's current one, or the
            // fade would multiply into itself. With a text alpha of 0.8 and a root alpha of 0.5
            // the label shows 0.4, and stays at 0.4 for as long as the root does.
            engine::Color c = textColor;
            c.a *= own->color.a;
            t->SetColor(c);
            t->sortingLayerName = own->sortingLayerName;
            t->sortingOrder = own->sortingOrder + textOffset;
        }
    }

  private:
    engine::Ref<engine::SpriteRenderer> own_;
};

// An empty key gives the base path with its trailing slash, which Register uses as the prefix for
// all monsters.
std::string BattleTemplates::MonsterPath(const std::string& key) {
    const Config* c = PublishedConfig();
    const std::string base = c && !c->monsterPath.empty() ? c->monsterPath : kDefaultMonsterPath;
    return base + "/" + key;
}

std::string BattleTemplates::HeroPath() {
    const Config* c = PublishedConfig();
    return c && !c->hero.empty() ? c->hero : kDefaultHeroPath;
}

// Stops at the first row with a fault, so the error names one monster even when several have bad
// art.
void BattleTemplates::CheckMonsterArt(const std::vector<MonsterData>& rows) {
    for (const auto& row : rows)
        if (const std::string fault = table_checks::MonsterArtFault(row.Key()); !fault.empty())
            throw BattleTemplateError(fault);
}

// Loads the rig before creating any object, so a monster without usable art throws with nothing
// left in the scene. The rig supplies the box size and the anchors that the later steps read.
GameObject* BattleTemplates::BuildMonster(const MonsterData& row) {
    auto rig = LoadRig(row.Key());
    GameObject* root = GameObject::Create(row.Key());
    root->AddComponent<Monster>();
    engine::Rigs::Build(*rig, root);
    AddBody(root, *rig, GameLayers::Enemy(), kMonsterMass);
    AddHpBar(root, *rig, "Battle/HpBar/Enemy");
    AddStunMark(root, *rig);
    auto* audio = root->AddComponent<engine::AudioSource>();
    audio->SetClip(SoundPaths::MonsterAttack(row.Key()));
    auto* view = root->AddComponent<MonsterSprite>();
    // Resolved through the path that Register binds to BuildCoin, so registration has to come
    // before the first monster is built.
    view->coinTemplate = engine::Resources::Load(kCoinPath);
    // The presence of the "boss" entry decides; its value is not read. The root is scaled to
    // 0.625, and its bar and stun mark shrink with it as children.
    if (rig->info.count("boss"))
        root->transform()->SetLocalScale({kBossRestScale, kBossRestScale, 1});
    // Runs last, so the hook receives a monster whose rig, body, bar, sound and view are already
    // in place.
    if (monsterSkillBuilder) monsterSkillBuilder(*root, *rig, row);
    return root;
}

GameObject* BattleTemplates::BuildHero() {
    std::shared_ptr<const engine::Rig> rig;
    try {
        // The art is found by the hero's object name, not by HeroPath, so a configured path
        // changes where the template is registered but not which rig it uses.
        rig = engine::Rigs::Load(Hero::kObjectName);
    } catch (const engine::RigError& e) {
        throw BattleTemplateError(std::string("the hero has no usable art: ") + e.what());
    }
    GameObject* root = GameObject::Create(Hero::kObjectName);
    auto* hero = root->AddComponent<Hero>();
    // Scene data: a walk that crosses the field in about three seconds at the stage scale.
    hero->speed = 0.5f;
    engine::Rigs::Build(*rig, root);
    AddBody(root, *rig, GameLayers::Player(), Hero::kBaseBodyMass);
    AddHpBar(root, *rig, "Battle/HpBar/Hero");
    AddStunMark(root, *rig);
    // Empty holders, created before the hook below so that heroSkillBuilder can already find them
    // under the hero.
    for (const char* name : kHeroSkillObjects) GameObject::Create(name, root->transform());
    auto* fx = GameObject::Create("Level Up Effects", root->transform());
    // The level-up looks live in a kit on the hero's own child, apart from the shared battle kit
    // that DefineBattleLooks fills.
    DefineLevelUpLooks(*fx->AddComponent<engine::EffectsKit>());
    auto* audio = root->AddComponent<engine::AudioSource>();
    audio->SetClip(SoundPaths::kLevelUp);
    root->AddComponent<HeroSprite>();
    if (heroSkillBuilder) heroSkillBuilder(*root, *rig);
    return root;
}

GameObject* BattleTemplates::BuildCoin() {
    GameObject* root = GameObject::Create("Coin");
    root->layer = GameLayers::Coin();
    AddSprite(root, "Battle/Coin", {0.5f, 0.5f}, kCoinOrder);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetMass(kCoinMass);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    // The radius is given in art pixels and converted to units, so it keeps fitting the picture if
    // kPixelsPerUnit changes.
    circle->SetRadius(28 / kPixelsPerUnit);
    circle->SetSharedMaterial({0.6f, 0.35f});
    root->AddComponent<CoinSprite>();
    return root;
}

// Makes one child per entry in the file's "styles", named after its key. Each is a root that
// carries the fade, an "Inner" part that the clip can move, and below that the text with an
// optional burst picture.
GameObject* BattleTemplates::BuildBubbleText() {
    const auto data = ReadArtJson("bubble_text");
    if (!data.contains("styles") || !data.at("styles").is_object())
        throw BattleTemplateError("bubble_text.json: no styles");
    GameObject* root = GameObject::Create("Bubble Text Manager");
    for (auto it = data.at("styles").begin(); it != data.at("styles").end(); ++it) {
        const std::string style = it.key();
        const auto& look = it.value();
        GameObject* bubble = GameObject::Create(style, root->transform());
        // Gets no picture here: this renderer holds the colour, layer and order that BubbleTint
        // copies to the visible children.
        auto* own = bubble->AddComponent<engine::SpriteRenderer>();
        own->sortingOrder = kTextOrder;
        auto* tint = bubble->AddComponent<BubbleTint>();
        auto* animator = bubble->AddComponent<engine::Animator>();
        if (!look.contains("clip"))
            throw BattleTemplateError("bubble_text.json: " + style + " has no clip");
        auto clip = BubbleClip(style, look.at("clip"));
        // The state is named after the clip, not the style, so renaming a clip in the file renames
        // the animator state too.
        animator->AddState(clip->name, clip);
        GameObject* inner = GameObject::Create("Inner", bubble->transform());
        GameObject* text = GameObject::Create("Text", inner->transform());
        auto* label = text->AddComponent<engine::WorldText>();
        label->SetFontSize(look.value("size", 48.0f));
        label->SetBold(look.value("bold", true));
        label->SetRichText(false);
        // Stored in the tint as well as the label, because BubbleTint rewrites the label's colour
        // from its own copy.
        tint->textColor = HexColor(look, "color", engine::Color::White());
        label->SetColor(tint->textColor);
        if (look.contains("outline") && look.at("outline").is_object())
            label->SetOutline(HexColor(look.at("outline"), "color", engine::Color::Black()),
                              look.at("outline").value("width", 0.0f));
        label->SetPixelsPerUnit(kPixelsPerUnit);
        // One above the root, the same as the default textOffset in BubbleTint, so the order does
        // not jump on the first late update.
        label->sortingOrder = kTextOrder + 1;
        tint->text = label;
        if (look.contains("burst") && look.at("burst").is_string()) {
            GameObject* burst = GameObject::Create("Burst", inner->transform());
            auto* sr =
                AddSprite(burst, look.at("burst").get<std::string>(), {0.5f, 0.5f}, kTextOrder);
            // Both lists grow together to keep their indexes matched. Offset 0 puts the burst at
            // the root's order, one below the text.
            tint->parts.emplace_back(sr);
            tint->offsets.push_back(0);
        }
        // The template's own text: a style shown without one (a miss, a level-up) reads so.
        if (style == "Miss" || style == "MissMini") label->SetText("Miss");
        if (style == "LevelUp") label->SetText("Level Up!");
    }
    root->AddComponent<BubbleTextManager>();
    return root;
}

void BattleTemplates::DefineBattleLooks(engine::EffectsKit& kit) {
    engine::EffectDef slash;
    slash.name = "Slash";
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Effects/Slash/" + std::to_string(i);
        // The effect names its pictures by path alone, so the battle scale is set on the loaded
        // sprite itself.
        engine::Sprites::Load(path)->pixelsPerUnit = kPixelsPerUnit;
        // Each of the three pictures, 0 to 2, is a variant of its own, not a frame in one
        // sequence.
        slash.variants.push_back({path});
    }
    slash.fps = 6;
    slash.prewarm = 2;
    kit.Define(slash);
    // The bullets' hit and explosion, as the art's effects file draws them. Without them a
    // bullet still hits and sounds; only its picture is missing, so this is logged, not fatal.
    const std::string file = engine::AssetPaths::In("art", "effects") + ".json";
    const engine::JsonFileRead read = engine::ReadJsonObjectFile(file);
    // The order of the tests matters: read.value is const, and indexing a const JSON object by a
    // key it lacks is undefined, so contains has to succeed first.
    const bool readable = read.status == engine::JsonFileStatus::Ok &&
                          read.value.contains("looks") && read.value["looks"].is_array();
    for (const char* name : {kBulletHitLook, kBulletExplosionLook}) {
        bool found = false;
        if (readable)
            for (const auto& look : read.value["looks"])
                if (look.is_object() && look.value("name", "") == name) {
                    // The search does not stop at a match; if the file lists a name twice, both
                    // entries are defined in file order.
                    kit.Define(engine::EffectDef::FromJson(look));
                    found = true;
                }
        // Checked per look, so an unreadable file logs two errors, one for each name.
        if (!found)
            engine::Log::Errorf("[BattleTemplates](DefineBattleLooks) no look \"{}\" in {}", name,
                                file);
    }
}

// The looks are named by HeroSprite's constants, which are what the hero's view has to ask for.
void BattleTemplates::DefineLevelUpLooks(engine::EffectsKit& kit) {
    engine::Sprites::Load("Effects/LevelUp/Spark")->pixelsPerUnit = kPixelsPerUnit;
    engine::Sprites::Load("Effects/LevelUp/Glow")->pixelsPerUnit = kPixelsPerUnit;
    engine::EffectDef sparks;
    sparks.name = HeroSprite::kLevelUpSparks;
    sparks.particleCount = 14;
    sparks.particleSprite = "Effects/LevelUp/Spark";
    sparks.lifetime = 0.8f;
    sparks.speedMin = 0.4f;
    sparks.speedMax = 1.0f;
    // The range is centred on 90, reaching 60 to either side.
    sparks.angleMin = 30;
    sparks.angleMax = 150;
    sparks.gravity = 0.6f;
    // Alpha ends at 0 while the scale falls from 1 to 0.4, so a spark fades and shrinks over its
    // 0.8 seconds instead of vanishing at full size.
    sparks.endColor = {1, 1, 1, 0};
    sparks.startScale = 1;
    sparks.endScale = 0.4f;
    kit.Define(sparks);
    engine::EffectDef glow;
    glow.name = HeroSprite::kLevelUpConsume;
    glow.variants = {{"Effects/LevelUp/Glow"}};
    glow.fps = 2;
    kit.Define(glow);
}

// Monsters pass through one another, and coins pass through coins, monsters and the hero. The pair
// of hero and monster is not touched here, nor is any pair with the ground or walls.
void BattleTemplates::SetUpLayers() {
    using engine::Physics2D;
    const int enemy = GameLayers::Enemy(), player = GameLayers::Player(), coin = GameLayers::Coin();
    Physics2D::IgnoreLayerCollision(enemy, enemy, true);
    Physics2D::IgnoreLayerCollision(coin, coin, true);
    Physics2D::IgnoreLayerCollision(coin, enemy, true);
    Physics2D::IgnoreLayerCollision(coin, player, true);
}

// The hero's path and the monster prefix are worked out once, here. Register has to run after the
// tables are published; otherwise the default paths are bound and later lookups by the configured
// ones miss.
void BattleTemplates::Register() {
    SetUpLayers();
    engine::Resources::Register(kCoinPath, [] { return BuildCoin(); });
    engine::Resources::Register(kBubbleTextPath, [] { return BuildBubbleText(); });
    engine::Resources::Register(HeroPath(), [] { return BuildHero(); });
    const std::string prefix = MonsterPath("");
    engine::Resources::RegisterPrefix(
        prefix,
        [prefix](const std::string& path) -> GameObject* {
            // What follows the prefix is the monster's key: a prefix of 9 characters and a path of
            // 14 leave a key of 5.
            const std::string key = path.substr(prefix.size());
            // The row is looked up on each call, not at registration, so the builder reads the
            // table set that is current at that moment.
            const MonsterData* row = TableRegistry::IsPublished()
                                         ? TableRegistry::Current().MonsterDataByKey().Find(key)
                                         : nullptr;
            // An unknown key, or a load before the tables are published, throws and does not
            // return null.
            if (!row) throw BattleTemplateError("no monster \"" + key + "\" in the monster table");
            return BuildMonster(*row);
        },
        [prefix] {
            // Lists the loadable monster paths, one per table row in table order; the list is
            // empty until the tables are published.
            std::vector<std::string> paths;
            if (TableRegistry::IsPublished())
                for (const auto& row : TableRegistry::Current().MonsterDataArray())
                    paths.push_back(prefix + row.Key());
            return paths;
        });
}

}  // namespace ashvale
