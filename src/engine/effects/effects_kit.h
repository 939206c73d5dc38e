#pragma once
// The effects kit: short sprite effects (frames played once) and particle bursts (a simple
// emitter: count, lifetime, speed, direction spread, gravity, colour and scale over life),
// played at a world position on a sorting layer and order, and returned to their pool when done.
// The looks are data (EffectDef, or a JSON file of them: assets/art/effects.json holds the
// battle's slashes, sparks, hits, explosions, rebirth, learning and talent looks over the art's
// pictures). Effects run on scaled game time, so they stand still while the time scale is 0.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/pool/object_pool.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace ashvale::engine {

struct EffectDef {
    std::string name;
    // Frame effects: one list of sprite paths per variant ("type" 0, 1, ...), played at fps;
    // the last frame then stays `hold` seconds (a single picture lives `hold` plus one frame).
    // Over that whole time the picture's colour and scale go from start to end.
    std::vector<std::vector<std::string>> variants;
    float fps = 24;
    float hold = 0;
    Color bodyStartColor = Color::White();
    Color bodyEndColor = Color::White();
    float bodyStartScale = 1, bodyEndScale = 1;
    // Bursts: particles thrown from the point; each lives `lifetime` seconds.
    int particleCount = 0;
    std::string particleSprite;
    float lifetime = 0.5f;
    float speedMin = 1, speedMax = 2;    // units per second
    float angleMin = 0, angleMax = 360;  // degrees, counter-clockwise from +x
    float gravity = 0;                   // units per second squared, downwards
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startScale = 1, endScale = 1;
    int prewarm = 0;  // copies made when the look is defined
    // The pictures' pixels per world unit (the battle art's is 1080 / 1.9), whatever the
    // sprites' own: a picture's size is its pixels over this, times the scales.
    float pixelsPerUnit = 100;

    // Seconds until the effect is done: its longest variant's frames and hold, and its
    // particles' life.
    float Duration() const;
    // The frames' part alone (0 without frames).
    float BodyDuration() const;

    // A look from its JSON form: the fields above by name (colours as "#RRGGBB" or "#RRGGBBAA"),
    // "name" required, the rest optional. Throws std::invalid_argument naming the look and the
    // field for a wrong type, a bad colour, an unknown field or a value out of range.
    static EffectDef FromJson(const nlohmann::json& j);
};

// How one play is placed (the fields of the callers' trigger parameters).
struct EffectParams {
    Vector3 position;
    Vector2 scale{1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int type = 0;  // the variant of a frame effect; out of range plays variant 0
};

// Plays one look on its object and releases the object to its pool when done.
class EffectPlayer : public Component, public IPoolable {
  public:
    float elapsed() const { return elapsed_; }
    bool playing() const { return playing_; }
    void Begin(const EffectParams& params);

    // Set when the template is built.
    std::shared_ptr<const EffectDef> def;
    std::vector<std::vector<std::shared_ptr<Sprite>>> frames;
    std::shared_ptr<Sprite> particle;
    Ref<SpriteRenderer> body;                 // shows the frames (on the child "Body")
    std::vector<Ref<SpriteRenderer>> sparks;  // one per particle

  protected:
    void Update() override;
    void OnDespawn() override;

  private:
    struct Particle {
        Vector2 velocity;
    };
    void Apply();

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    int variant_ = 0;
    bool playing_ = false;
    Vector2 scale_{1, 1};
};

class EffectsKit : public Component {
  public:
    EffectsKit() = default;
    // A copy has the same looks (their templates re-pointed into the copy) and pools of its own.
    EffectsKit(const EffectsKit& o);
    EffectsKit& operator=(const EffectsKit&) = delete;

    // Registers (or replaces) a look and builds its template.
    void Define(EffectDef def);
    // Defines every look of a file {"looks": [ ... ]} and returns how many. A missing file logs
    // an error and defines none; a bad one throws std::invalid_argument naming the file.
    int DefineFromFile(const std::filesystem::path& file);
    bool Has(const std::string& name) const;
    // Plays a look; null (with a warning) for an unknown name.
    GameObject* Play(const std::string& name, const EffectParams& params);
    // The pool of a look (tests, pre-warming); null for an unknown name.
    ObjectPool* PoolOf(const std::string& name);

  protected:
    void OnDestroy() override;

  private:
    struct Look {
        std::string name;
        Ref<GameObject> prefab;  // an inactive child of the kit
        std::unique_ptr<ObjectPool> pool;
    };
    Look* Find(const std::string& name);
    ObjectPool& PoolFor(Look& look);
    std::vector<Look> looks_;
};

}  // namespace ashvale::engine
