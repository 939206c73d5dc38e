/*
 * Draws reward boxes, prices them from the talent score, pays them out and runs the sprite and
 * window that offer them. A repeating timer starts a flight; a tap on the sprite has GetBox draw a
 * box, which goes into a new window; the get button or a finished ad then leads through Grant to
 * GetBonus. The two counts in the save link these steps: GetBox reads both and writes the free
 * count at the draw, while GetBonus raises the taken count at the payment. The timer reaches the
 * sprite through the static Instance, which is empty when there is no sprite.
 */
#include "economy/ad_sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "economy/ads_manager.h"
#include "economy/crystal_shop.h"
#include "economy/game_notice.h"
#include "economy/reward_receivers.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {
const engine::StaticReset reset{"AdSprite", [] {
                                    AdSpriteManager::OnBoxOpened.Clear();
                                    AdSprite::Instance = {};
                                }};

// The box curve passes any float range long before a score a player reaches; past this the
// amounts are capped anyway.
constexpr float kMaxBoxValue = 1.0e9f;

std::int32_t Rounded(float value) {
    return MathHelper::NumberRounding(CutToInt32(value));
}

void SetCount(const char* key, std::int32_t value) {
    SaveManager::data().Save(key, value);
}
}  // namespace

engine::Event<> AdSpriteManager::OnBoxOpened;
engine::Ref<AdSprite> AdSprite::Instance;

// ---- the manager -----------------------------------------------------------------------------

std::int32_t AdSpriteManager::GotCount() {
    // The fallback of 0 is what GetBox takes as "no box taken yet".
    return StoreRead(kGotCountKey, std::int32_t{0});
}

std::int32_t AdSpriteManager::FreeBoxCount() {
    return StoreRead(kFreeBoxCountKey, std::int32_t{0});
}

float AdSpriteManager::BoxValue(float score) {
    // Written as a negated test so that a NaN score also ends here; it also keeps negative numbers
    // out of the square roots below.
    if (!(score > 100)) return 800;
    // A score of 104 gives 1.5 x 4 x 2 + 350 = 362. The second term starts from 0 at 200, so the
    // curve has no jump there.
    float value = 1.5f * (score - 100) * std::sqrt(score - 100) + 350;
    if (score > 200) value += 3 * (score - 200) * std::sqrt(score - 200);
    // A huge score overflows the products to infinity, which std::min alone would also cap; the
    // finite test makes the result a usable number in either case.
    return std::isfinite(value) ? std::min(value, kMaxBoxValue) : kMaxBoxValue;
}

AdBox AdSpriteManager::GetBox() {
    // All three amounts are drawn on each call, though one at most is used, so a call takes the
    // same first three random numbers whichever box comes out. At a score of 100 the value is 800:
    // gold is 640 to 1200, crystal about 81 to 101 and soul about 58 to 71, before rounding.
    const float value = BoxValue(CrystalShopItemModel::Score());
    const std::int32_t gold = Rounded(value * engine::Random::Range(0.8f, 1.5f));
    const std::int32_t crystal =
        Rounded(value * engine::Random::Range(0.6f, 1.0f) / (std::sqrt(value) + 50) * 5 + 50);
    const std::int32_t soul =
        Rounded(value * engine::Random::Range(0.6f, 1.0f) / (std::sqrt(value) + 50) * 3 + 40);
    AdBox box;
    // Counts boxes taken, not drawn: until one has been paid, each draw gives this first box
    // again, and the free count is left alone.
    if (GotCount() < 1) {
        box.Gold = gold;
    } else if (const std::int32_t free = FreeBoxCount(); engine::Random::Range(free, 10) < 3) {
        // 3 in 10 after an ad box, then 2 in 9, 1 in 8, then none until the next ad box.
        box.Gold = Rounded(static_cast<float>(gold) * 0.5f);
        // Stored at the draw, so a free box moves the odds for the next draw even if it is never
        // taken. This changes the save's data; the call that saves it is in GetBonus.
        SetCount(kFreeBoxCountKey, SaturatingAdd(free, 1));
    } else {
        switch (engine::Random::Range(0, 3)) {
            case 0:
                box.Gold = gold;
                break;
            case 1:
                box.Soul = soul;
                break;
            default:
                box.Crystal = crystal;
                break;
        }
        box.IsAd = true;
        SetCount(kFreeBoxCountKey, 0);
    }
    return box;
}

// The order matters: wallet, taken count and save come first, so the notice and the listeners of
// OnBoxOpened run when the box is already paid and counted. What a listener changes comes after
// this save. A null notice pays silently.
void AdSpriteManager::GetBonus(const AdBox& box, bool doubled, Notice* notice) {
    const std::int32_t m = doubled ? 2 : 1;
    const AdBox paid{box.Gold * m, box.Soul * m, box.Crystal * m, box.IsAd};
    IHeroWallet& hero = RewardReceivers::RequireHeroWallet("the ad sprite's box");
    if (paid.Gold > 0) hero.AddGold(paid.Gold);
    if (paid.Soul > 0) hero.AddSoul(paid.Soul, "广告精灵");
    if (paid.Crystal > 0) hero.AddCrystal(paid.Crystal, "广告精灵");
    SetCount(kGotCountKey, SaturatingAdd(GotCount(), 1));
    SaveManager::Save("AdSprite");
    if (notice) notice->ShowReward({.soul = paid.Soul, .gold = paid.Gold, .crystal = paid.Crystal});
    if (OnBoxOpened.HasListeners()) OnBoxOpened.Invoke();
}

void AdSpriteManager::Start() {
    engine::Ref<AdSpriteManager> self(this);
    // The delay comes before each step, so the first flight starts 120 s after Start, not at once.
    // The loop count of -1 keeps it going until the component's OnDestroy kills it.
    timer_ = engine::Tween::Delay(kIntervalSeconds, engine::TimeKind::Real)
                 .SetLoops(-1)
                 .SetLink(this)
                 .OnStepComplete([self] {
                     if (!self) return;
                     self->FlyAdSprite();
                     // The flight does not depend on the clock: without a synced time the sprite
                     // still flies and the stored time stays as it was.
                     if (TrustedClock::Synced())
                         SaveManager::data().Save(kLastTimeKey, TrustedClock::UtcNow());
                 });
}

void AdSpriteManager::FlyAdSprite() {
    if (AdSprite::Instance) AdSprite::Instance->FlyAnimLeftToRight();
}

// ---- the window ------------------------------------------------------------------------------

AdBonusWnd* AdBonusWnd::Create(const AdBox& box) {
    engine::GameObject* tmpl = engine::Resources::Load(kTemplatePath);
    // OpenBonusWindow catches this type and logs it, so a missing template costs the player a
    // window, not the game.
    if (!tmpl) throw std::logic_error(std::string("no template at ") + kTemplatePath);
    auto* w = engine::Instantiate(tmpl)->GetComponent<AdBonusWnd>();
    w->Init(box);
    return w;
}

void AdBonusWnd::Init(const AdBox& box) {
    box_ = box;
    granted_ = false;
    // Fills in the game's notice just when none is set; one given through SetNotice survives a
    // later Init.
    if (!notice_) notice_ = std::make_shared<GameNotice>();
    UpdateUi();
}

void AdBonusWnd::Start() {
    engine::Ref<AdBonusWnd> self(this);
    (void)getBtn->onClick.AddListener([self] {
        if (self) self->OnGetClick();
    });
    (void)adBtn->onClick.AddListener([self] {
        if (self) self->ShowAd();
    });
    // The connection is made once, here. It is kept in adsFinish_ so that OnDestroy can end it
    // before the window is gone.
    if (AdsManager* ads = AdsManager::Instance())
        adsFinish_ = ads->onAdsFinish.Connect([self](const std::string& placement) {
            if (self) self->OnAdsFinish(placement);
        });
}

void AdBonusWnd::UpdateUi() {
    titleTxt->SetText(Localize::Txt("AdSprite_Title"));
    const auto row = [](engine::GameObject* area, engine::Text* name, engine::Text* value,
                        const char* key, std::int32_t amount) {
        // A kind with nothing in it hides its whole row; the texts are set regardless, so a row
        // shown by a later UpdateUi is never stale.
        area->SetActive(amount >= 1);
        name->SetText(Localize::Txt(key));
        value->SetText(std::to_string(amount));
    };
    row(goldArea.Get(), goldNameTxt.Get(), goldValueTxt.Get(), "Common_Gold", box_.Gold);
    row(soulArea.Get(), soulNameTxt.Get(), soulValueTxt.Get(), "Common_Soul", box_.Soul);
    row(crystalArea.Get(), crystalNameTxt.Get(), crystalValueTxt.Get(), "Common_Crystal",
        box_.Crystal);
    for (engine::Button* b : {getBtn.Get(), adBtn.Get()})
        UiKit::LabelOf(b)->SetText(Localize::Txt("Common_Get"));
    // Exactly one of the two buttons shows, chosen by IsAd.
    adBtn->gameObject()->SetActive(box_.IsAd);
    getBtn->gameObject()->SetActive(!box_.IsAd);
}

void AdBonusWnd::Grant() {
    // One flag for both ways in: a box is paid once.
    if (granted_) return;
    // Set before the payment, because GetBonus calls out to the notice and to listeners; a call
    // that came back here from one of them would otherwise pay again.
    granted_ = true;
    AdSpriteManager::GetBonus(box_, false, notice_.get());
    Close(PopupResult::Confirmed);
}

void AdBonusWnd::OnGetClick() {
    // Holds the rule by itself, without relying on the button being hidden: an ad box cannot be
    // taken this way.
    if (!box_.IsAd) Grant();
}

void AdBonusWnd::ShowAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(AdSpriteManager::kPlacement);
}

void AdBonusWnd::OnAdsFinish(const std::string& placement) {
    // The event reports the finished ads of other offers too, so the placement decides whether
    // this box is paid.
    if (placement == AdSpriteManager::kPlacement) Grant();
}

void AdBonusWnd::OnEnable() {
    NavigationManager::Push(this);
    pushed_ = true;
}

void AdBonusWnd::OnDisable() {
    // Pops just what OnEnable pushed, so a second disable cannot take a window off the stack
    // twice.
    if (pushed_) NavigationManager::Pop(this);
    pushed_ = false;
    PopupBase::OnDisable();
}

void AdBonusWnd::OnDestroy() {
    PopupBase::OnDestroy();
    adsFinish_.Disconnect();
}

// ---- the sprite ------------------------------------------------------------------------------

void AdSprite::Start() {
    engine::Ref<AdSprite> self(this);
    (void)btn->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void AdSprite::OnDestroy() {
    move_.Kill();
    bob_.Kill();
    // A newer sprite may already be the instance; the one being destroyed must not clear it.
    if (Instance.Get() == this) Instance = {};
}

void AdSprite::FlyAnimLeftToRight() {
    // The panel's width as laid out: a panel not laid out since it was built would read its
    // unstretched size and the flight would end mid-screen. A width other than the last
    // flight's is laid out first (a window lays out before each draw, a run without one never
    // does); a whole layout for each flight would cost more than the flight.
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    // laidOutWidth_ starts at -1, which no real width equals, so the first flight under a panel
    // lays it out.
    if (parent && parent->rect().width != laidOutWidth_) {
        engine::Canvas::ForceUpdateCanvases();
        laidOutWidth_ = parent->rect().width;
    }
    const float width = parent && parent->rect().width > 0 ? parent->rect().width : 1080;
    // Starts and ends a margin outside the panel: a width of 1080 gives a flight from -256 to
    // 1336, about 159 units a second.
    FlyAnim(-kMargin, width + kMargin);
}

void AdSprite::FlyAnim(float fromX, float toX) {
    gameObject()->SetActive(true);
    auto* rt = static_cast<engine::RectTransform*>(transform());
    // A non-zero resting height is read once and kept. Reading it anew would take the height of an
    // interrupted bob as the new base, and the sprite would drift.
    if (baseHeight_ == 0) baseHeight_ = rt->anchoredPosition().y;
    rt->SetAnchoredPosition({fromX, baseHeight_});
    // A flight may start while another is running; its tweens would go on writing the same
    // position.
    move_.Kill();
    bob_.Kill();
    engine::Ref<AdSprite> self(this);
    // Two tweens share one position: this one writes x and keeps y, the bob writes y and keeps x.
    // This one alone ends the flight, by hiding the sprite.
    move_ = engine::Tween::To(fromX, toX, kFlightSeconds,
                              [self](float x) {
                                  if (!self) return;
                                  auto* r = static_cast<engine::RectTransform*>(self->transform());
                                  r->SetAnchoredPosition({x, r->anchoredPosition().y});
                              })
                .SetEase(engine::Ease::Linear)
                .SetLink(this)
                .OnComplete([self] {
                    if (self) self->Hide();
                });
    // Linear from 0 to 10 over 10 s, so t is simply the seconds flown.
    bob_ = engine::Tween::To(0, kFlightSeconds, kFlightSeconds,
                             [self](float t) {
                                 if (self) self->Bob(t);
                             })
               .SetEase(engine::Ease::Linear)
               .SetLink(this);
}

void AdSprite::Bob(float t) {
    auto* rt = static_cast<engine::RectTransform*>(transform());
    // t serves as radians, so one bob takes about 6.3 s: 100 above the base at 1.6 s, 100 below at
    // 4.7 s.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, baseHeight_ + kBob * std::sin(t)});
}

void AdSprite::OnClick() {
    // The sprite is hidden whether or not a window came up, so one flight gives one try.
    OpenBonusWindow();
    Hide();
}

void AdSprite::OpenBonusWindow() {
    // Tested before GetBox, so no draw is spent and no count changes when there is nowhere to show
    // the box.
    if (!Modal::IsInitialized()) {
        engine::Log::Warning("[AdSprite](OpenBonusWindow) no modal layer");
        return;
    }
    try {
        AdBonusWnd* w = AdBonusWnd::Create(AdSpriteManager::GetBox());
        Modal::Open(w, false, true);
    } catch (const std::logic_error& e) {
        engine::Log::Warningf("[AdSprite](OpenBonusWindow) {}", e.what());
    }
}

void AdSprite::Hide() {
    move_.Kill();
    bob_.Kill();
    gameObject()->SetActive(false);
}

}  // namespace ashvale
