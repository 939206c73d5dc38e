#pragma once
// The floating texts of the battle (damage and healing numbers, misses, gold picked up,
// level-up and soul): one pool of reusable copies per style, a queue of texts waiting to start,
// a new text held back while it would overlap one already playing, and every text returned to
// its pool when its clip has run. Each style is a template object among the manager's
// children, named after the style, with an animator and a text at child 0 of child 0.
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"
#include "engine/effects/world_text.h"
#include "foundation/shell/singleton.h"

namespace ashvale::engine {
class Animator;
class Transform;
}  // namespace ashvale::engine

namespace ashvale {

class CharacterSprite;

struct Bubble {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> anchor;
    // Where the anchor was last seen: a text whose anchor is gone before it starts plays there.
    engine::Vector3 anchorPosition;
    // From the anchor to where the text starts (a view's text starts over its bar's centre).
    engine::Vector3 anchorOffset;
    float startTime = 0;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::Transform> inner;
    engine::Vector3 extents;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AnimationClip> clip;
    float clipLength = 0;
};

struct BubblePool {
    engine::Ref<engine::GameObject> prefab;
    std::vector<Bubble> free;  // a stack: the last released copy serves next
};

class BubbleTextManager : public Singleton<BubbleTextManager> {
  public:
    // The most texts that wait to start; a new one beyond drops the oldest waiting one.
    static constexpr std::size_t kMaxPending = 48;
    // Where a text is measured, out of sight.
    static constexpr engine::Vector3 kMeasurePlace{1000, 0, 0};

    BubbleTextManager() = default;
    BubbleTextManager(const BubbleTextManager& o) : Singleton(o) {}
    BubbleTextManager& operator=(const BubbleTextManager&) = delete;

    // The manager of the scene, or null when there is none yet (nothing is created on demand:
    // a manager without its style templates could show nothing).
    static BubbleTextManager* Current();
    // Shows a text over an anchor, or over a view (its hit-point bar when it has one). An empty
    // text keeps the template's own. No manager: nothing shows.
    static void ShowText(const std::string& style, engine::Transform* anchor,
                         const std::string& text);
    static void ShowText(const std::string& style, CharacterSprite* view, const std::string& text);

    void Show(const std::string& style, engine::Transform* anchor, const std::string& text,
              engine::Vector3 anchorOffset = {});
    void Show(const std::string& style, CharacterSprite* view, const std::string& text);

    bool HasStyle(const std::string& style) const { return pools_.count(style) > 0; }
    std::size_t PendingCount() const { return pending_.size(); }
    std::size_t LiveCount() const { return live_.size(); }
    std::size_t FreeCount(const std::string& style) const;
    // The live texts' objects, oldest first (tests and the screenshot read them).
    std::vector<engine::GameObject*> LiveObjects() const;
    const std::vector<Bubble>& LiveBubbles() const { return live_; }
    const std::vector<Bubble>& PendingBubbles() const { return pending_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Bubble MakeBubble(engine::GameObject* object, const std::string& style);
    void Recycle();
    void StartPending();
    void Release(Bubble& b);
    void OnLevelUp();

    std::map<std::string, BubblePool> pools_;
    // Vectors compacted in place each frame: once their capacity has grown, queuing, starting
    // and recycling texts allocates nothing (a rotated deque frees and takes blocks all along).
    std::vector<Bubble> pending_;
    std::vector<Bubble> live_;
    std::set<std::string> reportedMissing_;
    engine::ScopedConnection levelUpConnection_;
    bool started_ = false;
};

}  // namespace ashvale
