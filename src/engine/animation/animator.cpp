#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/image.h"

namespace ashvale::engine {
namespace {
struct Registry {
    std::vector<Ref<Animator>> live;
    std::vector<Ref<Animator>> ticking;  // the frame's copy of `live`, kept for its capacity
    ScopedConnection hook;
};
Registry& R() {
    static Registry r;
    return r;
}
const StaticReset reset{"Animator", [] { R() = Registry{}; }};

void Tick() {
    // Animators may enable or disable others from events, so the frame walks a copy. The copy
    // is taken out of the registry while in use, so a nested tick would make its own.
    auto list = std::move(R().ticking);
    list.assign(R().live.begin(), R().live.end());
    for (auto& ref : list) {
        Animator* a = ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        double dt = a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                        : Time::deltaTime;
        a->Advance(static_cast<float>(dt));
    }
    std::erase_if(R().live, [](const Ref<Animator>& r) { return !r; });
    list.clear();
    R().ticking = std::move(list);
}

GameObject* Target(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Write(GameObject* go, AnimatedProperty p, float v) {
    Transform* t = go->transform();
    auto* rt = dynamic_cast<RectTransform*>(t);
    auto setColor = [&](auto&& edit) {
        if (auto* sr = go->GetComponent<SpriteRenderer>()) {
            edit(sr->color);
        } else if (auto* g = go->GetComponent<Graphic>()) {
            Color c = g->color();
            edit(c);
            g->SetColor(c);
        }
    };
    switch (p) {
        case AnimatedProperty::PositionX:
            if (rt)
                rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
            else
                t->SetLocalPosition({v, t->localPosition().y, t->localPosition().z});
            break;
        case AnimatedProperty::PositionY:
            if (rt)
                rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
            else
                t->SetLocalPosition({t->localPosition().x, v, t->localPosition().z});
            break;
        case AnimatedProperty::ScaleX:
            t->SetLocalScale({v, t->localScale().y, t->localScale().z});
            break;
        case AnimatedProperty::ScaleY:
            t->SetLocalScale({t->localScale().x, v, t->localScale().z});
            break;
        case AnimatedProperty::RotationZ:
            t->SetLocalRotation(v);
            break;
        case AnimatedProperty::ColorR:
            setColor([v](Color& c) { c.r = v; });
            break;
        case AnimatedProperty::ColorG:
            setColor([v](Color& c) { c.g = v; });
            break;
        case AnimatedProperty::ColorB:
            setColor([v](Color& c) { c.b = v; });
            break;
        case AnimatedProperty::ColorA:
            setColor([v](Color& c) { c.a = v; });
            break;
        case AnimatedProperty::Active:
            go->SetActive(v >= 0.5f);
            break;
    }
}

void WriteSprite(GameObject* go, const std::string& sprite) {
    if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        if (!sr->sprite || sr->sprite->Path() != sprite) sr->sprite = Sprites::Load(sprite);
    } else if (auto* img = go->GetComponent<Image>()) {
        if (!img->sprite() || img->sprite()->Path() != sprite) img->SetSprite(sprite);
    }
}
}  // namespace

void AnimationEventReceiver::OnAnimationEvent(const std::string& functionName, Handler handler) {
    handlers_[functionName] = std::move(handler);
}

bool AnimationEventReceiver::HandleAnimationEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    it->second(e);
    return true;
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    if (!clip) throw std::invalid_argument("Animator::AddState: state '" + name + "' has no clip");
    for (auto& s : states_)
        if (s.name == name) {
            s.clip = std::move(clip);
            s.speed = stateSpeed;
            return;
        }
    states_.push_back(State{name, std::move(clip), stateSpeed});
    // The first state added to a running animator is entered at once.
    if (current_ < 0 && isActiveAndEnabled()) Enter(states_.front().name, 0, 0);
}

bool Animator::HasState(const std::string& name) const {
    return Find(name) != nullptr;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (auto& s : states_) out.push_back(s.clip);
    return out;
}

void Animator::Enter(const std::string& name, float normalizedTime, float fade) {
    const State* s = Find(name);
    if (!s) {
        Log::Errorf("[Animator] {}: no state '{}'", gameObject() ? gameObject()->name : "?", name);
        return;
    }
    int index = static_cast<int>(s - states_.data());
    if (fade > 0 && current_ >= 0) {
        previous_ = current_;
        previousTime_ = time_;
        fadeLength_ = fade;
        fadeTime_ = 0;
    } else {
        previous_ = -1;
        fadeLength_ = fadeTime_ = 0;
    }
    current_ = index;
    time_ = normalizedTime * s->clip->length;
    justEntered_ = true;
    if (isActiveAndEnabled()) Apply();
}

void Animator::Play(const std::string& name, float normalizedTime) {
    Enter(name, normalizedTime, 0);
}
void Animator::CrossFade(const std::string& name, float fadeSeconds, float normalizedTime) {
    Enter(name, normalizedTime, fadeSeconds);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const State& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.length = s.clip->length;
    info.loop = s.clip->loop;
    info.normalizedTime = s.clip->length > 0 ? time_ / s.clip->length : 0;
    return info;
}

void Animator::Sample(const AnimationClip& clip, float time) {
    GameObject* root = gameObject();
    if (!root) return;
    float local = clip.LocalTime(time);
    if (const SpriteFrame* f = clip.FrameAt(local))
        if (GameObject* t = Target(root, clip.spritePath)) WriteSprite(t, f->sprite);
    for (const auto& c : clip.curves)
        if (GameObject* t = Target(root, c.path)) Write(t, c.property, c.Evaluate(local));
}

void Animator::Apply() {
    if (current_ < 0) return;
    const AnimationClip& clip = *states_[static_cast<size_t>(current_)].clip;
    if (!IsInTransition() || previous_ < 0) {
        Sample(clip, time_);
        return;
    }
    // Blend the new clip's curves with the old one's where both animate the property.
    const AnimationClip& old = *states_[static_cast<size_t>(previous_)].clip;
    float w = std::clamp(fadeTime_ / fadeLength_, 0.0f, 1.0f);
    GameObject* root = gameObject();
    float local = clip.LocalTime(time_), oldLocal = old.LocalTime(previousTime_);
    if (const SpriteFrame* f = clip.FrameAt(local))
        if (GameObject* t = Target(root, clip.spritePath)) WriteSprite(t, f->sprite);
    for (const auto& c : clip.curves) {
        GameObject* t = Target(root, c.path);
        if (!t) continue;
        float v = c.Evaluate(local);
        auto same = std::find_if(
            old.curves.begin(), old.curves.end(),
            [&](const AnimationCurve& o) { return o.path == c.path && o.property == c.property; });
        if (same != old.curves.end() && c.property != AnimatedProperty::Active) {
            float ov = same->Evaluate(oldLocal);
            v = ov + (v - ov) * w;
        }
        Write(t, c.property, v);
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    // The buffer is taken out while handlers run: one that advances this animator again
    // would otherwise refill it under our feet.
    std::vector<const AnimationEvent*> events = std::move(*eventBuffer_);
    clip.EventsBetween(from, to, events);
    if (!events.empty()) Deliver(events);
    events.clear();
    *eventBuffer_ = std::move(events);
}

void Animator::Deliver(const std::vector<const AnimationEvent*>& events) {
    GameObject* go = gameObject();
    for (const AnimationEvent* e : events) {
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component* c = go->ComponentAt(i);
            auto* r = dynamic_cast<AnimationEventReceiver*>(c);
            if (!r || !c->isActiveAndEnabled()) continue;
            try {
                r->HandleAnimationEvent(*e);
            } catch (const std::exception& ex) {
                Log::Errorf("[Animator] event '{}' on {} failed: {}", e->functionName, go->name,
                            ex.what());
            }
        }
        if (!isActiveAndEnabled() || current_ < 0) return;  // a handler switched us off
    }
}

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    float step = dt * speed * s.speed;
    float from = justEntered_ ? (time_ > 0 ? time_ : -1.0f) : time_;
    justEntered_ = false;
    time_ += step;
    if (!s.clip->loop && time_ > s.clip->length) time_ = s.clip->length;
    if (IsInTransition()) {
        fadeTime_ += dt;
        if (previous_ >= 0)
            previousTime_ += dt * speed * states_[static_cast<size_t>(previous_)].speed;
        if (!IsInTransition()) previous_ = -1;
    }
    Apply();
    std::shared_ptr<const AnimationClip> clip = s.clip;  // a handler may change states
    FireEvents(*clip, from, time_);
}

void Animator::OnEnable() {
    auto& r = R();
    if (!r.hook.Connected())
        r.hook =
            FrameHooks::Add(FramePhase::AnimationEvents, HookPriority::kAnimators, [] { Tick(); });
    r.live.emplace_back(this);
    // Enabling starts over from the default state, as a freshly shown object would.
    if (!states_.empty()) Enter(states_.front().name, 0, 0);
}

void Animator::OnDisable() {
    std::erase_if(R().live, [this](const Ref<Animator>& a) { return !a || a.Get() == this; });
}

}  // namespace ashvale::engine
