// The active and offers styles of the scripted player: taps on the battlefield, and the free
// claims reached through their pages, shortcuts and windows as a player reaches them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_page.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "devtools/scripted_player.h"
#include "economy/ad_sprite.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/crystal_shop.h"
#include "economy/crystal_shop_panel.h"
#include "economy/money_tree.h"
#include "economy/money_tree_panel.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/battlefield_input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/navigation_manager.h"
#include "progression/achievement.h"
#include "progression/book_achievements.h"
#include "progression/book_manager.h"
#include "progression/login_bonus.h"
#include "progression/login_bonus_panel.h"
#include "progression/lucky_spin_panel.h"
#include "progression/mail_page.h"
#include "progression/offline_bonus_popup.h"
#include "progression/quest_label.h"
#include "progression/red_points.h"
#include "skills/click_skill.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"

namespace ashvale {

using engine::GameObject;
using engine::Vector2;

namespace {
bool TabOn(int tab) {
    engine::Toggle* t = BottomBar::Toggles[static_cast<std::size_t>(tab)].Get();
    return t && t->isOn();
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}
// A button shown that would act on a tap.
bool Live(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeInHierarchy() && b->interactable();
}
GameObject* WindowObject(INavigationWindow* w) {
    auto* c = dynamic_cast<engine::Component*>(w);
    return c ? c->gameObject() : nullptr;
}
template <typename T>
T* TabPanel(SubBonusUi* ui, OfferTab tab) {
    const auto& panel = ui->panels[static_cast<std::size_t>(tab)];
    return panel ? panel->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

// ---- in the windows ----

bool ScriptedPlayer::ClaimInWindow() {
    INavigationWindow* top = NavigationManager::Top();
    // A reward popup opened as a window closed under it is dropped from the back stack, and
    // has no "Close" of its own: its OK (or, for the offers style, its ad) closes it.
    GameObject* modal = TopModal();
    if (auto* popup = modal && !dynamic_cast<BonusPopUp*>(top) ? modal->GetComponent<BonusPopUp>()
                                                               : nullptr) {
        if (style_ >= PlayStyle::Offers && Live(popup->adBtn) && TapOn(popup->adBtn->gameObject()))
            return true;
        if (Live(popup->oKBtn) && TapOn(popup->oKBtn->gameObject())) return true;
    }
    // The offline bonus (paid as it shows; the offers style takes it once more for its ad),
    // also when it opened before the back stack was there to take it.
    if (auto* offline = modal ? modal->GetComponent<OfflineBonusPopup>() : nullptr) {
        if (style_ >= PlayStyle::Offers && Live(offline->adsButton) &&
            TapOn(offline->adsButton->gameObject()))
            return true;
        if (Live(offline->okButton) && TapOn(offline->okButton->gameObject())) return true;
    }
    if (style_ >= PlayStyle::Offers) {
        // The flying box: free when it offers no ad, else for the ad.
        if (auto* box = dynamic_cast<AdBonusWnd*>(top); box && !box->Granted()) {
            if (Live(box->getBtn) && TapOn(box->getBtn->gameObject())) return true;
            if (Live(box->adBtn) && TapOn(box->adBtn->gameObject())) return true;
        }
    }
    if (visit_ == ClaimVisit::None) return false;
    // The player watches the ad the claim asked for (for a while at most).
    if (AdsManager::isShowingAd() && counts_.playSeconds - visitAt_ < 60) return true;
    GameObject* window = nullptr;
    if (visit_ == ClaimVisit::Offers) {
        SubBonusUi* ui = SubBonusUi::Instance();
        if (ui && ui->IsOpen()) window = ui->gameObject();
    } else if (auto* mail = engine::FindObjectOfType<MailPageUiController>(true);
               mail && mail->gameObject()->activeInHierarchy()) {
        window = mail->gameObject();
    }
    if (!window) {
        // The shortcut's window did not open (or was closed under the player).
        if (counts_.playSeconds - visitAt_ > 5) visit_ = ClaimVisit::None;
        return false;
    }
    // A popup over it (a claim's reward) is closed first.
    if (ModalShown() || WindowObject(top) != window) return false;
    if (visit_ == ClaimVisit::Offers && ClaimOnOfferTab()) return true;
    if (visit_ == ClaimVisit::Mail && !visitTapped_) {
        auto* mail = window->GetComponent<MailPageUiController>();
        visitTapped_ = true;
        if (mail && !mail->ListedKeys().empty() && Live(mail->getAllAttachmentsBtn) &&
            TapOn(mail->getAllAttachmentsBtn->gameObject()))
            return true;
    }
    // Nothing more to take: the window closes as any other.
    visit_ = ClaimVisit::None;
    if (SubBonusUi* ui = SubBonusUi::Instance();
        ui && ui->gameObject() == window && ui->closeBtn && TapOn(ui->closeBtn->gameObject()))
        return true;
    return false;
}

bool ScriptedPlayer::ClaimOnOfferTab() {
    SubBonusUi* ui = SubBonusUi::Instance();
    if (!ui || ui->CurrentTab() != visitTab_) return false;
    const bool ads = style_ >= PlayStyle::Offers;
    const auto tap = [this](const engine::Ref<engine::Button>& b) {
        return Live(b) && TapOn(b->gameObject());
    };
    switch (visitTab_) {
        case OfferTab::Login:
            if (auto* login = TabPanel<LoginBonus>(ui, visitTab_))
                return (ads && tap(login->adsGetBtn)) || tap(login->getBtn);
            return false;
        case OfferTab::Active:
            // The model runs the wheel and pays the prize's popup, open window or not.
            if (auto* spin = TabPanel<Active>(ui, visitTab_)) return tap(spin->StartBtn);
            return false;
        case OfferTab::Tree:
            if (auto* tree = TabPanel<MoneyTreeCtrl>(ui, visitTab_))
                return tap(tree->m_okBtn) || (ads && tap(tree->m_adBtn));
            return false;
        case OfferTab::CrystalShop:
            // The ad's entry stands below the money ones: the list is scrolled to it.
            if (auto* shop = TabPanel<CrystalShopCtrl>(ui, visitTab_); shop && ads)
                for (const auto& item : shop->items)
                    if (item && item->model().IsAd() && !item->WaitingForAd() &&
                        Live(item->GetButtonAD) &&
                        (TapOn(item->GetButtonAD->gameObject()) ||
                         ScrollToward(item->GetButtonAD->gameObject(), visitScrolls_)))
                        return true;
            return false;
        case OfferTab::SpiritsGacha:
            // One ad draw a visit: the draw closes the window to show the spirit.
            if (auto* gacha = TabPanel<SpiritsGacha>(ui, visitTab_);
                gacha && ads && !visitTapped_ && tap(gacha->adGachaBtn)) {
                visitTapped_ = true;
                return true;
            }
            return false;
        default:
            return false;
    }
}

// ---- on the pages ----

bool ScriptedPlayer::OpenForClaim(engine::Button* shortcut, ClaimVisit visit, OfferTab tab) {
    if (!shortcut || !shortcut->gameObject()->activeInHierarchy()) return false;
    if (!TapOn(shortcut->gameObject())) return false;
    visit_ = visit;
    visitTab_ = tab;
    visitTapped_ = false;
    visitScrolls_ = 0;
    visitAt_ = counts_.playSeconds;
    return true;
}

bool ScriptedPlayer::TakeClaims() {
    // Claims are taken on a calm screen: windows close first.
    if (ModalShown() || NavigationManager::Top()) return false;
    auto* page = Find(battlePage_);
    const double now = counts_.playSeconds;
    const bool offers = style_ >= PlayStyle::Offers;

    // The flying box is there for a few seconds only.
    if (offers) {
        AdSprite* sprite = AdSprite::Instance.Get();
        if (sprite && sprite->Flying() && sprite->btn && TabOn(BottomBar::Battle) &&
            TapOn(sprite->btn->gameObject()))
            return true;
    }
    // The quest label lights up when its quest is done.
    if (auto* quest = Find(quest_); quest && Shown(quest->completeHint) && Live(quest->questBtn)) {
        if (!TabOn(BottomBar::Battle)) return ShowTab(BottomBar::Battle);
        if (TapOn(quest->questBtn->gameObject())) return true;
    }
    if (page && TabOn(BottomBar::Battle)) {
        // The shortcuts' badges: a login day open, a spin due, new mail.
        const bool loginDue =
            Shown(page->loginBadge) ||
            (now - loginTriedAt_ >= kClaimLookSeconds && LoginBonusManager::IsCanGetBonus());
        if (loginDue) {
            loginTriedAt_ = now;
            if (OpenForClaim(page->LoginBonusBtn.Get(), ClaimVisit::Offers, OfferTab::Login))
                return true;
        }
        if (Shown(page->activeBadge) && ActiveManager::CanStartSpin() &&
            OpenForClaim(page->activeBtn.Get(), ClaimVisit::Offers, OfferTab::Active))
            return true;
        if (auto* mail =
                page->mailBtn ? page->mailBtn->GetComponent<MailBtnUiController>() : nullptr;
            mail && Shown(mail->badge) &&
            OpenForClaim(page->mailBtn.Get(), ClaimVisit::Mail, OfferTab{}))
            return true;
        if (offers && now - gachaTriedAt_ >= kAdLookSeconds &&
            SpiritsGachaController::CanAdGetToday()) {
            gachaTriedAt_ = now;
            if (OpenForClaim(page->spiritsGachaBtn.Get(), ClaimVisit::Offers,
                             OfferTab::SpiritsGacha))
                return true;
        }
    }
    if (auto* bar = Find(topBar_)) {
        // The money tree now and then while a collection this style takes is left: the day's
        // first, which is free, or for the offers style one for an ad. Its badge is no guide:
        // it is refreshed only on a return to the game, so it stays lit after a collection.
        MoneyTreeModel* tree = MoneyTree::Model();
        const bool collectable = tree && tree->CurMoney() > 0 &&
                                 (offers ? tree->RemainGet() >= 1 : tree->TodayGet() == 0);
        if (now - treeTriedAt_ >= kClaimLookSeconds && collectable) {
            treeTriedAt_ = now;
            if (OpenForClaim(bar->moneyTreeButton.Get(), ClaimVisit::Offers, OfferTab::Tree))
                return true;
        }
        const auto& items = CrystalShopItemModel::CrystalShopItemModels();
        const bool shopAd = std::any_of(items.begin(), items.end(),
                                        [](const auto& m) { return m.IsAd() && m.CanGet(); });
        if (offers && shopAd && now - shopTriedAt_ >= kAdLookSeconds) {
            shopTriedAt_ = now;
            if (OpenForClaim(bar->crystalShopBtn.Get(), ClaimVisit::Offers, OfferTab::CrystalShop))
                return true;
        }
    }
    return ClaimAchievements();
}

bool ScriptedPlayer::ClaimAchievements() {
    // A tier ready to claim, looked at now and then (sooner when the book's badge shows):
    // the book's list is a heavy page, and its badge lights at every tier.
    RedPointManager* points = RedPointManager::Instance.Get();
    const bool badge =
        points && (points->IsOn(RedPointTarget::achievement) || points->IsOn(RedPointTarget::book));
    const double since = counts_.playSeconds - achievementsTriedAt_;
    if (!TabOn(BottomBar::Book) && since < (badge ? kClaimLookSeconds / 2 : kClaimLookSeconds))
        return false;
    if (!AchievementManager::IsAnyAchievementCanGetReward()) {
        achievementsTriedAt_ = counts_.playSeconds;
        return false;
    }
    if (!TabOn(BottomBar::Book)) {
        achievementsTriedAt_ = counts_.playSeconds;
        return ShowTab(BottomBar::Book);
    }
    auto* book = engine::FindObjectOfType<BookManager>(true);
    if (!book) return false;
    engine::Toggle* tab = book->toggles[BookManager::Achievement].Get();
    if (tab && !tab->isOn()) {
        if (TapOn(tab->gameObject())) return true;
        achievementsTriedAt_ = counts_.playSeconds;
        return false;
    }
    const auto& panel = book->panels[BookManager::Achievement];
    auto* list = panel ? panel->GetComponentInChildren<AchievementUI>() : nullptr;
    if (list && list->content) {
        // Claimable rows come first in the list.
        for (AchievementInfo* row : list->content->GetComponentsInChildren<AchievementInfo>()) {
            if (style_ >= PlayStyle::Offers && Live(row->adsGetBtn) &&
                TapOn(row->adsGetBtn->gameObject()))
                return true;
            if (Live(row->getBtn) && TapOn(row->getBtn->gameObject())) return true;
        }
    }
    achievementsTriedAt_ = counts_.playSeconds;
    return false;
}

// ---- the battlefield ----

std::optional<Vector2> ScriptedPlayer::FieldPoint() {
    engine::RectTransform* panel = UiManager::PanelOf(UiManager::MainPanel::Battle);
    engine::Camera* camera = engine::BattlefieldInput::camera();
    if (!panel || !camera) return std::nullopt;
    // The controls as last laid out (the game lays them out again for the tap itself): a
    // layout pass costs more than the rest of a frame.
    const engine::Rect r = panel->WorldRect();
    // The open ground across the middle of the field: no control there, and no monster (a tap
    // on one opens the compendium).
    static constexpr std::array<float, 5> kAcross = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
    static constexpr std::array<float, 3> kUp = {0.5f, 0.35f, 0.65f};
    for (float fy : kUp)
        for (float fx : kAcross) {
            const Vector2 at{r.xMin() + fx * r.width, r.yMin() + fy * r.height};
            if (engine::EventSystem::RaycastTopmost(at)) continue;
            const engine::Vector3 w = camera->ScreenToWorldPoint({at.x, at.y, 0});
            engine::Collider2D* hit = engine::BattlefieldInput::TopmostAt({w.x, w.y});
            if (hit &&
                engine::EventSystem::FindHandler<engine::IPointerDownHandler>(hit->gameObject()))
                continue;
            return at;
        }
    return std::nullopt;
}

bool ScriptedPlayer::TapMonsters() {
    if (!ClickSkillController::IsUnlocked() || !TabOn(BottomBar::Battle)) return false;
    if (ModalShown() || NavigationManager::Top()) return false;
    // The glance at the battle tab keeps its turn.
    if (counts_.playSeconds - glancedAt_ >= kGlanceSeconds) return false;
    // Hard at a boss, now and then on the way to it.
    auto* page = Find(battlePage_);
    const bool boss = page && page->boss.state() == BossChallenge::State::BossFight;
    if (counts_.playSeconds - fieldTappedAt_ < (boss ? kBossTapSeconds : kFieldTapSeconds))
        return false;
    bool alive = false;
    for (const auto* m : StageManager::Monsters()) alive = alive || (m && !m->IsDead());
    if (!alive) return false;
    const auto at = FieldPoint();
    if (!at) return false;
    fieldTappedAt_ = counts_.playSeconds;
    if (trace_) std::printf("[play] %.1f tap field\n", counts_.playSeconds);
    Tap(*at);
    return true;
}

}  // namespace ashvale
