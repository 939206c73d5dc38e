/*
 * Pairs help buttons with help pictures by their index and keeps the pictures hidden until a
 * click. At start it may find one shared help object by the page's name, then checks the lists,
 * connects the clicks and marks itself ready. A failed check logs a warning and leaves the buttons
 * unconnected.
 */
#include "skills/skill_details.h"

#include <array>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/log_base.h"

namespace ashvale {

using namespace engine;

namespace {
// Searches depth first, the starting object included, so the first match in child order wins; null
// when there is none.
GameObject* FindByName(Transform* t, std::string_view name) {
    if (t->gameObject()->name == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindByName(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

std::string SkillDetails::ParentName() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->name : std::string();
}

void SkillDetails::Start() {
    const std::string& name = gameObject()->name;
    // Drops the last seven letters unchecked: "SkillDetails" gives "Skill", and the search then
    // looks for "SkillInfo". A shorter name gives an empty page, which matches nothing.
    const std::string page = name.size() >= 7 ? name.substr(0, name.size() - 7) : std::string();
    static constexpr std::array<std::string_view, 4> kPages = {"Skill", "Village", "Status",
                                                               "Illustrations"};
    for (std::string_view p : kPages) {
        if (page != p) continue;
        Transform* root = transform();
        while (root->parent()) root = root->parent();
        infoGo = Ref<GameObject>(FindByName(root, page + "Info"));
        // Fills the existing slots but adds none, so an empty list still stops at the check below.
        for (auto& image : infoImages) image = infoGo;
    }
    if (infoButtons.empty() || infoImages.empty()) {
        Log::Warning("[" + ParentName() + "]Info Buttons或Info Images为空，请确认。");
        return;
    }
    if (infoButtons.size() != infoImages.size()) {
        Log::Warning("[" + ParentName() + "]Info Buttons和Info Images的数量不相等，请确认。");
        return;
    }
    if (!infoGo) {
        Log::Warning("[" + ParentName() + "]没有找到Info，请确认。");
        return;
    }
    infoGo->SetActive(true);
    ConnectButtonAndImage();
    // Set after the checks, so an enable that comes before a successful start touches no picture.
    ready_ = true;
    for (std::size_t i = 0; i < infoImages.size(); ++i) HideInfo(i);
}

void SkillDetails::OnEnable() {
    if (!ready_) return;
    for (std::size_t i = 0; i < infoImages.size(); ++i) HideInfo(i);
}

void SkillDetails::ToggleInfo(std::size_t i) {
    if (i >= infoImages.size() || !infoImages[i]) return;
    GameObject* image = infoImages[i].Get();
    image->SetActive(!image->activeSelf());
}

void SkillDetails::HideInfo(std::size_t i) {
    if (i < infoImages.size() && infoImages[i]) infoImages[i]->SetActive(false);
}

void SkillDetails::ConnectButtonAndImage() {
    for (std::size_t i = 0; i < infoButtons.size(); ++i) {
        if (infoButtons[i]) (void)infoButtons[i]->onClick.AddListener([this, i] { ToggleInfo(i); });
        if (!infoImages[i]) continue;
        // Inactive buttons are searched too. When slots share one object, its close button gets a
        // listener per slot; the repeated hiding changes nothing.
        if (auto* close = infoImages[i]->GetComponentInChildren<Button>(true))
            (void)close->onClick.AddListener([this, i] { HideInfo(i); });
    }
}

}  // namespace ashvale
