#pragma once
// The "i" buttons of a page and the help pictures they show and hide (the skill, village,
// status and book pages). Button i toggles picture i; the first button inside picture i hides
// it; every picture is hidden again whenever the page shows.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace ashvale {

class SkillDetails : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Button>> infoButtons;
    std::vector<engine::Ref<engine::GameObject>> infoImages;
    // The page's help object. Left empty on an object named "<Page>Details" of the skill,
    // village, status or book page, it is the object "<Page>Info" under the same root, and
    // every picture slot becomes that object.
    engine::Ref<engine::GameObject> infoGo;

    bool ready() const { return ready_; }
    void ToggleInfo(std::size_t i);
    void HideInfo(std::size_t i);
    void ConnectButtonAndImage();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    std::string ParentName() const;
    bool ready_ = false;
};

}  // namespace ashvale
