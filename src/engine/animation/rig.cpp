/*
 * Turns a rig's JSON text into a checked Rig and builds it as a tree of child objects under a
 * root. Load looks in a cache keyed by path and, on a miss, passes the file's text to Parse and
 * stores the result. Parse reads the scale first, then parts, then clips, because lengths are
 * divided by the scale and clip paths are checked against the finished parts. Build walks the
 * parts in list order, so a parent object exists before its children, then hands the clips to the
 * animator. RigTint later copies the root's colour and sorting to the part renderers.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
using nlohmann::json;

// The map is a function-local static, so it is constructed on first use and does not depend on the
// order in which source files initialise their globals.
std::map<std::string, std::shared_ptr<const Rig>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Rig>> cache;
    return cache;
}
const StaticReset reset{"Rigs", [] { Cache().clear(); }};

// Typed access to JSON values that turns a missing key or wrong type into a RigError naming the
// source and the place. The `where` string grows as the parser descends, as in
// "clips[0].curves[2]".
struct Reader {
    std::string source;

    // Never returns, so callers go straight on to use the value they have just checked.
    [[noreturn]] void Fail(const std::string& where, const std::string& why) const {
        throw RigError(source + ": " + where + ": " + why);
    }
    // Returns a reference into `o`, which must outlive it. Checking for the key first means at()
    // has no reason to throw the JSON library's own exception.
    const json& Need(const json& o, const char* key, const std::string& where) const {
        if (!o.is_object() || !o.contains(key))
            Fail(where, std::string("'") + key + "' is missing");
        return o.at(key);
    }
    std::string Text(const json& o, const char* key, const std::string& where,
                     const char* fallback = nullptr) const {
        // A null `fallback` makes the key required, while "" makes it optional. An explicit JSON
        // null counts as absent here, whereas the Number and Pair overloads reject it.
        if (fallback && (!o.contains(key) || o.at(key).is_null())) return fallback;
        const json& v = Need(o, key, where);
        if (!v.is_string()) Fail(where, std::string("'") + key + "' is not a text");
        return v.get<std::string>();
    }
    float Number(const json& v, const std::string& where) const {
        if (!v.is_number()) Fail(where, "not a number");
        return v.get<float>();
    }
    // The fallback covers an absent key alone; a key that is present with the wrong type still
    // fails.
    float Number(const json& o, const char* key, const std::string& where, float fallback) const {
        if (!o.contains(key)) return fallback;
        return Number(o.at(key), where + "." + key);
    }
    Vector2 Pair(const json& o, const char* key, const std::string& where, Vector2 fallback) const {
        if (!o.contains(key)) return fallback;
        return Pair(o.at(key), where + "." + key);
    }
    Vector2 Pair(const json& v, const std::string& where) const {
        if (!v.is_array() || v.size() != 2) Fail(where, "not a pair [x, y]");
        return {Number(v[0], where), Number(v[1], where)};
    }
};

const std::map<std::string, AnimatedProperty>& Properties() {
    static const std::map<std::string, AnimatedProperty> m{
        {"PositionX", AnimatedProperty::PositionX}, {"PositionY", AnimatedProperty::PositionY},
        {"ScaleX", AnimatedProperty::ScaleX},       {"ScaleY", AnimatedProperty::ScaleY},
        {"RotationZ", AnimatedProperty::RotationZ}, {"ColorR", AnimatedProperty::ColorR},
        {"ColorG", AnimatedProperty::ColorG},       {"ColorB", AnimatedProperty::ColorB},
        {"ColorA", AnimatedProperty::ColorA},       {"Active", AnimatedProperty::Active},
    };
    return m;
}

bool IsPosition(AnimatedProperty p) {
    return p == AnimatedProperty::PositionX || p == AnimatedProperty::PositionY;
}

// The value a part has at rest for a property (what clips that leave it alone hold).
float RestValue(const Rig& rig, const std::string& path, AnimatedProperty p) {
    // FindPart gives null for the root path "", since parsed parts always have a non-empty path.
    // The root therefore rests at position 0, rotation 0, scale 1 and active.
    const RigPart* part = rig.FindPart(path);
    switch (p) {
        case AnimatedProperty::PositionX:
            return part ? part->position.x : 0;
        case AnimatedProperty::PositionY:
            return part ? part->position.y : 0;
        case AnimatedProperty::ScaleX:
            return part ? part->scale.x : 1;
        case AnimatedProperty::ScaleY:
            return part ? part->scale.y : 1;
        case AnimatedProperty::RotationZ:
            return part ? part->rotation : 0;
        case AnimatedProperty::Active:
            return part && !part->active ? 0 : 1;
        default:
            return 1;  // colours
    }
}

// `pathsByName` holds the parts parsed so far, and both the duplicate check and the parent lookup
// rely on that.
RigPart ParsePart(const Reader& r, const json& j, const std::string& where,
                  const std::map<std::string, std::string>& pathsByName, float ppu) {
    RigPart p;
    p.name = r.Text(j, "name", where);
    // A '/' separates the levels of a path, so a name containing one would make paths ambiguous.
    if (p.name.empty() || p.name.find('/') != std::string::npos)
        r.Fail(where, "part name '" + p.name + "' is empty or has a '/'");
    // Names must be unique in the whole rig, not just among siblings, because children refer to
    // their parent by bare name.
    if (pathsByName.contains(p.name)) r.Fail(where, "part '" + p.name + "' comes twice");
    p.parent = r.Text(j, "parent", where, "");
    if (!p.parent.empty()) {
        // Accepting just earlier parts as parents rules out cycles and lets the path be finished
        // at once: with "Hips" known, a part "Head" under it gets "Hips/Head".
        auto it = pathsByName.find(p.parent);
        if (it == pathsByName.end())
            r.Fail(where, "parent '" + p.parent + "' is not an earlier part");
        p.path = it->second + "/" + p.name;
    } else {
        p.path = p.name;
    }
    p.sprite = r.Text(j, "sprite", where, "");
    // Pixels become units here: at 200 pixels per unit, [50, 100] is stored as (0.25, 0.5). Pivot
    // and scale below are ratios and stay as written.
    p.position = r.Pair(j, "position", where, {}) / ppu;
    p.pivot = r.Pair(j, "pivot", where, {0.5f, 0.5f});
    p.rotation = r.Number(j, "rotation", where, 0);
    p.scale = r.Pair(j, "scale", where, {1, 1});
    if (j.contains("active")) {
        if (!j.at("active").is_boolean()) r.Fail(where + ".active", "not true or false");
        p.active = j.at("active").get<bool>();
    }
    return p;
}

// Needs a rig whose parts and pixelsPerUnit are already filled in, for the path checks and the
// scaling of position keys.
AnimationClip ParseClip(const Reader& r, const json& j, const std::string& where, const Rig& rig) {
    AnimationClip c;
    c.name = r.Text(j, "name", where);
    c.length = r.Number(r.Need(j, "length", where), where + ".length");
    if (!(c.length > 0)) r.Fail(where, "length must be above 0");
    if (j.contains("loop")) {
        if (!j.at("loop").is_boolean()) r.Fail(where + ".loop", "not true or false");
        c.loop = j.at("loop").get<bool>();
    }
    auto checkPath = [&](const std::string& path, const std::string& at) {
        if (!path.empty() && !rig.FindPart(path)) r.Fail(at, "no part at path '" + path + "'");
    };
    // Both ends of the clip are allowed, and so are equal neighbouring times. In a clip of length
    // 1, keys at 0, 0.5, 0.5 and 1 pass, but 0.5 followed by 0.4 fails.
    auto checkTime = [&](float t, float previous, const std::string& at) {
        if (t < 0 || t > c.length) r.Fail(at, "time " + std::to_string(t) + " is outside the clip");
        if (t < previous) r.Fail(at, "times go backwards");
    };
    if (j.contains("curves")) {
        const json& curves = j.at("curves");
        if (!curves.is_array()) r.Fail(where + ".curves", "not a list");
        for (std::size_t i = 0; i < curves.size(); ++i) {
            std::string at = where + ".curves[" + std::to_string(i) + "]";
            AnimationCurve curve;
            curve.path = r.Text(curves[i], "path", at, "");
            checkPath(curve.path, at);
            std::string prop = r.Text(curves[i], "property", at);
            auto p = Properties().find(prop);
            if (p == Properties().end()) r.Fail(at, "unknown property '" + prop + "'");
            curve.property = p->second;
            const json& keys = r.Need(curves[i], "keys", at);
            if (!keys.is_array() || keys.empty())
                r.Fail(at, "'keys' is not a list of [time, value]");
            // Keys carry a time and a value, and just the value is scaled. At 200 pixels per unit
            // a PositionX key [0.5, 20] is stored as time 0.5, value 0.1.
            float scale = IsPosition(curve.property) ? 1 / rig.pixelsPerUnit : 1;
            for (const json& k : keys) {
                Vector2 tv = r.Pair(k, at + ".keys");
                checkTime(tv.x, curve.keys.empty() ? 0 : curve.keys.back().time, at);
                curve.keys.push_back({tv.x, tv.y * scale});
            }
            // Runs before the push, so the curve is compared with earlier ones and cannot match
            // itself.
            bool twice =
                std::any_of(c.curves.begin(), c.curves.end(), [&](const AnimationCurve& o) {
                    return o.path == curve.path && o.property == curve.property;
                });
            if (twice) r.Fail(at, prop + " of '" + curve.path + "' is animated twice");
            c.curves.push_back(std::move(curve));
        }
    }
    if (j.contains("sprites")) {
        std::string at = where + ".sprites";
        const json& s = j.at("sprites");
        c.spritePath = r.Text(s, "path", at, "");
        checkPath(c.spritePath, at);
        const json& keys = r.Need(s, "keys", at);
        // Unlike a curve's keys, this list may be empty; the clip then counts as having no sprite
        // frames of its own when HoldRestValues runs.
        if (!keys.is_array()) r.Fail(at, "'keys' is not a list of [time, sprite]");
        for (const json& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[1].is_string())
                r.Fail(at, "a key is not [time, sprite]");
            float t = r.Number(k[0], at);
            checkTime(t, c.frames.empty() ? 0 : c.frames.back().time, at);
            c.frames.push_back({t, k[1].get<std::string>()});
        }
    }
    if (j.contains("events")) {
        const json& events = j.at("events");
        if (!events.is_array()) r.Fail(where + ".events", "not a list");
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string at = where + ".events[" + std::to_string(i) + "]";
            AnimationEvent e;
            e.time = r.Number(r.Need(events[i], "time", at), at + ".time");
            // Events may share a time, and they are kept in file order.
            checkTime(e.time, c.events.empty() ? 0 : c.events.back().time, at);
            e.functionName = r.Text(events[i], "function", at);
            e.stringParameter = r.Text(events[i], "string", at, "");
            e.floatParameter = r.Number(events[i], "float", at, 0);
            // The number is read as a float and cut towards zero, so 2.7 becomes 2.
            e.intParameter = static_cast<int>(r.Number(events[i], "int", at, 0));
            c.events.push_back(std::move(e));
        }
    }
    return c;
}

// Every clip keys what any clip of the rig animates, at rest when it has nothing of its own.
void HoldRestValues(const Rig& rig, std::vector<AnimationClip>& clips, const Reader& r) {
    // Works in two passes: the first collects each animated path and property pair once and finds
    // the part whose sprite is swapped, the second fills in what a clip lacks. A single pass would
    // miss properties that first appear in a later clip.
    std::vector<std::pair<std::string, AnimatedProperty>> animated;
    std::string swapped;
    for (const auto& c : clips) {
        for (const auto& curve : c.curves) {
            std::pair key{curve.path, curve.property};
            if (std::find(animated.begin(), animated.end(), key) == animated.end())
                animated.push_back(key);
        }
        if (c.frames.empty()) continue;
        if (!swapped.empty() && swapped != c.spritePath)
            r.Fail("clip '" + c.name + "'", "sprites change on '" + c.spritePath +
                                                "' here and on '" + swapped +
                                                "' elsewhere; one part per rig swaps sprites");
        swapped = c.spritePath;
    }
    for (auto& c : clips) {
        for (const auto& [path, prop] : animated) {
            bool has = std::any_of(c.curves.begin(), c.curves.end(), [&](const AnimationCurve& o) {
                return o.path == path && o.property == prop;
            });
            // The filler is a single key at time 0. If "Walk" animates RotationZ of "Arm", which
            // rests at 15 degrees, and "Idle" does not, "Idle" gains a curve with the one key {0,
            // 15}.
            if (!has) c.curves.push_back({path, prop, {{0, RestValue(rig, path, prop)}}});
        }
        // The same filling for sprites: a clip without frames shows the swapped part's own sprite
        // from time 0.
        if (!swapped.empty() && c.frames.empty()) {
            const RigPart* part = rig.FindPart(swapped);
            c.spritePath = swapped;
            c.frames.push_back({0, part ? part->sprite : std::string()});
        }
    }
}
}  // namespace

// Matches the full path, not the bare name. The pointer refers into `parts`, so it must not be
// kept once that vector changes or the rig is gone.
const RigPart* Rig::FindPart(const std::string& path) const {
    for (const auto& p : parts)
        if (p.path == path) return &p;
    return nullptr;
}

// Returns null for an unknown name. The result shares ownership, so a clip can outlive its rig.
std::shared_ptr<const AnimationClip> Rig::FindClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c->name == name) return c;
    return nullptr;
}

Rig Rigs::Parse(const std::string& text, const std::string& source) {
    Reader r{source};
    // With exceptions turned off, malformed text yields a discarded value, which lets the next
    // check report it as a RigError like other format errors.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) r.Fail("file", "not a JSON object");
    Rig rig;
    rig.name = r.Text(j, "name", "rig");
    rig.pixelsPerUnit = r.Number(j, "pixelsPerUnit", "rig", 100);
    // Checked before the first division by it; zero and negative values are both refused.
    if (!(rig.pixelsPerUnit > 0)) r.Fail("rig.pixelsPerUnit", "must be above 0");
    const float ppu = rig.pixelsPerUnit;
    rig.size = r.Pair(j, "size", "rig", {}) / ppu;
    if (j.contains("anchors")) {
        const json& a = j.at("anchors");
        if (!a.is_object()) r.Fail("rig.anchors", "not an object");
        for (auto it = a.begin(); it != a.end(); ++it)
            rig.anchors[it.key()] = r.Pair(it.value(), "rig.anchors." + it.key()) / ppu;
    }
    if (j.contains("info")) {
        const json& a = j.at("info");
        if (!a.is_object()) r.Fail("rig.info", "not an object");
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!it.value().is_string()) r.Fail("rig.info." + it.key(), "not a text");
            rig.info[it.key()] = it.value().get<std::string>();
        }
    }
    const json& parts = r.Need(j, "parts", "rig");
    if (!parts.is_array()) r.Fail("rig.parts", "not a list");
    std::map<std::string, std::string> pathsByName;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        RigPart p = ParsePart(r, parts[i], "parts[" + std::to_string(i) + "]", pathsByName, ppu);
        // Registered after ParsePart returns, so a part that names itself as parent is rejected as
        // "not an earlier part".
        pathsByName[p.name] = p.path;
        rig.parts.push_back(std::move(p));
    }
    const json& clips = r.Need(j, "clips", "rig");
    // At least one clip is required, since the first one serves as the default state.
    if (!clips.is_array() || clips.empty()) r.Fail("rig.clips", "not a list of clips");
    std::vector<AnimationClip> parsed;
    std::set<std::string> names;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        parsed.push_back(ParseClip(r, clips[i], "clips[" + std::to_string(i) + "]", rig));
        // Clip names become the animator's state names and the key for FindClip, so a repeat is
        // refused; insert() reports one by returning false in `second`.
        if (!names.insert(parsed.back().name).second)
            r.Fail("clips[" + std::to_string(i) + "]",
                   "clip '" + parsed.back().name + "' comes twice");
    }
    // Must wait until all clips are parsed and come before the next line, which freezes them as
    // shared const objects.
    HoldRestValues(rig, parsed, r);
    for (auto& c : parsed) rig.clips.push_back(std::make_shared<const AnimationClip>(std::move(c)));
    return rig;
}

std::shared_ptr<const Rig> Rigs::Load(const std::string& path) {
    auto& cache = Cache();
    // A hit returns the same shared Rig as before, without touching the file.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = AssetPaths::In("art/rigs", path) + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RigError(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // If Parse throws, nothing has been stored, so the next Load of this path tries the file
    // again.
    auto rig = std::make_shared<const Rig>(Parse(text.str(), file));
    cache[path] = rig;
    return rig;
}

// Rigs already handed out stay alive through their shared pointers; a later Load reads the file
// again and makes a separate object.
void Rigs::Clear() {
    Cache().clear();
}

// Reuses the root's renderer, tint and animator when they exist, but creates new part objects on
// each call, so a second call on the same root adds a second set.
Animator* Rigs::Build(const Rig& rig, GameObject* root) {
    if (!root) throw std::invalid_argument("Rigs::Build: no root object");
    if (!root->GetComponent<SpriteRenderer>()) root->AddComponent<SpriteRenderer>();
    auto* tint = root->GetComponent<RigTint>();
    if (!tint) tint = root->AddComponent<RigTint>();
    std::map<std::string, Transform*> objects;
    for (const RigPart& p : rig.parts) {
        // at() relies on the parents-first order and unique names that Parse enforces; in a
        // hand-made rig that breaks the order it throws std::out_of_range.
        Transform* parent = p.parent.empty() ? root->transform() : objects.at(p.parent);
        GameObject* go = GameObject::Create(p.name, parent);
        go->transform()->SetLocalPosition({p.position.x, p.position.y, 0});
        go->transform()->SetLocalRotation(p.rotation);
        go->transform()->SetLocalScale({p.scale.x, p.scale.y, 1});
        objects[p.name] = go->transform();
        if (!p.active) go->SetActive(false);
        // A part without a picture still gets its object and transform, so that child parts can
        // hang from it and curves can move it.
        if (p.sprite.empty()) continue;
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprites::Load(p.sprite);
        // The sprite takes the same pixels-per-unit figure the part positions were divided by,
        // which keeps pictures and offsets in proportion.
        sr->sprite->pixelsPerUnit = rig.pixelsPerUnit;
        sr->pivot = p.pivot;
        tint->parts.emplace_back(sr);
    }
    // Sprites that clips swap in draw at the rig's scale too.
    for (const auto& c : rig.clips)
        for (const auto& f : c->frames) Sprites::Load(f.sprite)->pixelsPerUnit = rig.pixelsPerUnit;
    auto* animator = root->GetComponent<Animator>();
    if (!animator) animator = root->AddComponent<Animator>();
    for (const auto& c : rig.clips) animator->AddState(c->name, c);
    // Gives the parts the root's colour and sorting at once instead of leaving them at their
    // defaults until the first late update.
    tint->Apply();
    return animator;
}

void RigTint::Apply() {
    // Later renderers come after the first, so the one found stays the first while it lives.
    SpriteRenderer* own = own_.Get();
    if (!own) {
        own = gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        own_ = own;
    }
    // With no renderer on the root there is nothing to copy, and the parts keep their present
    // look.
    if (!own) return;
    for (auto& ref : parts) {
        SpriteRenderer* sr = ref.Get();
        if (!sr) continue;
        // Overwrites the part's own values on each call, so a colour or sorting order set directly
        // on a listed part lasts until the next Apply; set it on the root instead.
        sr->color = own->color;
        sr->sortingOrder = own->sortingOrder;
        sr->sortingLayerName = own->sortingLayerName;
    }
}

}  // namespace ashvale::engine
