"""Pay packs (the store catalogue) and the growth-fund steps."""
from lang import L, run

# type, subkey, title key, desc key, product id, amounts, prices in USD, JPY and KRW
PACKS = [
    ("Vip", "1", "Vip_Left_Title", "Vip_SoltsDesc_Defalt", "ashvale.vip.left", dict(stayskill=2, offlinegold=20, adgold=20), 4.99, 610, 6500),
    ("Vip", "2", "Vip_Right_Title", "Vip_SoltsDesc_Active", "ashvale.vip.right", dict(stayskill=3, offlineexp=20), 9.99, 1220, 13000),
    ("SalePack", "Sale_1", "SalePack_1", "SalePack_Desc", "ashvale.sale.1", dict(gold=50000, soul=500, crystal=300, leaf=5, spirit=1), 1.99, 250, 2500),
    ("SalePack", "Sale_2", "SalePack_1", "SalePack_Desc", "ashvale.sale.2", dict(gold=200000, soul=2000, crystal=800, leaf=10, spirit=2), 4.99, 610, 6500),
    ("SalePack", "Sale_10", "SalePack_1", "SalePack_Desc", "ashvale.sale.10", dict(gold=1000000, soul=8000, crystal=2000, leaf=20, spirit=3), 9.99, 1220, 13000),
    ("FirstPay", "1", "SubBonus_FirstPay_Title", "FirstPay_Desc", "ashvale.firstpay", dict(gold=20000, soul=300, crystal=200, stayskill=1), 0.99, 120, 1200),
    ("CrystalShop", "1", "PayPack_Crystal_1", "PayPack_Crystal_Desc", "ashvale.crystal.1", dict(crystal=100), 0.99, 120, 1200),
    ("CrystalShop", "2", "PayPack_Crystal_2", "PayPack_Crystal_Desc", "ashvale.crystal.2", dict(crystal=330), 4.99, 610, 6500),
    ("CrystalShop", "3", "PayPack_Crystal_3", "PayPack_Crystal_Desc", "ashvale.crystal.3", dict(crystal=700), 9.99, 1220, 13000),
    ("CrystalShop", "4", "PayPack_Crystal_4", "PayPack_Crystal_Desc", "ashvale.crystal.4", dict(crystal=2000), 24.99, 3060, 33000),
    # Taken for a rewarded ad, not sold: no product id, and a negative price marks it.
    ("CrystalShop", "Ad", "PayPack_Crystal_Ad", "PayPack_Crystal_Desc", "", dict(), -1, 0, 0),
    ("DailyPack", "1", "SubBonus_DailyPack_1", "SubBonus_DailyPack_Title", "ashvale.daily.1", dict(gold=30000, soul=100, crystal=50), 0.99, 120, 1200),
    ("DailyPack", "2", "SubBonus_DailyPack_2", "SubBonus_DailyPack_Title", "ashvale.daily.2", dict(gold=80000, soul=300, crystal=120, leaf=3), 1.99, 250, 2500),
    ("DailyPack", "3", "SubBonus_DailyPack_3", "SubBonus_DailyPack_Title", "ashvale.daily.3", dict(soul=800, crystal=300, leaf=5, stayskill=1, spirit=2), 4.99, 610, 6500),
    ("LimitPack", "Soul", "SubBonus_LimitPack_Title_Soul", "SubBonus_LimitPack_Desc", "ashvale.limit.soul", dict(gold=50000, soul=1500), 2.99, 370, 3900),
    ("LimitPack", "Crystal", "SubBonus_LimitPack_Title_Crystal", "SubBonus_LimitPack_Desc", "ashvale.limit.crystal", dict(gold=50000, crystal=600), 2.99, 370, 3900),
    ("Fund", "1", "SubBonus_Fund_Title", "Fund_Desc", "ashvale.fund", dict(), 9.99, 1220, 13000),
    ("ResExchange", "Gold_1", "PayPack_Exchange_Gold", "PayPack_Exchange_Desc", "", dict(gold=100000), 50, 50, 50),
    ("ResExchange", "Leaf_1", "PayPack_Exchange_Leaf", "PayPack_Exchange_Desc", "", dict(leaf=5), 30, 30, 30),
    ("GachaVip", "1", "PayPack_GachaVip_Title", "PayPack_GachaVip_Desc", "ashvale.gachavip", dict(), 7.99, 980, 10000),
    ("ClickSkill", "Pack1", "PayPack_ClickSkill_Title", "PayPack_ClickSkill_Desc", "ashvale.clickskill", dict(), 4.99, 610, 6500),
]


SALE_TAGS = {("CrystalShop", "3"): "CrystalShop_Tag_Popular", ("CrystalShop", "4"): "CrystalShop_Tag_BestValue",
             ("CrystalShop", "Ad"): "CrystalShop_Tag_Free"}


def build_pay_packs():
    rows = []
    for kind, subkey, title, desc, product, amounts, usd, jpy, krw in PACKS:
        row = {"packtype": kind, "subkey": subkey, "title": title, "desc": desc,
               # Shown once the first-purchase double is gone, so never the double's own tag.
               "saletag": SALE_TAGS.get((kind, subkey), ""),
               "offvalue": 0, "productid": product,
               "analyticskey": f"purchase_{kind.lower()}_{subkey.lower()}" if product else "",
               "priceEn": usd, "priceJp": jpy, "priceKr": krw}
        row.update(amounts)
        rows.append(row)
    return rows


FUND_STEP = L("达到{n}级", "達到{n}級", "レベル{n}に到達", "Reach level {n}", "{n}레벨 달성", "Достигните уровня {n}")
FUND_AREA = L("通关{a}全部关卡", "通關{a}全部關卡", "{a}を全てクリア", "Clear all of {a}", "{a} 전부 클리어", "Пройдите «{a}» целиком")


def build_fund():
    from lang import fmt
    from world import AREA_NAME, stage_keys
    steps = ["10", "Forest_5", "30", "Relic_5", "50", "Bridge_5", "80", "100"]
    rows = []
    for i, command in enumerate(steps, start=1):
        if "_" in command:
            area, count = command.split("_")
            assert int(count) == len(stage_keys(area))
            desc = fmt(FUND_AREA, a=AREA_NAME[area])
        else:
            desc = fmt(FUND_STEP, n=command)
        rows.append({"key": f"Fund_{i}", **run("desc", desc), "command": command, "cryastal": 100 * i})
    return rows


def ui_keys():
    keys = []
    for _, _, title, desc, *_ in PACKS:
        keys += [title, desc]
    keys.append("SubBonus_SaleTag_DoubleForFirstTime")
    keys += list(SALE_TAGS.values())
    return list(dict.fromkeys(keys))


def build():
    return {"PayPack": build_pay_packs(), "Fund": build_fund()}
