#pragma once
// A bare character view for the state machine and view tests: a character with fixed stats, an
// animator with the states the machine plays, a dynamic body with a box, an "HP" bar and a
// hidden "Dizzy" mark, over an optional flat ground.
#include <memory>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/skill_show.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::testing {

class Dummy : public Character {
  public:
    std::int32_t maxHp = 100;
    std::int32_t HpRec() override { return 0; }
    std::int32_t MaxHp() override { return maxHp; }
    std::int32_t Hit() override { return 0; }
    std::int32_t Avd() override { return 0; }
    std::int32_t CdRed() override { return 0; }
    std::int32_t Res() override { return 0; }
};

// A state that only carries its code.
class Probe final : public CharacterState {
  public:
    explicit Probe(CharacterStateCode c) : code_(c) {}
    CharacterStateCode Code() const override { return code_; }

  private:
    CharacterStateCode code_;
};

// A skill the test controls: usable while `ready`, counting uses and events.
class FakeSkill : public engine::Component, public ISkillShow {
  public:
    bool ready = false;
    int uses = 0;
    std::vector<std::string> events;
    std::string animation = "Attack";
    bool CanUse() override { return ready; }
    void Use() override { ++uses; }
    std::string Animation() const override { return animation; }
    void OnSkillEvent(const std::string& name) override { events.push_back(name); }
    const std::string& SkillObjectName() const override { return gameObject()->name; }
};

inline std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, bool loop) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 1;
    c->loop = loop;
    return c;
}

template <typename View = CharacterSprite>
View* MakeView(const std::string& name, engine::Vector3 at, bool withDizzy = true,
               engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetActive(false);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState("Idle", Clip("Idle", true));
    for (const char* s : {"Move", "Attack", "Dead", "MeleeAttack1"})
        animator->AddState(s, Clip(s, s[0] == 'M' && s[1] == 'o'));
    go->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    go->AddComponent<Dummy>();
    auto* bar = engine::GameObject::Create(CharacterSprite::kHpBarName, go->transform());
    bar->transform()->SetLocalScale({0.8f, 1, 1});
    if (withDizzy)
        engine::GameObject::Create(CharacterSprite::kDizzyName, go->transform())->SetActive(false);
    auto* view = go->AddComponent<View>();
    go->SetActive(true);
    return view;
}

inline engine::GameObject* MakeGround(float y = 0) {
    auto* g = engine::GameObject::Create("Ground");
    g->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-50, y}, {50, y}});
    return g;
}

}  // namespace ashvale::testing
