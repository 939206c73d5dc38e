/*
 * Runs the Hero component in a test scene and checks it together with the save data, item models,
 * reward wallet and analytics around it. Saved values, table rows and services that a test depends
 * on are put in place before MakeHero(), since the hero picks up its starting state there. Events
 * are recorded through subscriptions held in `listeners`, and their order is compared as well as
 * their number. Work that the hero does per frame shows only after Frames(1).
 */
#include "battle/hero.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/hero_persistence.h"
#include "battle/testing/hero_fixture.h"
#include "economy/offer_records.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/physics/rigidbody2d.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"
#include "services/service_interfaces.h"
#include "services/service_resolver.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/village_links.h"

namespace ashvale {
namespace {

using engine::GameObject;
using P = HeroPersistence;

class HeroTest : public testing::HeroFixture {};

// An analytics service that keeps what it is sent.
class RecordingAnalytics : public IAnalyticsService, public IExternalService {
  public:
    std::string Name() const override { return "RecordingAnalytics"; }
    void Initialize() override {}
    void TrackEvent(const std::string& name, const ServiceData* data) override {
        // The data is copied because the test reads it after the call has returned. A null pointer
        // is kept as an empty ServiceData.
        events.emplace_back(name, data ? *data : ServiceData{});
    }
    std::vector<std::pair<std::string, ServiceData>> events;
};

class OneServiceResolver : public ServiceResolverBase {
  public:
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view,
                             std::shared_ptr<IExternalService>& service) override {
        // Every other service type, and analytics while none is set, is reported as not found with
        // `service` left untouched.
        if (type != typeid(IAnalyticsService) || !analytics) return false;
        service = analytics;
        return true;
    }
    std::shared_ptr<RecordingAnalytics> analytics;
};

TEST_F(HeroTest, NewGameStartsAtLevelOneWithFullHitPoints) {
    // Kept skill points: the left VIP card's 2 and two claimed first top-up days.
    PayPackData vip;
    vip.PACKTYPE() = PayPackType::Vip;
    vip.Stayskill() = 2;
    tables->config.payPack.dataArray.push_back(vip);
    SubBonus::SetVip(true, true);
    for (int day : {1, 2}) SaveManager::data().Save(FirstPay::DayKey(day), true);
    Hero* hero = MakeHero();
    EXPECT_TRUE(hero->isInitialized);
    EXPECT_EQ(Hero::Instance.Get(), hero);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(hero->strRate(), 1.0f);
    // 2 from the VIP card plus 1 for each of the two claimed days; level 1 itself gives none.
    EXPECT_EQ(hero->Skp(), 4);
    EXPECT_TRUE(hero->model().isAutoSkillMee1 && hero->model().isAutoSkillBall2);
    EXPECT_EQ(hero->model().skills.Mastered().Items(), std::vector<std::string>{"mee1"});
    // "mee1" is mastered from the start but does not count as a learned skill.
    EXPECT_EQ(hero->GetMasteredSkillCount(), 0);
    EXPECT_EQ(hero->GetTalentLv("tl-level"), 1);
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 0);
    EXPECT_GT(hero->Hp(), 0);
    EXPECT_EQ(hero->Hp(), hero->MaxHp());
}

TEST_F(HeroTest, ASecondHeroIsDestroyedAtCreation) {
    Hero* first = MakeHero();
    // The result is dropped because this second component does not survive its own creation.
    MakeHero();
    EXPECT_EQ(Hero::Instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Hero>().size(), 1u);
}

TEST_F(HeroTest, RebirthKeepsTheTalentShareOfTheLevel) {
    for (int day : {1, 2, 3}) SaveManager::data().Save(FirstPay::DayKey(day), true);
    Hero* hero = MakeHero();
    hero->model().experience.Level = 87;
    hero->model().talents.SetLevel("tl-defalt-lv", 10);  // keeps 20 %
    // This learned skill, the conflict and the switched-off auto flag below must all be undone by
    // the rebirth, while the gold must stay.
    hero->MasterSkill("mee2");
    hero->ConflictSkill("ball1", true);
    hero->AddGold(500);
    hero->model().isAutoSkillMee2 = false;
    std::vector<std::size_t> masteredAtReset;
    // Records the size at the moment of the event. The expected 0 means the icons are reset while
    // no skill is mastered, before "mee1" is given back.
    listeners += Hero::OnBattleIconsReset +=
        [&] { masteredAtReset.push_back(hero->model().skills.Mastered().Size()); };
    int refreshed = 0;
    // The conflict is checked inside the handler, so it has to be cleared before the refresh is
    // raised, not merely by the end of Born().
    listeners += Hero::OnSkillIconsRefresh += [&] {
        EXPECT_FALSE(hero->IsSkillConflicted("ball1"));
        ++refreshed;
    };

    hero->Born();
    EXPECT_EQ(hero->Level(), 17);  // trunc(20 x 87 / 100)
    // One point for each level above the first, 17 - 1 = 16, and one for each of the three claimed
    // days.
    EXPECT_EQ(hero->Skp(), 16 + 3);
    EXPECT_EQ(hero->Exp(), 0);
    EXPECT_TRUE(hero->model().isAutoSkillMee2);
    EXPECT_TRUE(hero->IsSkillMastered("mee1"));
    EXPECT_FALSE(hero->IsSkillMastered("mee2"));
    EXPECT_EQ(hero->GetFirstMasteredSkill(), "");
    EXPECT_EQ(hero->Gold(), 500);
    EXPECT_EQ(masteredAtReset, std::vector<std::size_t>{0});
    EXPECT_EQ(refreshed, 1);

    // At talent level 0 nothing of level 17 is kept and the hero starts again at 1. The event
    // lists are compared before this second rebirth, which runs with the same listeners attached.
    hero->model().talents.SetLevel("tl-defalt-lv", 0);
    hero->Born();
    EXPECT_EQ(hero->Level(), 1);
}

TEST_F(HeroTest, SaveAndReloadGiveTheSameStatsAndWallet) {
    Hero* hero = MakeHero();
    hero->model().talents.SetLevel("tl-level", 3);
    hero->AddExp(5000);
    hero->AddGold(4321);
    hero->AddCrystal(12);
    hero->MasterSkill("soul-atk");
    hero->model().talents.SetLevel("tl-basic-com", 5);
    const StatSheet before = hero->Sheet();
    const std::int32_t level = hero->Level();
    // Makes sure the experience really raised the level; otherwise a hero that ignored the save
    // could pass for a loaded one.
    ASSERT_GT(level, 5);
    hero->Save();
    // The first hero has to be gone before the next is made, because a second one beside it would
    // be destroyed at creation.
    engine::DestroyImmediate(hero->gameObject());

    // Answers that this is no new game, so the next hero starts from the save.
    Hero::isNewGameSource = [] { return false; };
    Hero* loaded = MakeHero();
    EXPECT_EQ(loaded->Level(), level);
    EXPECT_EQ(loaded->Gold(), 4321);
    EXPECT_EQ(loaded->Crystal(), 12);
    // The power score is a weighted sum over the sheet, so this one number covers several stats at
    // once.
    EXPECT_EQ(loaded->Sheet().Power, before.Power);
    EXPECT_EQ(loaded->Sheet().MaxHp, before.MaxHp);
    EXPECT_EQ(loaded->Hp(), loaded->MaxHp());
}

TEST_F(HeroTest, SaveBeforeInitialisationWritesNothing) {
    auto* go = GameObject::Create(Hero::kObjectName);
    auto* hero = go->AddComponent<Hero>();
    // No frame has run since the component was added, so the hero still holds its defaults.
    // Writing them now would replace a player's real progress.
    hero->Save();
    EXPECT_FALSE(SaveManager::data().KeyExists(P::kLv));
}

TEST_F(HeroTest, ConvertedTalentIsOnTheDiskBeforeAnythingElseSaves) {
    auto& data = SaveManager::data();
    data.Save(P::kLv, 12);
    data.Save(P::kSoul, 100);
    // The levels are written raw, as a list of key and level pairs, so that the save can hold
    // "tl-reborn", which loading turns into soul.
    data.SetRaw(P::kMasteredTalents, "Dictionary<string,int>",
                engine::SaveJson::parse(R"([["tl-level", 2], ["tl-reborn", 5]])"));
    Hero* hero = MakeHero();
    // The saved 100 plus 2000 for the five levels of the retired talent.
    EXPECT_EQ(hero->Soul(), 2100);
    EXPECT_EQ(hero->GetTalentLv("tl-level"), 2);

    // What a crash right now would leave: the converted state, not the retired talent.
    engine::SaveFile disk(SaveManager::kSaveFileName);
    EXPECT_EQ(disk.Load<std::int32_t>(P::kSoul), 2100);
    const auto* talents = disk.RawValue(P::kMasteredTalents);
    // The pointer is used on the next line, so a missing entry has to end the test here.
    ASSERT_NE(talents, nullptr);
    EXPECT_EQ(talents->dump().find("tl-reborn"), std::string::npos);
}

TEST_F(HeroTest, LevelUpFillsHitPointsAndRecordsTheHighestPower) {
    Hero* hero = MakeHero();
    // Lowered first, so that the refill at level-up can be seen.
    hero->SetHp(1);
    int highest = 0;
    listeners += hero->OnHighestPowerUpdate += [&] { ++highest; };
    // Exactly the amount needed is enough; no point beyond it is required.
    hero->AddExp(hero->GetExpNextLv());
    EXPECT_EQ(hero->Level(), 2);
    EXPECT_EQ(hero->Hp(), hero->MaxHp());
    EXPECT_EQ(highest, 1);
    EXPECT_EQ(hero->GetHighestPowerInHistory(), hero->Power());
}

TEST_F(HeroTest, LevelEventsComeOncePerLevelThenTheExperienceEvents) {
    Hero* hero = MakeHero();
    std::vector<std::string> events;
    listeners += Hero::OnLevelUp += [&] { events.push_back("up"); };
    listeners += Hero::OnLevelUpInt +=
        [&](std::int32_t l) { events.push_back("lv" + std::to_string(l)); };
    listeners += Hero::OnExpChanged += [&] { events.push_back("exp"); };
    listeners += Hero::OnAddExpInt +=
        [&](std::int32_t a) { events.push_back("add" + std::to_string(a)); };
    // 4, 5 and 9 pay for levels 2, 3 and 4, and the last 3 are too few for level 5. The experience
    // events come once, after all the levels, with the whole amount of 21.
    hero->AddExp(4 + 5 + 9 + 3);
    EXPECT_EQ(events,
              (std::vector<std::string>{"up", "lv2", "up", "lv3", "up", "lv4", "exp", "add21"}));
}

TEST_F(HeroTest, KillingBlowOnTheHeroReportsItsName) {
    Hero* hero = MakeHero();
    std::vector<std::string> events;
    listeners += Hero::OnHeroHpChanged += [&] { events.push_back("hero hp"); };
    listeners += hero->OnDie += [&](Character*) { events.push_back("die"); };
    listeners += Character::OnDieString += [&](const std::string& name) { events.push_back(name); };
    // The value is passed in 64 bits, far below the 32-bit range. Cut to 32 bits, -1000000000000
    // would turn into 727379968 and leave the hero alive, so SetHp() has to limit it rather than
    // cut it.
    hero->SetHp(std::int64_t{hero->Hp()} - 1000000000000);
    EXPECT_EQ(events, (std::vector<std::string>{"hero hp", "die", "Hero"}));
}

// The equipment manager's real models: a sword whose three slots open at level 1 (attack,
// crit, then the item skill "JiZhong" in the third slot) and a ring.
class HeroEquipmentTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        auto tables = std::make_shared<TableSet>();
        for (const char* t : {"Atk", "Crt", "JiZhong", "Hp"}) {
            EfTypeData e;
            e.Key() = t;
            tables->config.efType.dataArray.push_back(e);
        }
        tables->config.item.dataArray.push_back(Item("wp-sword", ItemType::Weapon, "JiZhong"));
        tables->config.item.dataArray.push_back(Item("ac-ring", ItemType::Accessory, "Hp"));
        // The tables are published and the item records saved before a test first asks for a model
        // through Model().
        TableRegistry::Publish(tables);
        for (const char* key : {"wp-sword", "ac-ring"}) {
            EquipItemRecord r;
            r.key = key;
            r.lv = 5;
            // These are in slot order: attack 30, crit 9, third effect 4. The limits in Item() are
            // in candidate order, so they pair up as 30 of 40, 9 of 12 and 4 of 6.
            r.efs = {30, 9, 4};
            SaveManager::data().Save(key, r);
        }
    }
    static ItemData Item(const std::string& key, ItemType type, const std::string& third) {
        ItemData row;
        row.Key() = key;
        row.ITEMTYPE() = type;
        row.MaxLv() = 10;
        row.UgGold() = "100";
        row.UgCrystal() = "10";
        row.UgTime() = "1";
        // The item's first slots take candidates 1, 3 and 2: attack, crit, then `third`.
        row.Ef1Type() = "Atk";
        row.Ef2Type() = third;
        row.Ef3Type() = "Crt";
        row.Ef4Type() = row.Ef5Type() = row.Ef6Type() = "Atk";
        row.Ef1UnlockLv() = row.Ef2UnlockLv() = row.Ef3UnlockLv() = 1;
        row.Ef1Limit() = "40";
        row.Ef2Limit() = "6";
        row.Ef3Limit() = "12";
        return row;
    }
    // The key must be one of the two items from SetUp(), as the pointer is dereferenced without a
    // check.
    static EquipItemModel& Model(const std::string& key) {
        EquipmentManager::Models();
        return *EquipmentManager::Instance().GetModels(key);
    }
    static std::int32_t Ef(const EquipItemModel& m, EquipEffectType t) {
        return m.Efs31()[static_cast<std::size_t>(t)];
    }
};

TEST_F(HeroEquipmentTest, EquippedItemsReachTheStatsEveryFrame) {
    Hero* hero = MakeHero();
    // Taken before anything is equipped, as the baseline for the differences below.
    const StatSheet bare = hero->Sheet();
    EquipItemModel& sword = Model("wp-sword");
    EquipItemModel& ring = Model("ac-ring");
    ASSERT_EQ(Ef(sword, EquipEffectType::Atk), 30);
    ASSERT_EQ(sword.Ef3Type(), EquipEffectType::JiZhong);
    int powerUps = 0;
    listeners += Hero::OnPowerUp += [&] { ++powerUps; };
    hero->EquipItem(sword);
    hero->EquipItem(ring);
    EXPECT_EQ(powerUps, 2);
    EXPECT_EQ(hero->Sheet().Atk, bare.Atk);  // copied on the next frame
    Frames(1);
    const StatSheet armed = hero->Sheet();
    // Sword and ring were saved with the same record, so each adds 30 attack, and likewise 9 crit
    // below.
    EXPECT_EQ(armed.Atk - bare.Atk, 30 + 30);
    EXPECT_EQ(armed.Crt - bare.Crt, 9 + 9);
    EXPECT_EQ(armed.MaxHp - bare.MaxHp, 4);  // the ring's third slot
    // An item skill changes no stat checked here; its value stays readable in the weapon's effect
    // array.
    EXPECT_EQ(hero->stats().WeaponEffectValues[static_cast<std::size_t>(EquipEffectType::JiZhong)],
              4);
    EXPECT_EQ(hero->GetEquippedItemEf3(ItemType::Weapon), sword.Ef3Value());
    EXPECT_TRUE(hero->IsItemEquipped(ItemType::Weapon, EquipEffectType::JiZhong));
    EXPECT_FALSE(hero->IsItemEquipped(ItemType::Accessory, EquipEffectType::JiZhong));
    EXPECT_FALSE(hero->IsItemEquipped(ItemType::Armor, EquipEffectType::JiZhong));
    // For an empty slot the yes-or-no question above answers false, but asking for the value
    // throws. Callers have to check first.
    EXPECT_THROW(hero->GetEquippedItemEf3(ItemType::Armor), std::logic_error);
    // The equip updated the highest power through the village's link to the hero.
    EXPECT_GT(hero->GetHighestPowerInHistory(), 0);
}

TEST_F(HeroEquipmentTest, VillageReadsTheHerosWalletAndTalents) {
    Hero* hero = MakeHero();
    hero->AddGold(500);
    hero->model().talents.SetLevel("tl-gold", 2);
    EXPECT_EQ(VillageLinks::Gold(), 500);
    EXPECT_FLOAT_EQ(VillageLinks::GetTalentValue("tl-gold"), 10.0f);
    // Asking for 800 out of 500 stops at 0 and does not go negative.
    VillageLinks::ReduceGold(800);
    EXPECT_EQ(hero->Gold(), 0);
    engine::DestroyImmediate(hero->gameObject());
    // Destroying the hero also takes it out of the village's links, so HasHero() can be relied on
    // before the wallet is read.
    EXPECT_FALSE(VillageLinks::HasHero());
}

TEST_F(HeroTest, TalentUpgradeBuysWithSoulHeldAtThatMoment) {
    Hero* hero = MakeHero();
    const std::int32_t cost = hero->GetTalentCost("tl-gold");
    // The steps below use 99 and then 100 soul, so the price is fixed first.
    ASSERT_EQ(cost, 100);
    std::vector<std::string> events;
    listeners += Hero::OnSoulReduce +=
        [&](std::int32_t a) { events.push_back("soul " + std::to_string(a)); };
    listeners += Hero::OnPowerUp += [&] { events.push_back("power"); };
    hero->AddSoul(cost - 1);
    EXPECT_FALSE(hero->UpgradeTalentLv("tl-gold"));
    // A refused upgrade raises neither event: nothing is spent and nothing is announced.
    EXPECT_TRUE(events.empty());
    hero->AddSoul(1);
    EXPECT_TRUE(hero->UpgradeTalentLv("tl-gold"));
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 1);
    EXPECT_EQ(hero->Soul(), 0);
    // The soul is spent before the power event is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"soul 100", "power"}));
    // The sum runs from level 0 whatever level is held: 100 at Lv 0 and 150 at Lv 1, although the
    // talent is now at 1.
    EXPECT_EQ(hero->GetTalentCostFromLv1("tl-gold", 2), 100 + 150);
}

TEST_F(HeroTest, TalentLookupErrors) {
    Hero* hero = MakeHero();
    // Caught by hand, since the message text is compared as well as the fact that it throws.
    try {
        hero->GetTalentValue("tl-gold", 4, 0);
        FAIL() << "effect 4 was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "没有找到天赋效果 4");
    }
    EXPECT_THROW(hero->GetTalentValue("tl-nothing", 1, 0), std::out_of_range);
    EXPECT_FLOAT_EQ(hero->GetTalentValue("tl-gold", 3, 2), 6.0f);  // Lv*3 at level 0 + 2
    // A talent held at level 0 already counts as unlocked, so unlocking it again is an error.
    EXPECT_THROW(hero->UnlockTalent("tl-gold"), std::logic_error);
}

// Values are kept between reads (the top bar reads one every frame): every change of the
// levels shows in the next read. "tl-gold" effect 3 is Lv*3.
TEST_F(HeroTest, AKeptTalentValueFollowsEveryChangeOfTheLevels) {
    Hero* hero = MakeHero();
    HeroTalents& talents = hero->model().talents;
    struct Step {
        const char* change;
        std::function<void()> apply;
        int extraLevels;
        float value;
    };
    // The steps share one store and run in order, each starting from the levels the last one left.
    // The level 2 set in the second step gives (2 + 2) x 3 = 12 in the third. A removed talent
    // reads as level 0, since its table row is still there.
    const Step steps[] = {
        {"nothing", [] {}, 0, 0},
        {"a level set", [&] { talents.SetLevel("tl-gold", 2); }, 0, 6},
        {"extra levels asked for", [] {}, 2, 12},
        {"the talent removed", [&] { talents.Remove("tl-gold"); }, 0, 0},
        {"the talent added and raised",
         [&] {
             talents.Add("tl-gold");
             talents.SetLevel("tl-gold", 5);
         },
         0, 15},
        {"every level cleared", [&] { talents.Clear(); }, 0, 0},
        {"a level set, then the talents initialised",
         [&] {
             // Level 4 is read inside the step, so 12 is the kept value when the talents are
             // initialised. A stale read would give 12 instead of 0.
             talents.SetLevel("tl-gold", 4);
             (void)talents.GetTalentValue("tl-gold", 3, 0);
             talents.InitializeTalents();
         },
         0, 0},
    };
    // The read before each change fills the cache, so a change that did not move the version would
    // bring back the old value.
    for (const Step& s : steps) {
        (void)talents.GetTalentValue("tl-gold", 3, 0);  // kept from here
        s.apply();
        EXPECT_FLOAT_EQ(talents.GetTalentValue("tl-gold", 3, s.extraLevels), s.value) << s.change;
    }
}

TEST_F(HeroTest, UnlockedSkillsLeaveOutTheSkillsOfUnreadScrolls) {
    // The scroll manager's real models: "ball2" waits behind an unread scroll.
    ItemData scroll;
    scroll.Key() = "sc-ball2";
    scroll.ITEMTYPE() = ItemType::Scroll;
    scroll.UgGold() = "100";
    scroll.UgTime() = "1";
    scroll.Scroll() = "ball2";
    tables->config.item.dataArray.push_back(scroll);
    Hero* hero = MakeHero();
    EXPECT_FALSE(hero->IsSkillUnlocked("ball2"));
    // No scroll teaches "ball1", so nothing holds it back.
    EXPECT_TRUE(hero->IsSkillUnlocked("ball1"));
    hero->UnlockSkill("ball2", true);  // leaves no trace
    EXPECT_FALSE(hero->IsSkillUnlocked("ball2"));
    // The same hero now answers differently, so the scroll state is asked for at each call and not
    // fixed at creation.
    ScrollManager::CheatUnlockAll = true;
    EXPECT_TRUE(hero->IsSkillUnlocked("ball2"));
}

TEST_F(HeroTest, LearningASkillReportsTheRebirthCountOfTheStatistics) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto resolver = std::make_unique<OneServiceResolver>();
    resolver->analytics = analytics;
    // The resolver is given away here, but the test keeps its own shared pointer to the analytics
    // object and can still read the events.
    ServiceResolver::SetDefaultResolver(std::move(resolver));
    StatsData reborn;
    reborn.Key() = "Stats_28";
    reborn.Type() = "GrandTotal";
    tables->config.stats.dataArray.push_back(reborn);
    // The rebirth count in the event comes from this saved statistic; this hero has had no rebirth
    // of its own.
    GeneralSaveStore::SetStats({{"Stats_28", 3}});
    Hero* hero = MakeHero();
    hero->MasterSkill("mee2");
    // Exactly one event also shows that receiving "mee1" at the start is not reported as learning
    // a skill.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "act_skill_learn");
    const ServiceData& data = analytics->events[0].second;
    EXPECT_EQ(std::get<std::int32_t>(*data.Find("reborn")), 3);
    EXPECT_EQ(std::get<std::int32_t>(*data.Find("number")), 1);
    EXPECT_EQ(hero->GetFirstMasteredSkill(), "mee2");
}

TEST_F(HeroTest, BodyMassFollowsTheNoKnockBackNode) {
    // Put together by hand so that the object carries a Rigidbody2D. The assets and tables have to
    // be set before the first frame, which initialises the hero.
    auto* go = GameObject::Create(Hero::kObjectName);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    auto* hero = go->AddComponent<Hero>();
    hero->skillTalentAsset = &talentTable;
    hero->skillBattleAsset = &skillTable;
    TableRegistry::Publish(tables);
    Frames(1);
    EXPECT_EQ(body->mass(), 20.0f);
    hero->MasterSkill("no-knock-back");
    // The mass is 20 without the node and 60 once it is mastered and this has run.
    hero->SetMassForSkill();
    EXPECT_EQ(body->mass(), 60.0f);
}

TEST_F(HeroTest, EconomyGrantsReachTheHerosWallet) {
    Hero* hero = MakeHero();
    // The economy sees the hero only through this interface, so each grant below is made on the
    // wallet and checked on the hero.
    IHeroWallet* wallet = RewardReceivers::HeroWallet();
    ASSERT_NE(wallet, nullptr);
    wallet->AddGold(70);
    wallet->AddSoul(5, "礼包");
    wallet->AddCrystal(6, "礼包");
    wallet->AddLeaf(2, "礼包");
    // SetSkp() replaces the number, so adding points means reading the old one first.
    wallet->SetSkp(wallet->Skp() + 4);
    EXPECT_EQ(hero->Gold(), 70);
    EXPECT_EQ(hero->Soul(), 5);
    EXPECT_EQ(hero->Crystal(), 6);
    EXPECT_EQ(hero->Leaf(), 2);
    EXPECT_EQ(hero->Skp(), 4);
    EXPECT_FLOAT_EQ(wallet->GetTalentValue("tl-level", 1, 0), 40.0f);
    engine::DestroyImmediate(hero->gameObject());
    // A destroyed hero leaves no dangling wallet behind: the plain getter returns null, while
    // RequireHeroWallet() throws.
    EXPECT_EQ(RewardReceivers::HeroWallet(), nullptr);
    EXPECT_THROW(RewardReceivers::RequireHeroWallet("gold"), NoRewardReceiverError);
}

TEST_F(HeroTest, FallingHeroIsPutBackOnTheGround) {
    Hero* hero = MakeHero();
    // Only the height is corrected, from -2 to -0.1 within one frame; x and z must come through
    // unchanged.
    hero->transform()->SetLocalPosition({3, -2, 1});
    Frames(1);
    const auto p = hero->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -0.1f);
    EXPECT_FLOAT_EQ(p.z, 1);
}

}  // namespace
}  // namespace ashvale
