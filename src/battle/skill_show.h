#pragma once
// What the state machine asks of a character's skills, as interfaces: the skills' own
// presentation components (the skill shows and their trigger ranges) implement them. A view
// finds the skill shows among its children; the scout state asks whether one can be used
// and the attack state uses it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ashvale {

// A trigger area that finds living characters of the other side.
class ITriggerRange {
  public:
    virtual ~ITriggerRange() = default;
    virtual bool HasLivingTarget() = 0;
};

// The presentation half of one skill.
class ISkillShow {
  public:
    virtual ~ISkillShow() = default;
    // The skill is ready and a living enemy stands in its trigger area.
    virtual bool CanUse() = 0;
    // Starts a use (cool-down, sound; a shooter fires).
    virtual void Use() = 0;
    // The animator state the attack plays.
    virtual std::string Animation() const = 0;
    // An animation event of the attack ("Hit" for a melee strike).
    virtual void OnSkillEvent(const std::string& name) = 0;
    // The range a character stops walking in: a shooter's trigger range, null otherwise.
    virtual ITriggerRange* StandRange() { return nullptr; }
    // The name of the skill's scene object (the statistics count uses by it).
    virtual const std::string& SkillObjectName() const = 0;
};

// A skill show (or range) held through the component that implements it: it reads as null once
// that component is destroyed, so a skill object destroyed on its own never leaves a view, a
// scout or an attack holding a dangling pointer.
template <typename I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    explicit InterfaceRef(I* p)
        : holder_(dynamic_cast<engine::Component*>(p)), raw_(holder_ ? p : nullptr) {}
    I* Get() const { return holder_ ? raw_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    engine::Ref<engine::Component> holder_;
    I* raw_ = nullptr;
};

using SkillShowRef = InterfaceRef<ISkillShow>;
using TriggerRangeRef = InterfaceRef<ITriggerRange>;

}  // namespace ashvale
