// The skill page's node views: a node's look, the link lines' colours, the learning sparks,
// and the info panel's watch on the hero's skill points and soul.
#include <algorithm>
#include <cmath>

#include "battle/hero.h"
#include "engine/random/random.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "skills/skill_page.h"

namespace ashvale {

using namespace engine;

// ---- node ---------------------------------------------------------------------------------

void SkillIcon::Apply(SkillIconState state, SkillIconState look, bool canLearn,
                      std::int32_t level) {
    // The colour follows `look`, while the ring follows `state` and the padlock mostly does. The
    // two may differ, and State() reports only `state`.
    state_ = state;
    Color c = lockedColor;
    switch (look) {
        case SkillIconState::Locked:
            c = lockedColor;
            break;
        case SkillIconState::Visible:
            c = visiableColor;
            break;
        case SkillIconState::Learnable:
            c = canLearn ? openColor : learnableColor;
            break;
        case SkillIconState::Activated:
            c = activatedColor;
            break;
    }
    // Setters are called only on a real change, so refreshing a whole tree leaves unchanged nodes
    // alone.
    if (image && image->color() != c) image->SetColor(c);
    auto show = [](const Ref<GameObject>& go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    };
    show(ring, state == SkillIconState::Activated);
    // A node the player can take now stands out from the merely reachable ones.
    show(learnMark, look == SkillIconState::Learnable && canLearn && level == 0);
    // Visible nodes keep the padlock too, since they can be seen but not yet opened. A talent also
    // gets it when only its look is Locked.
    show(lockMark, state == SkillIconState::Locked || state == SkillIconState::Visible ||
                       (Kind == SkillKind::Talent && look == SkillIconState::Locked));
    show(badge, Kind == SkillKind::Talent && level > 0);
    // At level 0 the old number stays in the text, as the badge is switched off then.
    if (lv && level > 0) {
        const std::string t = std::to_string(level);
        if (lv->text() != t) lv->SetText(t);
    }
}

// ---- lines --------------------------------------------------------------------------------

void LineManager::RefreshSkillLines(const BattleSkillTree& tree, const SkillTreeHero& hero) {
    // The entries hold plain indices, so the tree must be the one the lines were built from, with
    // its nodes in the same order. Node states must be refreshed before the lines, or the colours
    // lag behind.
    const auto& nodes = tree.Nodes();
    for (Entry& e : battleLines) {
        if (!e.line) continue;
        const auto& a = nodes[e.a];
        const auto& b = nodes[e.b];
        const Color c = SkillTreeLayout::BattleLineColor(
            a.state == SkillIconState::Activated, b.state == SkillIconState::Activated,
            hero.IsSkillConflicted(a.key), hero.IsSkillConflicted(b.key));
        if (e.line->color() != c) e.line->SetColor(c);
    }
}

// A talent end counts as lit from level 1 on, whatever its state says.
void LineManager::RefreshTalentLines(const TalentTree& tree) {
    const auto& nodes = tree.Nodes();
    for (Entry& e : talentLines) {
        if (!e.line) continue;
        const Color c =
            SkillTreeLayout::TalentLineColor(nodes[e.a].level > 0, nodes[e.b].level > 0);
        if (e.line->color() != c) e.line->SetColor(c);
    }
}

// ---- burst --------------------------------------------------------------------------------

void SkillLearnBurst::Play(Vector2 position, float scale, Color colour) {
    // Calling this during a running burst restarts it at the new place. The velocities are sized
    // to the sparks here and Update indexes both together, so the spark list must not grow while a
    // burst runs.
    origin_ = position;
    scale_ = scale;
    elapsed_ = 0;
    velocity_.resize(sparks.size());
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        // Each spark gets its own slice of the circle and strays up to 0.6 of a slice, so the
        // burst looks uneven but leaves no side bare. With 10 sparks, number 2 flies between 72
        // and 93.6 degrees.
        const float angle = 6.2831853f * (static_cast<float>(i) + Random::Range(0.0f, 0.6f)) /
                            static_cast<float>(sparks.size());
        const float speed = Random::Range(160.0f, 320.0f) * scale;
        velocity_[i] = {std::cos(angle) * speed, std::sin(angle) * speed};
        if (!sparks[i]) continue;
        sparks[i]->SetColor(colour);
        sparks[i]->gameObject()->SetActive(true);
    }
    // Moves the burst behind its siblings in order, which draws it over the nodes.
    transform()->SetAsLastSibling();
}

void SkillLearnBurst::Update() {
    // A negative time means idle; Play sets it to 0 to start.
    if (elapsed_ < 0) return;
    constexpr float kLife = 0.6f;
    // Unscaled time keeps the sparks moving when the game's time scale is slowed or stopped.
    elapsed_ += static_cast<float>(Time::unscaledDeltaTime);
    const float t = std::min(elapsed_ / kLife, 1.0f);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        if (!sparks[i]) continue;
        RectTransform* rt = sparks[i]->rectTransform();
        // Fast at first, slowing to a stop. Halfway through, ease is 0.75, so a spark with speed
        // 200 has covered 90 of its 120 units.
        const float ease = 1 - (1 - t) * (1 - t);
        rt->SetAnchoredPosition(
            {origin_.x + velocity_[i].x * ease * kLife, origin_.y + velocity_[i].y * ease * kLife});
        // Shrinks to 40% of the starting scale while the alpha below falls to 0.
        const float s = scale_ * (1 - 0.6f * t);
        rt->SetLocalScale({s, s, 1});
        Color c = sparks[i]->color();
        c.a = 1 - t;
        sparks[i]->SetColor(c);
        if (t >= 1) sparks[i]->gameObject()->SetActive(false);
    }
    // Set after the loop has hidden every spark, so the last frame is still applied before the
    // burst goes idle.
    if (t >= 1) elapsed_ = -1;
}

// ---- info panel ---------------------------------------------------------------------------

void SkillInfo::Update() {
    Hero* hero = Hero::Instance ? Hero::Instance.Get() : nullptr;
    // Returning before the values are recorded means that a change made while the panel is hidden
    // is noticed once it shows again.
    if (!hero || !page || !gameObject()->activeSelf()) return;
    const std::int32_t skp = hero->Skp(), soul = hero->Soul();
    // The seen values start at -1, so the first check with real amounts refreshes the button.
    // After that it is rebuilt only when either amount changes, not each frame.
    if (skp == seenSkp_ && soul == seenSoul_) return;
    seenSkp_ = skp;
    seenSoul_ = soul;
    page->RefreshInfoButton();
}

}  // namespace ashvale
