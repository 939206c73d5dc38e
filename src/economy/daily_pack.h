#pragma once
// The daily packs' buy rule: each of the three packs can be bought once a game day (the day
// turns at 06:00). Their buy times are recorded by the registry's grant (offer_records.h).
namespace ashvale {

class DailyPackRules {
  public:
    static constexpr int kPackCount = 3;
    // Pack 0 to 2 was never bought, or last bought on an earlier game day.
    static bool IsCanBuy(int pack);
    // At least one pack was bought on the current game day.
    static bool HasBoughtToday();
};

}  // namespace ashvale
