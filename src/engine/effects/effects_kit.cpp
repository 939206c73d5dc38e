#include "engine/effects/effects_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/time.h"

namespace ashvale::engine {

namespace {
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

float EffectDef::Duration() const {
    float d = 0;
    if (fps > 0)
        for (const auto& v : variants) d = std::max(d, static_cast<float>(v.size()) / fps);
    if (particleCount > 0) d = std::max(d, lifetime);
    return d;
}

// ---- player ----

void EffectPlayer::Begin(const EffectParams& params) {
    if (!def) return;
    elapsed_ = 0;
    playing_ = true;
    scale_ = params.scale;
    variant_ = params.type >= 0 && params.type < static_cast<int>(frames.size()) ? params.type : 0;
    transform()->SetLocalScale({params.scale.x, params.scale.y, 1});
    auto place = [&](SpriteRenderer* r) {
        r->sortingLayerName = params.sortingLayerName;
        r->sortingOrder = params.sortingOrder;
    };
    if (SpriteRenderer* r = body.Get()) {
        place(r);
        r->sprite = frames.empty() || frames[static_cast<std::size_t>(variant_)].empty()
                        ? nullptr
                        : frames[static_cast<std::size_t>(variant_)].front();
        r->color = Color::White();
    }
    particles_.resize(sparks.size());
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        float angle = Random::Range(def->angleMin, def->angleMax) * kDeg;
        float speed = Random::Range(def->speedMin, def->speedMax);
        particles_[i].velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        if (SpriteRenderer* r = sparks[i].Get()) place(r);
    }
    Apply();
}

void EffectPlayer::Apply() {
    if (SpriteRenderer* r = body.Get(); r && !frames.empty()) {
        const auto& list = frames[static_cast<std::size_t>(variant_)];
        if (!list.empty()) {
            auto i = static_cast<std::size_t>(std::max(0.0f, elapsed_ * def->fps));
            r->sprite = list[std::min(i, list.size() - 1)];
        }
    }
    float t = def->lifetime > 0 ? std::clamp(elapsed_ / def->lifetime, 0.0f, 1.0f) : 1.0f;
    Color c = Lerp(def->startColor, def->endColor, t);
    float s = def->startScale + (def->endScale - def->startScale) * t;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        SpriteRenderer* r = sparks[i].Get();
        if (!r) continue;
        Vector2 v = particles_[i].velocity;
        float e = elapsed_;
        r->transform()->SetLocalPosition({v.x * e, v.y * e - 0.5f * def->gravity * e * e, 0});
        r->transform()->SetLocalScale({s, s, 1});
        r->color = c;
        r->SetEnabled(elapsed_ < def->lifetime);
    }
}

void EffectPlayer::Update() {
    if (!playing_ || !def) return;
    elapsed_ += static_cast<float>(Time::deltaTime);
    if (elapsed_ >= def->Duration()) {
        playing_ = false;
        Pools::Despawn(gameObject());
        return;
    }
    Apply();
}

void EffectPlayer::OnDespawn() {
    playing_ = false;
}

// ---- kit ----

EffectsKit::EffectsKit(const EffectsKit& o) : Component(o) {
    for (const Look& l : o.looks_) looks_.push_back(Look{l.name, l.prefab, nullptr});
}

EffectsKit::Look* EffectsKit::Find(const std::string& name) {
    for (Look& l : looks_)
        if (l.name == name) return &l;
    return nullptr;
}

bool EffectsKit::Has(const std::string& name) const {
    return std::any_of(looks_.begin(), looks_.end(), [&](const Look& l) { return l.name == name; });
}

void EffectsKit::Define(EffectDef def) {
    if (!gameObject()) throw std::logic_error("EffectsKit::Define: not attached");
    if (Look* old = Find(def.name)) {
        if (old->pool) old->pool->Clear();
        DestroyImmediate(old->prefab.Get());
        looks_.erase(looks_.begin() + (old - looks_.data()));
    }
    auto shared = std::make_shared<const EffectDef>(std::move(def));
    GameObject* proto = GameObject::Create(shared->name, transform());
    proto->SetActive(false);
    auto* player = proto->AddComponent<EffectPlayer>();
    player->def = shared;
    if (!shared->variants.empty()) {
        player->body = proto->AddComponent<SpriteRenderer>();
        for (const auto& v : shared->variants) {
            auto& list = player->frames.emplace_back();
            for (const auto& path : v) list.push_back(Sprites::Load(path));
        }
    }
    if (shared->particleCount > 0) {
        player->particle = Sprites::Load(shared->particleSprite);
        for (int i = 0; i < shared->particleCount; ++i) {
            auto* spark = GameObject::Create("Particle", proto->transform());
            auto* r = spark->AddComponent<SpriteRenderer>();
            r->sprite = player->particle;
            player->sparks.emplace_back(r);
        }
    }
    looks_.push_back(Look{shared->name, proto, nullptr});
    if (shared->prewarm > 0 && !gameObject()->IsTemplate())
        PoolFor(looks_.back()).Prewarm(shared->prewarm);
}

ObjectPool& EffectsKit::PoolFor(Look& look) {
    if (!look.pool) look.pool = std::make_unique<ObjectPool>(look.prefab.Get(), transform());
    return *look.pool;
}

ObjectPool* EffectsKit::PoolOf(const std::string& name) {
    Look* l = Find(name);
    return l && l->prefab ? &PoolFor(*l) : nullptr;
}

GameObject* EffectsKit::Play(const std::string& name, const EffectParams& params) {
    Look* look = Find(name);
    if (!look || !look->prefab) {
        Log::Warningf("[EffectsKit](Play) no effect named '{}'", name);
        return nullptr;
    }
    GameObject* go = PoolFor(*look).Get(params.position, transform());
    if (auto* player = go->GetComponent<EffectPlayer>()) player->Begin(params);
    return go;
}

void EffectsKit::OnDestroy() {
    for (Look& l : looks_)
        if (l.pool) l.pool->Clear();
}

}  // namespace ashvale::engine
