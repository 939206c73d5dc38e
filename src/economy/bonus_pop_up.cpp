/*
 * Builds and runs the reward popup. Create and CreateMini share CreateFrom, which finds the
 * template, copies it and has Init wire the buttons, subscribe to finished ads and store the
 * amounts. UpdateUi draws from those stored amounts and doubles them only for display. When an ad
 * with the popup's own key finishes, the rows are redrawn doubled and Result changes; the OK
 * button later passes Result to Close.
 */
#include "economy/bonus_pop_up.h"

#include <algorithm>
#include <limits>

#include "economy/ads_manager.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/text/common_utils.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
namespace {
using namespace engine;

// The slot is static and outlives every popup, so a reset has to drop its handler explicitly.
const StaticReset reset{"BonusPopUp", [] { BonusPopUp::openSpiritPopUpWnd.Reset(); }};

// Multiplies in 64 bits and then caps the result. 1,500,000,000 doubled is 3,000,000,000, which
// does not fit, so 2,147,483,647 is returned.
std::int32_t Doubled(std::int32_t amount, int multiplier) {
    const auto v = static_cast<std::int64_t>(amount) * multiplier;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

// A template may lack a row, as the small form does; a null area then skips it. Amounts below 1
// hide the row and leave its texts untouched.
void ShowRow(GameObject* area, Text* name, Text* value, std::int32_t amount, const char* nameKey,
             int multiplier) {
    if (!area) return;
    area->SetActive(amount >= 1);
    if (amount < 1) return;
    if (name) name->SetText(Localize::Txt(nameKey));
    if (value)
        value->SetText(MathHelper::NumToStr(static_cast<float>(Doubled(amount, multiplier))));
}
}  // namespace

Slot<void(std::int32_t, const std::string&)> BonusPopUp::openSpiritPopUpWnd;

GameObject* BonusPopUp::CreateFrom(bool mini, std::int32_t skp, std::int32_t soul,
                                   std::int32_t gold, std::int32_t crystal, std::int32_t leaf,
                                   bool doubled, bool withAdButton, const std::string& adKey) {
    std::string path = mini ? kMiniTemplatePath : kTemplatePath;
    // The default path stands while no tables are published, and also when the configured path is
    // empty.
    if (TableRegistry::IsPublished()) {
        const Config& config = TableRegistry::Current().GetConfig();
        const std::string& configured = mini ? config.bonusPopupMini : config.bonusPopup;
        // Templates are registered without a file extension, so the configured path has to lose
        // its own before the lookup.
        if (!configured.empty()) path = CommonUtils::GetPathWithoutExtension(configured);
    }
    GameObject* tmpl = Resources::Load(path);
    // Checked before Instantiate, so a wrong path throws without leaving a half-made copy behind,
    // and the component can be used directly below.
    if (!tmpl || !tmpl->GetComponent<BonusPopUp>())
        throw std::logic_error("BonusPopUp: no popup template at '" + path + "'");
    GameObject* go = Instantiate(tmpl);
    go->GetComponent<BonusPopUp>()->Init(skp, soul, gold, crystal, leaf, doubled, withAdButton,
                                         adKey);
    return go;
}

GameObject* BonusPopUp::Create(std::int32_t skp, std::int32_t soul, std::int32_t gold,
                               std::int32_t crystal, std::int32_t leaf, bool doubled,
                               bool withAdButton, const std::string& adKey) {
    return CreateFrom(false, skp, soul, gold, crystal, leaf, doubled, withAdButton, adKey);
}

GameObject* BonusPopUp::CreateMini(std::int32_t skp, std::int32_t soul, std::int32_t gold,
                                   std::int32_t crystal, std::int32_t leaf, bool doubled,
                                   bool withAdButton, const std::string& adKey) {
    return CreateFrom(true, skp, soul, gold, crystal, leaf, doubled, withAdButton, adKey);
}

// Can run again on a popup that is reused, which is why the listeners are removed before new ones
// are added; otherwise one click would close twice.
void BonusPopUp::Init(std::int32_t skp, std::int32_t soul, std::int32_t gold, std::int32_t crystal,
                      std::int32_t leaf, bool doubled, bool withAdButton,
                      const std::string& adKey) {
    Result = PopupResult::Confirmed;
    if (auto* ok = oKBtn.Get()) {
        ok->onClick.RemoveAllListeners();
        // Result is read at the click, not here, so an ad that finishes in between is reported.
        ok->onClick += [this] { Close(Result); };
    }
    // Without the ad button a fresh popup keeps an empty adKey_, and OnAdsFinish then ignores
    // every ad.
    if (withAdButton) {
        adKey_ = adKey;
        if (auto* ad = adBtn.Get()) {
            ad->onClick.RemoveAllListeners();
            ad->onClick += [this] { ShowAd(adKey_); };
        }
    }
    // The handler captures this, so the connection is held in live_ and cut in OnDestroy.
    live_.adsFinish = AdsManager::Instance()->onAdsFinish.Connect(
        [this](const std::string& p) { OnAdsFinish(p); });
    skp_ = skp;
    soul_ = soul;
    gold_ = gold;
    crystal_ = crystal;
    leaf_ = leaf;
    // Needs the amounts stored just above, since it reads the fields and not the parameters.
    UpdateUi(doubled);
    if (auto* ad = adBtn.Get()) ad->gameObject()->SetActive(withAdButton);
    PlayFill();
}

// Replaces the OK handler that Init installed, so it has to be called after Init; a later Init
// would put the plain one back.
void BonusPopUp::SetCloseBtnOpenSpiritWnd(std::int32_t count, const std::string& dropKey) {
    if (auto* ok = oKBtn.Get()) {
        ok->onClick.RemoveAllListeners();
        // count and dropKey are captured by value, because the click comes long after the caller's
        // string may be gone.
        ok->onClick += [this, count, dropKey] {
            Close(Result);
            if (openSpiritPopUpWnd)
                openSpiritPopUpWnd(count, dropKey);
            else
                Log::Errorf("[BonusPopUp] no spirit window for {} spirits of \"{}\"", count,
                            dropKey);
        };
    }
}

// The fields keep the single amounts, so repeated calls do not add up: 50 gold shows as 50, then
// as 100 with doubled set, and still as 100 if called once more.
void BonusPopUp::UpdateUi(bool doubled) {
    doubled_ = doubled;
    if (auto* t = titleText.Get()) t->SetText(Localize::Txt("BonusPopUp_Title"));
    if (auto* area = skpArea.Get()) {
        area->SetActive(skp_ >= 1);
        if (skp_ >= 1) {
            if (auto* t = skpName.Get()) t->SetText(Localize::Txt("BonusPopUp_Skp_Name"));
            if (auto* t = skpValue.Get()) t->SetText(std::to_string(skp_));  // never doubled
            if (auto* t = skpDesc.Get()) t->SetText(Localize::Txt("BonusPopUp_Skp_Desc"));
        }
    }
    const int m = doubled ? 2 : 1;
    ShowRow(soulArea.Get(), soulName.Get(), soulValue.Get(), soul_, "Common_Soul", m);
    ShowRow(goldArea.Get(), goldName.Get(), goldValue.Get(), gold_, "Common_Gold", m);
    ShowRow(crystalArea.Get(), crystalName.Get(), crystalValue.Get(), crystal_, "Common_Crystal",
            m);
    ShowRow(leafArea.Get(), leafName.Get(), leafValue.Get(), leaf_, "Common_Leaf", m);
    if (auto* t = oKText.Get()) t->SetText(Localize::Txt("Common_Ok"));
    // Each comparison adds 0 or 1. Gold alone gives 1 and the height 500; gold and soul give 2 and
    // the height 770. No reward at all also takes the full height.
    const int shown = (skp_ > 0) + (soul_ > 0) + (gold_ > 0) + (crystal_ > 0) + (leaf_ > 0);
    if (auto* p = panel.Get()) p->SetSizeDelta({kWidth, shown == 1 ? kOneRowHeight : kHeight});
}

// The result arrives through OnAdsFinish, with the skip permission even before this returns. The
// popup does not listen for failures, so a failed ad leaves it as it was, ad button included.
void BonusPopUp::ShowAd(const std::string& placement) {
    AdsManager::Instance()->ShowAds(placement);
}

void BonusPopUp::OnAdsFinish(const std::string& placement) {
    // The event carries the placements of all ads in the game, so the popup must pick out its own.
    if (adKey_.empty() || placement != adKey_) return;
    UpdateUi(true);
    if (auto* ad = adBtn.Get()) ad->gameObject()->SetActive(false);
    Result = PopupResult::ShowAd;
}

void BonusPopUp::PlayFill() {
    // The window pops in over the dimmed page.
    auto* target = particle.Get();
    if (!target) return;
    // A pop still running from an earlier fill would write to the same scale.
    live_.pop.Kill();
    // Applied at once, so the panel does not appear at full size before the first tween step.
    target->SetLocalScale({0.9f, 0.9f, 1});
    // The tween holds a Ref and not the raw pointer, and tests it at each step in case the panel
    // has gone.
    Ref<RectTransform> ref(target);
    // Runs from 0.9 to 1.0 in 0.15 seconds of real time. OutBack goes slightly past 1.0 before it
    // settles.
    live_.pop = Tween::To(
                    0.9f, 1.0f, 0.15,
                    [ref](float s) {
                        if (auto* t = ref.Get()) t->SetLocalScale({s, s, 1});
                    },
                    TimeKind::Real)
                    .SetEase(Ease::OutBack);
}

void BonusPopUp::OnEnable() {
    // Paired with the Pop in OnDisable, so the popup is on the navigation stack just while it is
    // enabled.
    NavigationManager::Push(this);
}

void BonusPopUp::OnDisable() {
    NavigationManager::Pop(this);
    live_.pop.Kill();
    PopupBase::OnDisable();
}

// The ad subscription lasts until here and not just until OnDisable, so a popup that is disabled
// for a while still hears its ad finish.
void BonusPopUp::OnDestroy() {
    live_.adsFinish.Disconnect();
    PopupBase::OnDestroy();
}

}  // namespace ashvale
