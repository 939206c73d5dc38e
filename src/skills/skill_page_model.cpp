/*
 * Turns the state of a skill or talent tree, the hero and the published tables into plain values
 * that the page can copy into its widgets. The two info builders start from a default content, ask
 * the tree's Check what an attempt would give, and fill in the hint, button and action from that
 * outcome. Opening the page takes a chain of steps: choose the nodes, box them with BoundsOf, then
 * let FitScale turn the box into a zoom. Nothing is stored between calls, so a content is only as
 * fresh as the tree and hero passed in.
 */
#include "skills/skill_page_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/hero.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/replace_all.h"

namespace ashvale {

namespace {
std::string TextOf(TextKey key) {
    return Localize::Txt(key.key);
}

// A float as its shortest text ("5", "2.5").
std::string FloatText(float v) {
    return fmt::format("{}", v);
}
}  // namespace

SkillInfoContent SkillPageModel::BattleInfo(const BattleSkillTree& tree, std::size_t index,
                                            const SkillTreeHero& hero) {
    // The index is not checked, so it must come from this same tree. Outcomes that set no action
    // leave it at None, which is how a shown button comes out greyed.
    const auto& n = tree.Nodes()[index];
    SkillInfoContent c;
    c.name = Localize::SelectName(*n.row);
    c.desc = Localize::SelectDesc(*n.row);
    c.cost = "1";
    switch (tree.Check(n.key, hero)) {
        case LearnOutcome::Locked: {
            // A prerequisite that is not in the tree is named by its raw key, so the hint still
            // says something.
            const auto* pre = tree.Find(n.preSkill);
            c.hint = TextOf(ui_text::SkillNeedPre) + " " +
                     (pre ? Localize::SelectName(*pre->row) : n.preSkill);
            break;
        }
        case LearnOutcome::AlreadyLearned:
            c.showButton = true;
            c.label = ui_text::SkillLearned;
            break;
        case LearnOutcome::NeedScroll: {
            c.hint = TextOf(ui_text::SkillNeedScroll);
            // The place is an extra line and is left out when the tables give none; the scroll
            // hint stands without it.
            const std::string place = ScrollPlace(n.key);
            if (!place.empty())
                c.hint += "\n" + ReplaceAll(TextOf(ui_text::SkillUnlocksAfter), "{0}", place);
            break;
        }
        case LearnOutcome::NeedNeighbour:
            c.hint = TextOf(ui_text::SkillNeedNeighbour);
            break;
        case LearnOutcome::Conflicted:
            c.hint = TextOf(ui_text::SkillConflict);
            break;
        // The button stays visible with its cost in red but has no action, so the player sees what
        // is lacking.
        case LearnOutcome::NoSkillPoint:
            c.showButton = true;
            c.costShort = true;
            break;
        // Here Learned means that learning would succeed: this only asks, and no point is spent
        // until the button is pressed.
        case LearnOutcome::Learned:
            c.showButton = true;
            c.action = SkillInfoContent::Action::Learn;
            break;
        case LearnOutcome::UnknownSkill:
            break;
    }
    return c;
}

SkillInfoContent SkillPageModel::TalentInfo(const TalentTree& tree, std::size_t index,
                                            const Hero* hero) {
    const auto& n = tree.Nodes()[index];
    SkillInfoContent c;
    c.soulCost = true;
    c.label = ui_text::TalentLevelUp;
    c.name = Localize::SelectName(*n.row);
    c.desc = Localize::SelectDesc(*n.row);
    // Without a hero the placeholders stay in the description and the cost stays empty, as both
    // need the hero's level.
    if (!hero) return c;
    const std::string& key = n.key;
    c.desc = ReplaceAll(c.desc, "{ef1}", FloatText(hero->GetTalentValue(key, 1, 0)));
    if (hero->GetTalentLv(key) >= hero->GetTalentMaxLv(key)) {
        // At the top level there is no next level to describe.
        if (const auto arrow = c.desc.find("⇒"); arrow != std::string::npos) {
            // Cuts from the arrow to the end, then trims what stood before it: "10% ⇒ {ef1+}%"
            // becomes "10%". The next-level placeholder goes with the cut, so it is not filled in
            // on this branch.
            c.desc.erase(arrow);
            while (!c.desc.empty() && (c.desc.back() == '\n' || c.desc.back() == ' '))
                c.desc.pop_back();
        }
        const std::string maxText = TextOf(ui_text::TalentMaxLevelMark);
        // Added only when the text lacks it, so a description that already carries the mark does
        // not show it twice.
        if (c.desc.find(maxText) == std::string::npos) c.desc += maxText;
    } else {
        c.desc = ReplaceAll(c.desc, "{ef1+}", FloatText(hero->GetTalentValue(key, 1, 1)));
    }
    if (hero->IsTalentUnlocked(key)) c.name += " Lv." + std::to_string(hero->GetTalentLv(key));
    c.cost = MathHelper::NumToStr(static_cast<float>(hero->GetTalentCost(key)));
    // A locked talent still shows its name, values and cost, but gets neither a button nor a hint.
    // This reads the state stored in the node, while Check below is given the hero.
    if (n.state == SkillIconState::Locked) return c;
    switch (tree.Check(key, *hero)) {
        case TalentOutcome::MaxLevel:
            c.label = ui_text::TalentMaxed;
            c.hint = TextOf(ui_text::TalentMaxed);
            break;
        case TalentOutcome::NeedNeighbour: {
            const auto* pre = tree.Find(n.preTalent);
            std::string t = TextOf(ui_text::TalentNeedPre);
            t = ReplaceAll(t, "{0}", pre ? Localize::SelectName(*pre->row) : n.preTalent);
            // Both placeholders are filled in turn: {0} with the talent that must come first, {1}
            // with the level it must reach.
            c.hint = ReplaceAll(t, "{1}", std::to_string(n.preTalentLv));
            break;
        }
        case TalentOutcome::NoSoul:
            c.showButton = true;
            c.costShort = true;
            break;
        case TalentOutcome::Raised:
            c.showButton = true;
            c.action = SkillInfoContent::Action::LevelUp;
            break;
        case TalentOutcome::UnknownTalent:
            break;
    }
    return c;
}

std::string SkillPageModel::ScrollPlace(const std::string& key) {
    if (!TableRegistry::IsPublished()) return {};
    const auto& reg = TableRegistry::Current();
    for (const ItemData& item : reg.ItemDataArray()) {
        // The first item that carries this scroll decides the answer; later items with the same
        // scroll are not looked at, even when its stage is not found.
        if (item.Scroll() != key) continue;
        const StageData* stage = reg.StageDataByKey().Find(item.PreStage());
        if (!stage) return {};
        for (const AreaData& area : reg.AreaDataArray()) {
            const auto& stages = area.Stages();
            if (std::find(stages.begin(), stages.end(), item.PreStage()) != stages.end())
                return Localize::SelectName(area) + "-" + Localize::Select(*stage);
        }
        // A stage that belongs to no area is still named, without the area prefix.
        return Localize::Select(*stage);
    }
    return {};
}

std::vector<std::size_t> SkillPageModel::OpeningNodes(const BattleSkillTree& tree) {
    const auto& nodes = tree.Nodes();
    std::vector<std::size_t> open, learned;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Both lists are gathered in one pass, but learned nodes count only when nothing can be
        // learned now.
        if (nodes[i].canLearn) open.push_back(i);
        if (nodes[i].state == SkillIconState::Activated) learned.push_back(i);
    }
    if (!open.empty()) return open;
    if (!learned.empty()) return learned;
    if (!nodes.empty()) return {0};
    return {};
}

float SkillPageModel::FitScale(const TreeBounds& focus, engine::Vector2 view,
                               engine::Vector2 content, float least, float most) {
    const engine::Vector2 size = focus.size();
    float s = most;
    // For a 2000x1500 focus in a 1000x1200 view with most 1, the width allows 0.5 and the height
    // 0.8, so s is 0.5. A box that no node widened has a negative size and sets no limit.
    if (size.x > 0) s = std::min(s, view.x / size.x);
    if (size.y > 0) s = std::min(s, view.y / size.y);
    if (content.x > 0) least = std::max(least, view.x / content.x);
    if (content.y > 0) least = std::max(least, view.y / content.y);
    // The lower bound wins over both the fit and `most`. With least 0.2 and 4000x3000 content in
    // that view, the bound rises to 0.4 and 0.5 stands; a fit of 0.3 would be raised to 0.4,
    // showing the focus only in part.
    return std::max(s, least);
}

SkillPageModel::ResetOffer SkillPageModel::TalentResetOffer(const Hero* hero) {
    ResetOffer o;
    const std::int32_t count = TalentReset::Count();
    o.byAd = TalentReset::IsByAd(count);
    o.desc = o.byAd ? ui_text::TalentResetDescAd : ui_text::TalentResetDescCrystal;
    // An ad offer keeps price 0 and affordable false, so read byAd first. For crystals, holding
    // exactly the price is enough, and a missing hero cannot pay.
    if (!o.byAd) {
        o.price = TalentReset::GetTalentResetCost(count);
        o.affordable = hero && hero->Crystal() >= o.price;
    }
    return o;
}

}  // namespace ashvale
