/*
 * Plays short texts over things in the scene, using copies kept in one pool per style. A bubble
 * moves from its pool to pending_ when asked for, to live_ when it starts, and back to the pool
 * once its clip length has passed. Show picks and measures the bubble but leaves it hidden;
 * starting it is left to Update, which checks for room against the live ones. The pools are built
 * from the manager's children by Start, which must have run before a style can be looked up.
 */
#include "battle/bubble_text.h"

#include <string>

#include "battle/character_sprite.h"
#include "battle/hero.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log_base.h"
#include "engine/time.h"
#include "foundation/shell/audio_manager.h"

namespace ashvale {
namespace {
float Now() {
    return static_cast<float>(engine::Time::time);
}

// The extents are half sizes taken once in Show, so they are doubled here: extents (2, 1, 0) give
// a box of size (4, 2, 0). The centre is read afresh on each call, so the box follows a moving
// text.
engine::Bounds BoundsOf(const Bubble& b) {
    engine::Vector3 centre = b.inner ? b.inner->position() : b.transform->position();
    return engine::Bounds(centre, b.extents * 2.0f);
}
}  // namespace

// A found manager is stored as the instance, so later calls skip the scene search.
BubbleTextManager* BubbleTextManager::Current() {
    if (HasInstance()) return Instance();
    if (auto* found = engine::FindObjectOfType<BubbleTextManager>()) {
        SetInstance(found);
        return found;
    }
    return nullptr;
}

void BubbleTextManager::ShowText(const std::string& style, engine::Transform* anchor,
                                 const std::string& text) {
    if (auto* m = Current()) m->Show(style, anchor, text);
}

void BubbleTextManager::ShowText(const std::string& style, CharacterSprite* view,
                                 const std::string& text) {
    if (auto* m = Current()) m->Show(style, view, text);
}

void BubbleTextManager::Awake() {
    Singleton::Awake();
}

Bubble BubbleTextManager::MakeBubble(engine::GameObject* object, const std::string& style) {
    Bubble b;
    // Release finds the pool by this name, so an object renamed later would be destroyed instead
    // of reused.
    object->name = style;
    if (object->transform()->parent() != transform())
        object->transform()->SetParent(transform(), false);
    b.object = object;
    b.transform = object->transform();
    if (object->transform()->childCount() > 0) {
        b.inner = object->transform()->GetChild(0);
        if (b.inner->childCount() > 0)
            b.text = b.inner->GetChild(0)->gameObject()->GetComponent<engine::WorldText>();
    }
    b.animator = object->GetComponent<engine::Animator>();
    // Without a clip, clipLength stays 0 and Recycle takes the bubble back on its next pass.
    if (b.animator) {
        auto clips = b.animator->clips();
        if (!clips.empty()) {
            b.clip = clips.front();
            b.clipLength = b.clip->length;
        }
    }
    const engine::Vector3 s = object->transform()->localScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) object->transform()->SetLocalScale({1, 1, 1});
    return b;
}

void BubbleTextManager::Start() {
    // Show may already have run this. A second run would take the copies made since for templates.
    if (started_) return;
    started_ = true;
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < transform()->childCount(); ++i)
        children.push_back(transform()->GetChild(i)->gameObject());
    for (auto* child : children) {
        child->SetActive(false);
        // The template is also the first free bubble, so a copy is made only when a second text of
        // the style is needed at once.
        BubblePool pool;
        pool.prefab = child;
        pool.free.push_back(MakeBubble(child, child->name));
        pools_[child->name] = std::move(pool);
    }
    // Show pushes before it drops, so the queue briefly holds 48 + 1 = 49.
    pending_.reserve(kMaxPending + 1);
    live_.reserve(kMaxPending);
    levelUpConnection_ = Hero::OnLevelUp.Connect(this, [this] { OnLevelUp(); });
}

void BubbleTextManager::OnLevelUp() {
    auto* view = HeroSprite::Instance.Get();
    if (!view) return;
    // Queued ahead of Soul, so StartPending tries it first.
    Show("LevelUp", view, "");
    if (auto* hero = Hero::Instance.Get())
        Show("Soul", view, "+" + std::to_string(hero->CalSoulWithBuff(hero->Level())));
    if (auto* audio = view->gameObject()->GetComponent<engine::AudioSource>()) {
        audio->SetVolume(AudioManager::SoundVolume());
        audio->Play();
    }
}

std::size_t BubbleTextManager::FreeCount(const std::string& style) const {
    auto it = pools_.find(style);
    return it == pools_.end() ? 0 : it->second.free.size();
}

std::vector<engine::GameObject*> BubbleTextManager::LiveObjects() const {
    std::vector<engine::GameObject*> out;
    for (const auto& b : live_)
        if (b.object) out.push_back(b.object.Get());
    return out;
}

void BubbleTextManager::Show(const std::string& style, CharacterSprite* view,
                             const std::string& text) {
    if (!view) return;
    engine::Transform* anchor = view->HpBarTransform();
    if (!anchor) {
        Show(style, view->transform(), text);
        return;
    }
    // The offset lets the text follow a moving bar: with the bar at x 100 and its centre at 130
    // the offset is 30, and a bar moved to 110 before the start puts the text at 140.
    Show(style, anchor, text, view->HpBarCentre() - anchor->position());
}

void BubbleTextManager::Show(const std::string& style, engine::Transform* anchor,
                             const std::string& text, engine::Vector3 anchorOffset) {
    // A text can be asked for before the manager's own Start; with empty pools its style would be
    // reported missing.
    if (!started_) Start();
    auto it = pools_.find(style);
    if (it == pools_.end()) {
        // Once per style: a missing look is a fault of the scene data, not of each hit.
        if (reportedMissing_.insert(style).second)
            engine::Log::Error("[BubbleText](Show) BubbleTextManager.pools[" + style + "]がない");
        return;
    }
    BubblePool& pool = it->second;
    Bubble b;
    if (!pool.free.empty()) {
        b = std::move(pool.free.back());
        pool.free.pop_back();
    }
    // True both when the pool was empty and when the pooled object has since been destroyed.
    if (!b.object) {
        engine::GameObject* copy = engine::Instantiate(pool.prefab.Get(), transform());
        b = MakeBubble(copy, style);
    }
    if (b.text && !text.empty()) b.text->SetText(text);
    b.transform->SetPosition(kMeasurePlace);
    b.anchor = anchor;
    b.anchorOffset = anchorOffset;
    b.anchorPosition = anchor ? anchor->position() + anchorOffset : kMeasurePlace;
    // The first frame of the clip is posed by hand, so the extents match how the text looks when
    // it starts. The animator stays off until then.
    if (b.animator) {
        b.animator->SetEnabled(false);
        if (b.clip) b.animator->Sample(*b.clip, 0);
    }
    b.object->SetActive(true);
    if (b.text) {
        b.text->ForceMeshUpdate();
        b.extents = b.text->bounds().extents;
    }
    b.object->SetActive(false);
    pending_.push_back(std::move(b));
    // A burst of hits must not grow the queue without end: the oldest waiting text goes.
    if (pending_.size() > kMaxPending) {
        // Release moves each dropped bubble into its pool, where it can serve the next Show of
        // that style; the erase then removes the emptied slots.
        const std::size_t drop = pending_.size() - kMaxPending;
        for (std::size_t i = 0; i < drop; ++i) Release(pending_[i]);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

// Leaves b moved from when it is pooled, so the caller must drop or overwrite its slot.
void BubbleTextManager::Release(Bubble& b) {
    if (!b.object) return;
    auto it = pools_.find(b.object->name);
    if (it == pools_.end()) {
        engine::Destroy(b.object.Get());
        return;
    }
    b.object->SetActive(false);
    b.anchor.Reset();
    it->second.free.push_back(std::move(b));
}

void BubbleTextManager::Recycle() {
    const float now = Now();
    // Bubbles still playing slide down over finished ones, which keeps them oldest first. A 0.9 s
    // clip started at 10.0 stays at 10.5 and is released at 11.0.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Bubble& b = live_[i];
        if (!b.object) continue;  // destroyed with the scene
        if (b.clipLength > now - b.startTime) {
            if (keep != i) live_[keep] = std::move(b);
            ++keep;
        } else {
            Release(b);
        }
    }
    live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(keep), live_.end());
}

void BubbleTextManager::StartPending() {
    // Indices, not references: a text's start may queue another (pushed past `n`).
    const std::size_t n = pending_.size();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Bubble b = std::move(pending_[i]);
        if (!b.object) continue;
        // Refreshed on each pass while the text waits, so an anchor destroyed later leaves its
        // last position behind.
        if (b.anchor) b.anchorPosition = b.anchor->position() + b.anchorOffset;
        b.transform->SetPosition(b.anchorPosition);
        if (b.anchor) {
            const engine::Bounds mine = BoundsOf(b);
            bool overlaps = false;
            // live_ includes texts started earlier in this loop, so two texts on one spot do not
            // start together. A blocked text does not hold up later ones that have room.
            for (const auto& other : live_)
                if (other.object && mine.Intersects(BoundsOf(other))) {
                    overlaps = true;
                    break;
                }
            if (overlaps) {
                pending_[keep++] = std::move(b);  // waits a frame, in its place
                continue;
            }
        }
        b.object->SetActive(true);
        if (b.animator) b.animator->SetEnabled(true);
        // Counted from the start, not from Show, so waiting does not shorten the text.
        b.startTime = Now();
        live_.push_back(std::move(b));
    }
    // Texts queued meanwhile follow the ones still waiting.
    const auto firstNew = pending_.begin() + static_cast<std::ptrdiff_t>(n);
    const auto kept = pending_.begin() + static_cast<std::ptrdiff_t>(keep);
    // With n = 3, one text kept and two queued meanwhile, the two move from slots 3 and 4 to 1 and
    // 2, and the last two slots are erased.
    pending_.erase(std::move(firstNew, pending_.end(), kept), pending_.end());
}

void BubbleTextManager::Update() {
    // Finished texts leave first, so the room they free can be used in the same frame.
    Recycle();
    StartPending();
}

void BubbleTextManager::OnDestroy() {
    pending_.clear();
    live_.clear();
    pools_.clear();
}

}  // namespace ashvale
