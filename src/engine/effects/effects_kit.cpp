/*
 * Plays short sprite effects described in JSON, where a look has a body of animation frames, a
 * burst of particles, or both. DefineFromFile parses looks through FromJson and passes them to
 * Define, which builds an inactive model object under the kit. Play takes an object from the
 * look's pool and starts its EffectPlayer with Begin. From there Update advances one elapsed time,
 * Apply derives the picture from it, and the player despawns itself once Duration has passed. A
 * look has to be defined before Play can find it, and its pool is created on first need.
 */
#include "engine/effects/effects_kit.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/io/json_file.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/time.h"

namespace ashvale::engine {

namespace {
// The scale that draws a sprite at the look's pixels per unit instead of its own.
float PictureScale(const SpriteRenderer& r, const EffectDef& def) {
    // With no sprite, or one without a positive value, 100 is assumed. A sprite of 100 pixels per
    // unit in a look of 50 gives 2, so it is drawn twice as large.
    float own = r.sprite && r.sprite->pixelsPerUnit > 0 ? r.sprite->pixelsPerUnit : 100;
    return own / def.pixelsPerUnit;
}

// Alpha is blended like the other channels, so an end colour with zero alpha fades the sprite out.
// t is not clamped here; Apply passes values from 0 to 1.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

// Seconds taken by the longest variant plus the hold: 8 frames at 16 fps with a hold of 0.25 give
// 0.75. A shorter variant rests on its last frame until then. Without frames, or with fps at 0,
// the result is 0.
float EffectDef::BodyDuration() const {
    float d = 0;
    if (fps > 0)
        for (const auto& v : variants)
            if (!v.empty()) d = std::max(d, static_cast<float>(v.size()) / fps + hold);
    return d;
}

// The longer of body and particles decides, so neither part is cut off by the other ending first.
float EffectDef::Duration() const {
    float d = BodyDuration();
    if (particleCount > 0) d = std::max(d, lifetime);
    return d;
}

namespace {

// Marked noreturn because the readers go on to use the value straight after their checks, relying
// on a failed check never coming back.
[[noreturn]] void BadField(const std::string& look, const std::string& field,
                           const std::string& why) {
    throw std::invalid_argument("effect '" + look + "': " + field + " " + why);
}

// Checks the value as a double before narrowing it. Both bounds are inclusive, so fields that must
// be above 0 need a further test by the caller.
float ReadFloat(const nlohmann::json& j, const std::string& look, const char* field, float lo) {
    if (!j.is_number()) BadField(look, field, "must be a number");
    auto v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > 1e6) BadField(look, field, "is out of range");
    return static_cast<float>(v);
}

Color ReadColor(const nlohmann::json& j, const std::string& look, const char* field) {
    if (!j.is_string()) BadField(look, field, "must be a colour text");
    auto c = Color::FromHex(j.get<std::string>());
    if (!c) BadField(look, field, "is not a colour (#RRGGBB or #RRGGBBAA)");
    return *c;
}

std::string ReadPath(const nlohmann::json& j, const std::string& look, const char* field) {
    if (!j.is_string() || j.get<std::string>().empty())
        BadField(look, field, "must be a sprite path");
    return j.get<std::string>();
}

}  // namespace

EffectDef EffectDef::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("effect: a look must be an object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw std::invalid_argument("effect: a look needs a \"name\" text");
    EffectDef d;
    d.name = j["name"].get<std::string>();
    const std::string& n = d.name;
    // Fields may come in any order and absent ones keep the defaults of EffectDef. Rules that
    // involve two fields are therefore tested after the loop, and an unknown key is an error, so a
    // misspelt field is not silently ignored.
    for (const auto& [key, v] : j.items()) {
        if (key == "name") continue;
        if (key == "variants") {
            if (!v.is_array()) BadField(n, key, "must be a list of frame lists");
            for (const auto& frames : v) {
                if (!frames.is_array() || frames.empty())
                    BadField(n, key, "must hold lists of at least one frame");
                auto& list = d.variants.emplace_back();
                for (const auto& f : frames) list.push_back(ReadPath(f, n, "variants"));
            }
        } else if (key == "fps") {
            d.fps = ReadFloat(v, n, "fps", 0);
            // Tested on the stored float, which also catches a tiny positive number that became 0
            // when narrowed.
            if (!(d.fps > 0)) BadField(n, key, "must be above 0");
        } else if (key == "hold") {
            d.hold = ReadFloat(v, n, "hold", 0);
        } else if (key == "bodyStartColor") {
            d.bodyStartColor = ReadColor(v, n, "bodyStartColor");
        } else if (key == "bodyEndColor") {
            d.bodyEndColor = ReadColor(v, n, "bodyEndColor");
        } else if (key == "bodyStartScale") {
            d.bodyStartScale = ReadFloat(v, n, "bodyStartScale", 0);
        } else if (key == "bodyEndScale") {
            d.bodyEndScale = ReadFloat(v, n, "bodyEndScale", 0);
        } else if (key == "particleCount") {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 256)
                BadField(n, key, "must be a whole number from 0 to 256");
            d.particleCount = v.get<int>();
        } else if (key == "particleSprite") {
            d.particleSprite = ReadPath(v, n, "particleSprite");
        } else if (key == "lifetime") {
            d.lifetime = ReadFloat(v, n, "lifetime", 0);
        } else if (key == "speedMin") {
            d.speedMin = ReadFloat(v, n, "speedMin", 0);
        } else if (key == "speedMax") {
            d.speedMax = ReadFloat(v, n, "speedMax", 0);
        } else if (key == "angleMin") {
            d.angleMin = ReadFloat(v, n, "angleMin", -1e6f);
        } else if (key == "angleMax") {
            d.angleMax = ReadFloat(v, n, "angleMax", -1e6f);
        } else if (key == "gravity") {
            d.gravity = ReadFloat(v, n, "gravity", -1e6f);
        } else if (key == "startColor") {
            d.startColor = ReadColor(v, n, "startColor");
        } else if (key == "endColor") {
            d.endColor = ReadColor(v, n, "endColor");
        } else if (key == "startScale") {
            d.startScale = ReadFloat(v, n, "startScale", 0);
        } else if (key == "endScale") {
            d.endScale = ReadFloat(v, n, "endScale", 0);
        } else if (key == "pixelsPerUnit") {
            d.pixelsPerUnit = ReadFloat(v, n, "pixelsPerUnit", 0);
            if (!(d.pixelsPerUnit > 0)) BadField(n, key, "must be above 0");
        } else if (key == "prewarm") {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 64)
                BadField(n, key, "must be a whole number from 0 to 64");
            d.prewarm = v.get<int>();
        } else {
            BadField(n, key, "is not a field of a look");
        }
    }
    if (d.particleCount > 0 && d.particleSprite.empty())
        BadField(n, "particleSprite", "is needed with particles");
    if (d.speedMax < d.speedMin) BadField(n, "speedMax", "is below speedMin");
    if (d.variants.empty() && d.particleCount == 0)
        throw std::invalid_argument("effect '" + n + "': has neither frames nor particles");
    return d;
}

// ---- player ----

void EffectPlayer::Begin(const EffectParams& params) {
    if (!def) return;
    elapsed_ = 0;
    playing_ = true;
    scale_ = params.scale;
    // A type outside the list falls back to the first variant. With no frames at all the index is
    // 0 too, which is why the uses of it check for an empty list first.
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
        r->color = def->bodyStartColor;
    }
    // Velocities are drawn anew on every Begin, so a reused object does not repeat its last burst.
    // Entries match sparks by index, which Apply depends on.
    particles_.resize(sparks.size());
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        float angle = Random::Range(def->angleMin, def->angleMax) * kDeg;
        float speed = Random::Range(def->speedMin, def->speedMax);
        particles_[i].velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        if (SpriteRenderer* r = sparks[i].Get()) place(r);
    }
    // Shows the state at time zero at once, replacing the colours, scales and disabled sparks left
    // from an earlier play.
    Apply();
}

void EffectPlayer::Apply() {
    if (SpriteRenderer* r = body.Get(); r && !frames.empty()) {
        const auto& list = frames[static_cast<std::size_t>(variant_)];
        if (!list.empty()) {
            // Truncation picks the frame: at 10 fps, 0.25 seconds gives index 2. Past the end the
            // index is held at the last frame, which is what shows during the hold.
            auto i = static_cast<std::size_t>(std::max(0.0f, elapsed_ * def->fps));
            r->sprite = list[std::min(i, list.size() - 1)];
        }
        float life = def->BodyDuration();
        float tb = life > 0 ? std::clamp(elapsed_ / life, 0.0f, 1.0f) : 1.0f;
        r->color = Lerp(def->bodyStartColor, def->bodyEndColor, tb);
        // The sprite must already be set, since PictureScale reads the current frame's own pixels
        // per unit.
        float bs = (def->bodyStartScale + (def->bodyEndScale - def->bodyStartScale) * tb) *
                   PictureScale(*r, *def);
        r->transform()->SetLocalScale({bs, bs, 1});
    }
    float t = def->lifetime > 0 ? std::clamp(elapsed_ / def->lifetime, 0.0f, 1.0f) : 1.0f;
    Color c = Lerp(def->startColor, def->endColor, t);
    float s = def->startScale + (def->endScale - def->startScale) * t;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        SpriteRenderer* r = sparks[i].Get();
        if (!r) continue;
        Vector2 v = particles_[i].velocity;
        float e = elapsed_;
        // The position is computed from the start, not added up step by step, so the path does not
        // depend on the frame rate. With v.y 4, gravity 8 and 0.5 seconds, y is 2 - 1 = 1.
        r->transform()->SetLocalPosition({v.x * e, v.y * e - 0.5f * def->gravity * e * e, 0});
        float k = s * PictureScale(*r, *def);
        r->transform()->SetLocalScale({k, k, 1});
        r->color = c;
        // Sparks disappear at the end of their lifetime even when the body plays on.
        r->SetEnabled(elapsed_ < def->lifetime);
    }
}

void EffectPlayer::Update() {
    if (!playing_ || !def) return;
    elapsed_ += static_cast<float>(Time::deltaTime);
    if (elapsed_ >= def->Duration()) {
        // Returns without Apply, as the object has been handed back and should not be touched
        // further.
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
    // Pools are not carried over: the copy gets null and makes its own in PoolFor.
    for (const Look& l : o.looks_) looks_.push_back(Look{l.name, l.prefab, nullptr});
}

// The pointer leads into looks_, so adding or erasing a look invalidates it.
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
        // Redefining a name clears the pooled objects first, then destroys their model, and erases
        // the entry last because old points into it.
        if (old->pool) old->pool->Clear();
        DestroyImmediate(old->prefab.Get());
        looks_.erase(looks_.begin() + (old - looks_.data()));
    }
    auto shared = std::make_shared<const EffectDef>(std::move(def));
    GameObject* proto = GameObject::Create(shared->name, transform());
    // Deactivated before the player and renderers are added, so the model itself neither runs nor
    // shows.
    proto->SetActive(false);
    auto* player = proto->AddComponent<EffectPlayer>();
    player->def = shared;
    if (!shared->variants.empty()) {
        // On a child, so the picture's scale over life leaves the particles alone.
        player->body =
            GameObject::Create("Body", proto->transform())->AddComponent<SpriteRenderer>();
        // Frame lists keep the order of the variants, so EffectParams::type selects the same index
        // in both.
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
    // A kit on a template skips this, since its copies would not inherit the pool.
    if (shared->prewarm > 0 && !gameObject()->IsTemplate())
        PoolFor(looks_.back()).Prewarm(shared->prewarm);
}

int EffectsKit::DefineFromFile(const std::filesystem::path& file) {
    JsonFileRead read = ReadJsonObjectFile(file);
    if (read.status == JsonFileStatus::Missing) {
        Log::Errorf("[EffectsKit](DefineFromFile) no effects file {}", file.string());
        return 0;
    }
    if (read.status == JsonFileStatus::Bad) throw std::invalid_argument(read.error);
    // A missing list becomes a null value, which fails the array test below and gets the same
    // error.
    const auto& looks = read.value.contains("looks") ? read.value["looks"] : nlohmann::json();
    if (!looks.is_array()) throw std::invalid_argument(file.string() + ": needs a list \"looks\"");
    // Every look is read before any is defined, so a bad file changes nothing.
    std::vector<EffectDef> defs;
    for (const auto& j : looks) {
        try {
            defs.push_back(EffectDef::FromJson(j));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(file.string() + ": " + e.what());
        }
    }
    for (auto& d : defs) Define(std::move(d));
    // Counts entries read, not distinct names: two entries with one name return 2, though the
    // later replaces the earlier.
    return static_cast<int>(defs.size());
}

// Callers make sure the prefab still exists, because the pool is built from it.
ObjectPool& EffectsKit::PoolFor(Look& look) {
    if (!look.pool) look.pool = std::make_unique<ObjectPool>(look.prefab.Get(), transform());
    return *look.pool;
}

ObjectPool* EffectsKit::PoolOf(const std::string& name) {
    Look* l = Find(name);
    return l && l->prefab ? &PoolFor(*l) : nullptr;
}

// The returned object goes back to its pool when the effect ends, so it should not be kept beyond
// that. An unknown name logs a warning and yields null.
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
