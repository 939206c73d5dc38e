/*
 * Turns a bought product id into its contents and remembers which packs were bought. PaySucceed
 * matches the id against rows picked from the catalogue, pays the hero wallet and the spirit
 * grant, writes records into the cached save and then tells the listeners. The queries read those
 * records back: what is paid, which sale pack comes next, and what bought rows add as standing
 * bonuses. One static State holds the working copy of the saved values, so Init or LoadState has
 * to run before the queries reflect the save, and again when the cached save is replaced.
 */
#include "economy/sub_bonus.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "economy/bonus_pop_up.h"
#include "economy/crystal_shop.h"
#include "economy/offer_records.h"
#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {

// The paid map and the two flags mirror values in the cached save. The optional members are
// selections filled on first use; they last until Reset and are not refreshed by LoadState.
struct State {
    bool initialized = false;
    std::map<std::string, engine::DateTime> paid;
    bool vipL = false;
    bool vipR = false;
    std::optional<std::vector<PayPackData>> daily, fund, limit, vip, firstPay, sale;
    std::optional<const PayPackData*> gachaVip, clickSkill;
    // Crystal-shop popups waiting for the save that carries their grant.
    std::vector<std::int32_t> crystalsAfterSave;
    engine::ScopedConnection afterSave;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"SubBonus", [] { SubBonus::Reset(); }};

// Copies the rows of one type on the first call and hands out that copy afterwards. An empty
// result is kept too, so a first read before the tables are published stays empty until Reset.
const std::vector<PayPackData>& Select(std::optional<std::vector<PayPackData>>& kept,
                                       PayPackType type) {
    if (!kept) {
        std::vector<PayPackData> rows;
        for (const PayPackData& p : SubBonus::Datas())
            if (p.PACKTYPE() == type) rows.push_back(p);
        kept = std::move(rows);
    }
    return *kept;
}

// Two kinds of empty are kept apart: an unset optional means nobody has looked yet, a stored null
// means the catalogue has no such row and the search is not repeated. The pointer leads into the
// catalogue itself, so it is good only while those rows stay in place.
const PayPackData* First(std::optional<const PayPackData*>& kept, PayPackType type) {
    if (!kept) {
        const PayPackData* found = nullptr;
        for (const PayPackData& p : SubBonus::Datas())
            if (p.PACKTYPE() == type) {
                found = &p;
                break;
            }
        kept = found;
    }
    return *kept;
}

// The sale-pack subkey "group_number": the group text and the number (0 when it has none).
std::pair<std::string, std::int64_t> SaleOrder(const std::string& subkey) {
    const auto bar = subkey.find('_');
    if (bar == std::string::npos) return {subkey, 0};
    std::int64_t n = 0;
    const char* begin = subkey.data() + bar + 1;
    // Text without a leading number leaves n at 0, so "Sale_10" gives {"Sale", 10} and "Sale_x"
    // gives {"Sale", 0}.
    std::from_chars(begin, subkey.data() + subkey.size(), n);
    return {subkey.substr(0, bar), n};
}

// An empty id matches no row, not even one whose own product id is empty.
bool Matches(const PayPackData* row, const std::string& productId) {
    return row && !productId.empty() && row->Productid() == productId;
}
// A position past the end does not match, so PaySucceed can ask for fixed positions in a shorter
// table.
bool MatchesRow(const std::vector<PayPackData>& rows, std::size_t i, const std::string& id) {
    return i < rows.size() && Matches(&rows[i], id);
}

// PaySucceed calls this before a rule changes anything, so a missing hero throws while wallet and
// records are still untouched.
IHeroWallet& Wallet(const std::string& productId) {
    return RewardReceivers::RequireHeroWallet("the contents of \"" + productId + "\"");
}

void AddSkp(IHeroWallet& hero, std::int32_t amount) {
    hero.SetSkp(SaturatingAdd(hero.Skp(), amount));
}

// The reward popup over whatever is on screen. Showing is not part of the grant: without the
// modal layer or the template (a headless run) it is logged and skipped, never thrown.
void ShowReward(const PayPackData& row, bool gold, bool leaf) {
    try {
        if (!Modal::IsInitialized()) {
            engine::Log::Info("[SubBonus](PaySucceed) no modal layer; reward popup skipped");
            return;
        }
        // A column the rule does not pay is passed as 0: the third daily pack has gold off, so its
        // popup gets no gold even if the row lists some.
        engine::GameObject* popup =
            BonusPopUp::Create(0, row.Soul(), gold ? row.Gold() : 0, row.Crystal(),
                               leaf ? row.Leaf() : 0, false, false, "");
        Modal::Open(popup, false, true);
    } catch (const std::exception& e) {
        engine::Log::Errorf("[SubBonus](PaySucceed) reward popup not shown: {}", e.what());
    }
}

// The crystals of a crystal-shop purchase. Inside a delivery the grant reaches the disk with
// the delivery's save, so the popup waits for that save; a delivery whose save fails shows
// nothing (the purchase stays owed and is delivered again).
void OpenCrystalPopup(std::int32_t crystal) {
    try {
        if (!Modal::IsInitialized()) return;
        Modal::Open(BonusPopUp::CreateMini(0, 0, 0, crystal, 0, false, false, ""), true, true);
    } catch (const std::exception& e) {
        engine::Log::Errorf("[SubBonus](PaySucceed) reward popup not shown: {}", e.what());
    }
}

// Outside a held save the popup opens at once. Inside one the amount is queued: grants of 60 and
// 300 in the same delivery leave two entries and one listener, and the next successful save opens
// both popups in that order.
void ShowCrystals(std::int32_t crystal) {
    if (!SaveManager::IsHeld()) {
        OpenCrystalPopup(crystal);
        return;
    }
    S().crystalsAfterSave.push_back(crystal);
    if (S().afterSave.Connected()) return;
    S().afterSave = SaveManager::OnSaveSucceeded.Connect([](const std::string&) {
        // The queue is emptied and the listener dropped before a popup opens, so a purchase queued
        // meanwhile starts its own wait and no amount is shown twice.
        const std::vector<std::int32_t> shown = std::exchange(S().crystalsAfterSave, {});
        S().afterSave.Disconnect();
        for (std::int32_t c : shown) OpenCrystalPopup(c);
    });
}

void ShowVipActive(const char* titleKey) {
    try {
        if (!Modal::IsInitialized()) return;
        std::string text = Localize::Txt("Vip_Active_Popup");
        if (auto at = text.find("{1}"); at != std::string::npos)
            text.replace(at, 3, Localize::Txt(titleKey));
        auto* window = CommonConfirmWindow::Create(Localize::Txt("SubBonus_Vip_Title"), text);
        window->SetCancelText(Localize::Txt("Common_Ok"));
        Modal::Open(window, false, true);
    } catch (const std::exception& e) {
        engine::Log::Errorf("[SubBonus](PaySucceed) VIP window not shown: {}", e.what());
    }
}

void StorePaid() {
    SaveManager::data().Save(SubBonus::kPaidDicKey, S().paid);
}

std::int32_t SumOverPaid(std::int32_t (*column)(const PayPackData&)) {
    std::int32_t sum = 0;
    for (const PayPackData& p : SubBonus::Datas())
        if (SubBonus::IsPaid(p.Key())) sum = SaturatingAdd(sum, column(p));
    return sum;
}

}  // namespace

engine::Event<const std::string&> SubBonus::OnPaySucceed;
engine::Event<> SubBonus::OnInitialized;

// The saved state is read first, so OnInitialized listeners find it loaded. Running Init again
// reloads it and notifies again, but keeps the selections.
void SubBonus::Init() {
    LoadState();
    // The crystal-shop items grant their own deliveries, from the first one on.
    CrystalShopItemModel::Init();
    S().initialized = true;
    if (OnInitialized.HasListeners()) OnInitialized.Invoke();
}

void SubBonus::LoadState() {
    auto& d = SaveManager::data();
    // A stored value of the wrong type throws here: a paid record is never replaced by an
    // empty one.
    S().paid = StoreRead(d, kPaidDicKey, std::map<std::string, engine::DateTime>{});
    S().vipL = StoreRead(d, kIsVipLKey, false);
    S().vipR = StoreRead(d, kIsVipRKey, false);
}

bool SubBonus::IsInitialized() {
    return S().initialized;
}

const std::vector<PayPackData>& SubBonus::Datas() {
    static const std::vector<PayPackData> none;
    if (!TableRegistry::IsPublished()) return none;
    return TableRegistry::Current().PayPackDatas();
}

const std::vector<PayPackData>& SubBonus::DailyPackData() {
    return Select(S().daily, PayPackType::DailyPack);
}
const std::vector<PayPackData>& SubBonus::FundData() {
    return Select(S().fund, PayPackType::Fund);
}
const std::vector<PayPackData>& SubBonus::LimitPackData() {
    return Select(S().limit, PayPackType::LimitPack);
}
const std::vector<PayPackData>& SubBonus::VipData() {
    return Select(S().vip, PayPackType::Vip);
}
const std::vector<PayPackData>& SubBonus::FirstPayData() {
    return Select(S().firstPay, PayPackType::FirstPay);
}
const std::vector<PayPackData>& SubBonus::SalePackDatas() {
    if (!S().sale) {
        std::vector<PayPackData> rows;
        for (const PayPackData& p : Datas())
            if (p.PACKTYPE() == PayPackType::SalePack) rows.push_back(p);
        // Compares the group text first and the number second, so Sale_2 precedes Sale_10, which a
        // plain text sort would reverse. Packs with equal keys keep their table order.
        std::stable_sort(rows.begin(), rows.end(), [](const PayPackData& a, const PayPackData& b) {
            return SaleOrder(a.Subkey()) < SaleOrder(b.Subkey());
        });
        S().sale = std::move(rows);
    }
    return *S().sale;
}
const PayPackData* SubBonus::GachaVipData() {
    return First(S().gachaVip, PayPackType::GachaVip);
}
const PayPackData* SubBonus::ClickSkillData() {
    return First(S().clickSkill, PayPackType::ClickSkill);
}

// Scans the sorted packs, so recording one as paid makes the next call return its successor. The
// pointer leads into the kept selection and stays valid until Reset.
const PayPackData* SubBonus::CurSalePackData() {
    for (const PayPackData& p : SalePackDatas())
        if (!IsPaid(p.Key())) return &p;
    return nullptr;
}

const PayPackData* SubBonus::FindByProductId(const std::string& productId) {
    if (productId.empty()) return nullptr;
    for (const PayPackData& p : Datas())
        if (p.Productid() == productId) return &p;
    return nullptr;
}

bool SubBonus::IsPaid(const std::string& key) {
    return S().paid.contains(key);
}

engine::DateTime SubBonus::PaidTime(const std::string& key) {
    auto it = S().paid.find(key);
    return it == S().paid.end() ? engine::DateTime::MinValue : it->second;
}

const std::map<std::string, engine::DateTime>& SubBonus::PaidDic() {
    return S().paid;
}

// Overwrites an earlier time and changes only the cached save. PayPack adds the first-purchase
// check and the call to SaveManager::Save; the VIP rule comes here directly because PayPack would
// refuse a renewal.
void SubBonus::RecordPaid(const std::string& key) {
    S().paid[key] = TrustedClock::UtcNow();
    StorePaid();
}

bool SubBonus::PayPack(const std::string& key) {
    if (IsPaid(key)) return false;
    RecordPaid(key);
    SaveManager::Save("Paid");
    return true;
}

void SubBonus::Pay(const PayPackData& pack) {
    PayManager::Pay(pack.Productid(), pack.Analyticskey(), pack.PriceEn());
}

// Tries the rules in a fixed order and the first match wins: daily packs, fund, current sale pack,
// limit packs, crystal shop, VIP cards, then the two single packs. Daily, fund, limit and VIP
// rules go by row position, so reordering those rows in the table changes which rule a product
// gets. An exception from a receiver passes to the caller and skips the event.
bool SubBonus::PaySucceed(const std::string& id) {
    if (id.empty()) return false;
    const auto& daily = DailyPackData();
    const auto& limit = LimitPackData();
    const auto& vip = VipData();
    bool granted = true;
    const char* const dailyReason = "每日礼包";
    if (MatchesRow(daily, 0, id)) {
        const PayPackData& row = daily[0];
        auto& hero = Wallet(id);
        hero.AddGold(row.Gold());
        hero.AddSoul(row.Soul(), dailyReason);
        hero.AddCrystal(row.Crystal(), dailyReason);
        DailyPack::SetBuyTime(id);
        ShowReward(row, true, false);
    } else if (MatchesRow(daily, 1, id)) {
        const PayPackData& row = daily[1];
        auto& hero = Wallet(id);
        hero.AddSoul(row.Soul(), dailyReason);
        hero.AddLeaf(row.Leaf(), dailyReason);
        hero.AddGold(row.Gold());
        hero.AddCrystal(row.Crystal(), dailyReason);
        DailyPack::SetBuyTime(id);
        ShowReward(row, true, true);
    } else if (MatchesRow(daily, 2, id)) {
        const PayPackData& row = daily[2];
        auto& hero = Wallet(id);
        // The spirits are made with the rest of the grant, so they are in the same save.
        RewardReceivers::GrantRandomSpirits(row.Spirit(), kDailyPackSpiritDrop);
        hero.AddSoul(row.Soul(), dailyReason);
        hero.AddLeaf(row.Leaf(), dailyReason);
        hero.AddCrystal(row.Crystal(), dailyReason);
        AddSkp(hero, row.Stayskill());
        DailyPack::SetBuyTime(id);
        ShowReward(row, false, true);
    } else if (MatchesRow(FundData(), 0, id)) {
        // The fund pays no currency here; it stores the time of purchase, and a repeat replaces
        // that time.
        SaveManager::data().Save(kFundKey, TrustedClock::UtcNow());
        if (FundCtrl::OnBuySucceed.HasListeners()) FundCtrl::OnBuySucceed.Invoke();
    } else if (const PayPackData* sale = CurSalePackData(); Matches(sale, id)) {
        const PayPackData row = *sale;  // recording it moves the current pack on
        const char* const reason = "礼包";
        auto& hero = Wallet(id);
        // This throws when no spirit collection is registered, so it runs before the pack is
        // recorded: the pack then stays unpaid and current.
        RewardReceivers::GrantRandomSpirits(row.Spirit(), "");
        PayPack(row.Key());
        hero.AddGold(row.Gold());
        hero.AddSoul(row.Soul(), reason);
        hero.AddLeaf(row.Leaf(), reason);
        hero.AddCrystal(row.Crystal(), reason);
        ShowReward(row, true, true);
    } else if (MatchesRow(limit, 0, id) || MatchesRow(limit, 1, id)) {
        const PayPackData& row = MatchesRow(limit, 0, id) ? limit[0] : limit[1];
        const char* const reason = "限时礼包";
        auto& hero = Wallet(id);
        hero.AddGold(row.Gold());
        hero.AddSoul(row.Soul(), reason);
        hero.AddCrystal(row.Crystal(), reason);
        ShowReward(row, true, false);
    } else if (const PayPackData* row = FindByProductId(id);
               row && row->PACKTYPE() == PayPackType::CrystalShop) {
        // Granted here, not by a listener of OnPaySucceed: a failing grant must throw
        // through the delivery, so the purchase stays owed instead of being consumed.
        CrystalShopItemModel* item = CrystalShopItemModel::FindByProductId(id);
        // The catalogue has the row but no item was found for it; throwing keeps this from passing
        // as an unknown id, which would return false.
        if (!item) throw std::logic_error("no crystal-shop item sells \"" + id + "\"");
        ShowCrystals(item->GrantPurchase());
    } else if (MatchesRow(vip, 0, id) || MatchesRow(vip, 1, id)) {
        const bool left = MatchesRow(vip, 0, id);
        const PayPackData& card = left ? vip[0] : vip[1];
        auto& hero = Wallet(id);
        // Every purchase starts a new period: the card's time is replaced.
        RecordPaid(card.Key());
        AddSkp(hero, card.Stayskill());
        // The side's get-time goes back to the minimum date, so nothing stored there during an
        // earlier period carries over into the new one.
        SaveManager::data().Save(left ? kVipLeftGetKey : kVipRightGetKey,
                                 engine::DateTime::MinValue);
        SetVip(left, true);
        ShowVipActive(left ? "Vip_Left_Title" : "Vip_Right_Title");
    } else if (Matches(GachaVipData(), id)) {
        PayPack(GachaVipData()->Key());
    } else if (Matches(ClickSkillData(), id)) {
        PayPack(ClickSkillData()->Key());
    } else {
        granted = false;
    }
    if (granted && OnPaySucceed.HasListeners()) OnPaySucceed.Invoke(id);
    return granted;
}

bool SubBonus::IsVipL() {
    return S().vipL;
}
bool SubBonus::IsVipR() {
    return S().vipR;
}

void SubBonus::SetVip(bool left, bool on) {
    bool& flag = left ? S().vipL : S().vipR;
    if (flag == on) return;
    flag = on;
    SaveManager::data().Save(left ? kIsVipLKey : kIsVipRKey, on);
}

bool SubBonus::IsPaidFirstPay() {
    const auto& rows = FirstPayData();
    return !rows.empty() && IsPaid(rows[0].Key());
}

// Goes by the paid map, not by the VIP flags, so switching a flag off leaves this sum and the two
// below alone.
std::int32_t SubBonus::OfflineExp() {
    return SumOverPaid([](const PayPackData& p) { return p.Offlineexp(); });
}
std::int32_t SubBonus::OfflineGold() {
    return SumOverPaid([](const PayPackData& p) { return p.Offlinegold(); });
}
std::int32_t SubBonus::AdGold() {
    return SumOverPaid([](const PayPackData& p) { return p.Adgold(); });
}

// Goes by the flags instead of the paid map, so a lapsed card drops out. With both cards on and
// two first top-up days claimed, the result is both stayskill values plus 2.
std::int32_t SubBonus::StaySkp() {
    const auto& vip = VipData();
    std::int32_t skp = 0;
    if (IsVipL() && !vip.empty()) skp = SaturatingAdd(skp, vip[0].Stayskill());
    if (IsVipR() && vip.size() > 1) skp = SaturatingAdd(skp, vip[1].Stayskill());
    return SaturatingAdd(skp, FirstPay::GetStaySkp());
}

// Assigning a fresh State forgets the selections, the waiting popups and their connection. The
// cached save is left alone, so a following Init finds the purchases again.
void SubBonus::Reset() {
    S() = State{};
    OnPaySucceed.Clear();
    OnInitialized.Clear();
}

}  // namespace ashvale
