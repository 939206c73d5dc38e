/*
 * Plays clips on objects: a frame hook runs Tick, which calls Advance on the enabled animators.
 * Advance moves the play time, poses the tree through Apply and Pose, and then delivers the events
 * passed in that step. State changes go through Enter, which resets the times and poses at once if
 * the animator is enabled. Pose writes through cached pointers held in a Binding, which may be
 * used only while Fresh confirms that the clip and the subtree version still match; any step that
 * runs callbacks has to check again.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/image.h"

namespace ashvale::engine {
namespace {
// Shared by all animators: OnEnable adds to live and OnDisable removes from it, while Tick borrows
// ticking for the length of a frame.
struct Registry {
    std::vector<Ref<Animator>> live;
    std::vector<Ref<Animator>> ticking;  // the frame's copy of `live`, kept for its capacity
    ScopedConnection hook;
};
Registry& R() {
    static Registry r;
    return r;
}
// The reset replaces the hook together with the lists, so the next animator to be enabled connects
// it again.
const StaticReset reset{"Animator", [] { R() = Registry{}; }};

void Tick() {
    // Animators may enable or disable others from events, so the frame walks a copy. The copy
    // is taken out of the registry while in use, so a nested tick would make its own.
    auto list = std::move(R().ticking);
    list.assign(R().live.begin(), R().live.end());
    for (auto& ref : list) {
        Animator* a = ref.Get();
        // An earlier animator's event may have destroyed or disabled this one since the copy was
        // made. One enabled during the walk is not in the copy and first advances next frame.
        if (!a || !a->isActiveAndEnabled()) continue;
        double dt = a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                        : Time::deltaTime;
        a->Advance(static_cast<float>(dt));
    }
    std::erase_if(R().live, [](const Ref<Animator>& r) { return !r; });
    // Drops the refs but keeps the capacity, so the next frame can fill the list without
    // allocating.
    list.clear();
    R().ticking = std::move(list);
}

// Every property but Active, which the caller sets (it runs components' callbacks).
template <typename Target>
void Write(const Target& target, AnimatedProperty p, float v) {
    Transform* t = target.transform;
    RectTransform* rt = target.rect;
    // A sprite renderer takes precedence over a graphic. The graphic's colour is edited as a copy
    // and handed back through SetColor, which keeps the channels that the curve does not drive.
    auto setColor = [&](auto&& edit) {
        if (SpriteRenderer* sr = target.spriteRenderer) {
            edit(sr->color);
        } else if (Graphic* g = target.graphic) {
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
            break;
    }
}

template <typename Target>
void WriteSprite(const Target& target, const std::string& sprite) {
    if (SpriteRenderer* sr = target.spriteRenderer) {
        // Comparing paths first means a frame that is held for many ticks is loaded and assigned
        // only once.
        if (!sr->sprite || sr->sprite->Path() != sprite) sr->sprite = Sprites::Load(sprite);
    } else if (Image* img = target.image) {
        if (!img->sprite() || img->sprite()->Path() != sprite) img->SetSprite(sprite);
    }
}
}  // namespace

void AnimationEventReceiver::OnAnimationEvent(const std::string& functionName, Handler handler) {
    // Registering the same name again replaces the earlier handler, so a receiver has at most one
    // per event name.
    handlers_[functionName] = std::move(handler);
}

bool AnimationEventReceiver::HandleAnimationEvent(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    it->second(e);
    return true;
}

// Adding a name that exists replaces its clip and speed in place. The state keeps its index, so
// current_ and previous_ stay valid, and a state that is playing keeps its play time.
void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    if (!clip) throw std::invalid_argument("Animator::AddState: state '" + name + "' has no clip");
    for (std::size_t i = 0; i < states_.size(); ++i) {
        State& s = states_[i];
        if (s.name != name) continue;
        s.clip = std::move(clip);
        s.speed = stateSpeed;
        // The old clip may be gone, and a later one could take its address.
        for (auto& b : *bindings_) b->fadeFrom = nullptr;
        // A null clip makes Fresh fail, which forces a new lookup on the next pose. The list may
        // be shorter than states_ because BindingOf grows it on demand.
        if (i < bindings_->size()) (*bindings_)[i]->clip = nullptr;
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
        Log::Errorf("[Animator] {}: no state '{}'", gameObject() ? gameObject()->name.str() : "?",
                    name);
        return;
    }
    int index = static_cast<int>(s - states_.data());
    // A fade needs a state to come from. Starting one during another fade takes the current state
    // as the source and drops the older one.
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
    // Normalized time is a fraction of the clip: 1 on a clip of 0.5 seconds starts at 0.5, its
    // end.
    time_ = normalizedTime * s->clip->length;
    // Tells the next Advance to open its event window early enough to include an event at time 0.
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
    // A clip without length reports 0 here instead of dividing by zero.
    info.normalizedTime = s.clip->length > 0 ? time_ / s.clip->length : 0;
    return info;
}

bool Animator::Fresh(const Binding& b, const AnimationClip& clip) const {
    // A rename moves the version too (ObjectName), so the paths find what they found.
    return b.clip == &clip && b.version == gameObject()->SubtreeVersion();
}

void Animator::Bind(Binding& b, const AnimationClip& clip) {
    GameObject* root = gameObject();
    // The fade indices were matched for the previous clip's curves and mean nothing for another
    // clip.
    if (b.clip != &clip) b.fadeFrom = nullptr;
    b.clip = &clip;
    b.version = root->SubtreeVersion();
    auto lookUp = [&](const std::string& path) {
        Target t;
        Transform* found = root->transform()->Find(path);
        t.object = found ? found->gameObject() : nullptr;
        if (!t.object) return t;
        // A rig's clip keys several properties of each part.
        for (const Target& known : b.curves)
            if (known.object == t.object) return known;
        t.transform = t.object->transform();
        // Null for a plain Transform, in which case Write sets the local position instead of the
        // anchored one.
        t.rect = dynamic_cast<RectTransform*>(t.transform);
        t.spriteRenderer = t.object->GetComponent<SpriteRenderer>();
        if (!t.spriteRenderer) {
            t.graphic = t.object->GetComponent<Graphic>();
            t.image = t.object->GetComponent<Image>();
        }
        return t;
    };
    b.curves.clear();  // before any lookup: lookUp reuses the targets found so far
    b.sprite = clip.frames.empty() ? Target{} : lookUp(clip.spritePath);
    // A path that finds nothing still adds an entry with a null object, because Pose reads this
    // list with the indices of clip.curves.
    for (const auto& c : clip.curves) b.curves.push_back(lookUp(c.path));
}

Animator::Binding& Animator::BindingOf(int state) {
    auto& all = *bindings_;
    while (all.size() < states_.size()) all.push_back(std::make_unique<Binding>());
    // Each binding is allocated separately, so this reference survives if a callback adds a state
    // and the list grows during a pose.
    Binding& b = *all[static_cast<std::size_t>(state)];
    const AnimationClip& clip = *states_[static_cast<std::size_t>(state)].clip;
    if (!Fresh(b, clip)) Bind(b, clip);
    return b;
}

void Animator::MatchFade(Binding& b, const AnimationClip& clip, const AnimationClip& from) {
    // Blend where both clips animate the property; Active steps, it never blends.
    b.fadeFrom = &from;
    b.fadeCurves.clear();
    for (const auto& c : clip.curves) {
        auto same = std::find_if(
            from.curves.begin(), from.curves.end(),
            [&](const AnimationCurve& o) { return o.path == c.path && o.property == c.property; });
        bool blends = same != from.curves.end() && c.property != AnimatedProperty::Active;
        // Fading from a clip that has only ScaleY to one with ScaleX and ScaleY stores -1 and 0:
        // the first curve plays unblended, the second blends with curve 0.
        b.fadeCurves.push_back(blends ? static_cast<int>(same - from.curves.begin()) : -1);
    }
}

void Animator::Pose(Binding& b, const AnimationClip& clip, float local, const AnimationClip* from,
                    float fromLocal, float weight) {
    // Sprites do not blend: during a fade the incoming clip's frame shows from the start.
    if (const SpriteFrame* f = clip.FrameAt(local))
        if (b.sprite.object) WriteSprite(b.sprite, f->sprite);
    if (from && b.fadeFrom != from) MatchFade(b, clip, *from);
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const Target& t = b.curves[i];
        if (!t.object) continue;
        const AnimationCurve& c = clip.curves[i];
        float v = c.Evaluate(local);
        if (from)
            if (int j = b.fadeCurves[i]; j >= 0) {
                float ov = from->curves[static_cast<std::size_t>(j)].Evaluate(fromLocal);
                // Fading from scale 2 to scale 1 at weight 0.5 gives 2 + (1 - 2) * 0.5 = 1.5.
                v = ov + (v - ov) * weight;
            }
        if (c.property != AnimatedProperty::Active) {
            Write(t, c.property, v);
            continue;
        }
        // Holding a state runs nothing, so the targets found stay as they are.
        if (t.object->activeSelf() == (v >= 0.5f)) continue;
        // Do not read t after this call: it refers into b.curves, which a callback that poses
        // again may clear and refill.
        t.object->SetActive(v >= 0.5f);
        // (De)activation runs components' callbacks, which may change or rename the tree, or
        // pose this animator again: the remaining curves look their targets up afresh.
        if (!Fresh(b, clip)) Bind(b, clip);
        // A nested pose may have matched this binding to another source clip or cleared the match,
        // so the indices are rebuilt before the next curve uses them.
        if (from && b.fadeFrom != from) MatchFade(b, clip, *from);
    }
}

void Animator::Sample(const AnimationClip& clip, float time) {
    if (!gameObject()) return;
    float local = clip.LocalTime(time);
    // States are matched by clip address, so a clip shared by two states uses the binding of the
    // first.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].clip.get() == &clip) {
            Pose(BindingOf(static_cast<int>(i)), clip, local, nullptr, 0, 0);
            return;
        }
    // A clip of no state: nothing tells when it changes, so it is looked up each time.
    Bind(*outsideBinding_, clip);
    Pose(*outsideBinding_, clip, local, nullptr, 0, 0);
}

void Animator::Apply() {
    if (current_ < 0) return;
    const AnimationClip& clip = *states_[static_cast<size_t>(current_)].clip;
    if (!IsInTransition() || previous_ < 0) {
        Sample(clip, time_);
        return;
    }
    const AnimationClip& old = *states_[static_cast<size_t>(previous_)].clip;
    // IsInTransition was true above, so fadeLength_ is greater than zero and the division is
    // defined.
    float w = std::clamp(fadeTime_ / fadeLength_, 0.0f, 1.0f);
    Pose(BindingOf(current_), clip, clip.LocalTime(time_), &old, old.LocalTime(previousTime_), w);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    // The buffer is taken out while handlers run: one that advances this animator again
    // would otherwise refill it under our feet.
    std::vector<const AnimationEvent*> events = std::move(*eventBuffer_);
    // The pointers collected here lead into clip.events, so the caller has to keep the clip alive
    // until delivery ends.
    clip.EventsBetween(from, to, events);
    if (!events.empty()) Deliver(events);
    events.clear();
    *eventBuffer_ = std::move(events);
}

void Animator::Deliver(const std::vector<const AnimationEvent*>& events) {
    GameObject* go = gameObject();
    for (const AnimationEvent* e : events) {
        // The count is read again on each pass because a handler may add or remove components.
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component* c = go->ComponentAt(i);
            auto* r = dynamic_cast<AnimationEventReceiver*>(c);
            if (!r || !c->isActiveAndEnabled()) continue;
            try {
                r->HandleAnimationEvent(*e);
            } catch (const std::exception& ex) {
                // A handler that throws a standard exception is logged, and the remaining
                // receivers and events still get their turn.
                Log::Errorf("[Animator] event '{}' on {} failed: {}", e->functionName, go->name,
                            ex.what());
            }
        }
        // The rest of this step's events are dropped, not kept for later.
        if (!isActiveAndEnabled() || current_ < 0) return;  // a handler switched us off
    }
}

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    float step = dt * speed * s.speed;
    // Entered at 0, the window starts at -1 and so includes an event at 0. Entered at 0.25, it
    // starts there, and events up to 0.25 are skipped.
    float from = justEntered_ ? (time_ > 0 ? time_ : -1.0f) : time_;
    justEntered_ = false;
    time_ += step;
    // Once time_ rests at the end, later steps have equal window bounds, so an event at the end
    // fires once.
    if (!s.clip->loop && time_ > s.clip->length) time_ = s.clip->length;
    if (IsInTransition()) {
        // The fade runs on dt alone, so neither the animator's speed nor the state's changes how
        // long it takes.
        fadeTime_ += dt;
        if (previous_ >= 0)
            previousTime_ += dt * speed * states_[static_cast<size_t>(previous_)].speed;
        if (!IsInTransition()) previous_ = -1;
    }
    // Posing comes before the events, so handlers see the object as it looks at the new time.
    Apply();
    // Holding a reference keeps the events valid even if a handler replaces this state's clip
    // through AddState.
    std::shared_ptr<const AnimationClip> clip = s.clip;  // a handler may change states
    FireEvents(*clip, from, time_);
}

void Animator::OnEnable() {
    auto& r = R();
    // The hook is connected once, by the first animator enabled, and serves all of them.
    if (!r.hook.Connected())
        r.hook =
            FrameHooks::Add(FramePhase::AnimationEvents, HookPriority::kAnimators, [] { Tick(); });
    r.live.emplace_back(this);
    // Enabling starts over from the default state, as a freshly shown object would.
    if (!states_.empty()) Enter(states_.front().name, 0, 0);
}

void Animator::OnDisable() {
    // Only live is edited, so disabling an animator during Tick leaves the list being walked
    // intact.
    std::erase_if(R().live, [this](const Ref<Animator>& a) { return !a || a.Get() == this; });
}

}  // namespace ashvale::engine
