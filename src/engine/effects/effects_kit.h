#pragma once
// The effects kit: short sprite effects (frames played once) and particle bursts (a simple
// emitter: count, lifetime, speed, direction spread, gravity, colour and scale over life),
// played at a world position on a sorting layer and order, and returned to their pool when done.
// The looks are data (EffectDef); the game defines the ones it triggers (slashes, sparks,
// explosions...) and the art provides their pictures. Effects run on scaled game time, so they
// stand still while the time scale is 0.
#include <memory>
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
    // Frame effects: one list of sprite paths per variant ("type" 0, 1, ...), played at fps.
    std::vector<std::vector<std::string>> variants;
    float fps = 24;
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

    // Seconds until the effect is done: its longest variant's frames, and its particles' life.
    float Duration() const;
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
    Ref<SpriteRenderer> body;                 // shows the frames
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
