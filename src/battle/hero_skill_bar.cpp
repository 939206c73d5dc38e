/*
 * Holds the logic behind the hero's four skill slots: finding a slot, its automatic-use flag, the
 * look of its count-down, and its description text. A fixed table ties each slot to its object
 * name and base cool-down, and both the name lookup and the lookup by enum value read it. A
 * description starts from a Hero, whose stats are copied once, and passes to the overload that
 * works on plain stats and a callback for mastered skills. That one finds the slot, formats the
 * cool-down and lets the slot's own function fill a Lines object, first line first, before the
 * finished text is moved out.
 */
#include "battle/hero_skill_bar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "battle/hero.h"
#include "battle/hero_math.h"
#include "battle/hero_model.h"
#include "engine/log_base.h"
#include "foundation/localization/localize.h"
#include "foundation/text/device_locale.h"
#include "foundation/text/number_format.h"

namespace ashvale {
namespace {

// Info indexes this table with the enum's numeric value, so the entries have to stand in the order
// of the Slot enumerators. The last number is the cool-down in seconds before any reduction.
constexpr std::array<HeroSkillBar::SlotInfo, 4> kSlots = {{
    {HeroSkillBar::Slot::Mee1, "Melee Attack Asl", "mee1", 1.5f},
    {HeroSkillBar::Slot::Mee2, "Melee Attack Asl 2", "mee2", 4.0f},
    {HeroSkillBar::Slot::Ball1, "Magic Bullet Asl", "ball1", 2.5f},
    {HeroSkillBar::Slot::Ball2, "Magic Bullet Asl 2", "ball2", 4.5f},
}};

// A factor `c` that counts only while the skill named by `key` is mastered.
struct Term {
    float c;
    const char* key;
};

// One description line under construction: a template and its placeholders.
class Lines {
  public:
    Lines(const void* context, HeroSkillBar::Mastered mastered, std::string coolDown)
        : context_(context), mastered_(mastered), coolDown_(std::move(coolDown)) {}

    bool Has(const char* key) const { return mastered_(context_, key); }
    // stat x (base + c1[k1] + c2[k2] + ...), summed in single precision in the order written.
    float Sum(float stat, std::initializer_list<Term> terms, float base = 0) const {
        // Each term is multiplied by the stat before it is added. Adding the factors first would
        // round differently in single precision and could change the integer shown. With stat 200,
        // base 1.9 and one mastered term of 0.3, the sum is 380 + 60 = 440.
        float sum = base != 0 ? stat * base : 0.0f;
        for (const Term& t : terms)
            if (Has(t.key)) sum += stat * t.c;
        return sum;
    }
    static std::string Int(float v) {
        return std::to_string(battle_math::RoundEven32(static_cast<double>(v)));
    }

    // The first line, always shown.
    void First(const char* key, std::initializer_list<std::pair<int, std::string>> values) {
        // Assigns where the other two append, so it has to run before them; a later call would
        // discard the lines already built.
        text_ = Fill(key, values);
    }
    // A further line, shown when its value is above 0.
    bool Line(const char* key, float value,
              std::initializer_list<std::pair<int, std::string>> values) {
        // Written as a negation so that a value that is not a number also hides the line. The
        // result tells the caller whether the line was added, which Ball1 uses to decide on a
        // dependent line.
        if (!(value > 0)) return false;
        text_ += "\n" + Fill(key, values);
        return true;
    }
    // A further line shown whatever its value.
    void Always(const char* key, std::initializer_list<std::pair<int, std::string>> values) {
        text_ += "\n" + Fill(key, values);
    }
    // Callable only on an expiring object, hence the std::move at the call. The text is moved out,
    // so the object is finished afterwards.
    std::string Text() && { return std::move(text_); }

  private:
    std::string Fill(const char* key,
                     std::initializer_list<std::pair<int, std::string>> values) const {
        std::string t = Localize::Txt(key);
        // Number 1 is the cool-down in every template, which is why the callers number their own
        // values from 2.
        Replace(t, 1, coolDown_);
        for (const auto& [n, v] : values) Replace(t, n, v);
        return t;
    }
    static void Replace(std::string& text, int n, const std::string& value) {
        // The closing brace belongs to the mark, so {1} does not match the start of {10}.
        const std::string mark = "{" + std::to_string(n) + "}";
        // Replaces every occurrence and goes on behind the inserted text. Searching from the same
        // place again would never end if a value contained its own mark.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), value), at += value.size();
    }

    // Not owned and never looked into here: it is only handed back to the callback, which knows
    // its real type. It has to stay valid as long as lines are being built.
    const void* context_;
    HeroSkillBar::Mastered mastered_;
    std::string coolDown_;
    std::string text_;
};

// For amounts in seconds that may have a fraction, such as a cool-down of 1.3, which Lines::Int
// would round away.
std::string FloatText(float v) {
    return NumberFormat::General(v);
}

// The first line shows the plain attack value and depends on no skill, unlike in the other three
// slots. Placeholder numbers run on through the whole description and do not restart per line, so
// the second template uses {3}, the third {4} and so on.
void Mee1(Lines& l, const HeroSkillBar::Stats& s) {
    l.First("SkillUi_Mee1_1", {{2, std::to_string(s.atk)}});
    const float mag = l.Sum(static_cast<float>(s.mag), {{0.2f, "mee1-mag-1"},
                                                        {0.2f, "mee1-mag-2"},
                                                        {0.35f, "mee1-mag-3"},
                                                        {0.2f, "mee1-mag-4"},
                                                        {0.2f, "mee1-mag-5"}});
    l.Line("SkillUi_Mee1_2", mag, {{3, Lines::Int(mag)}});
    // A stat of 100 turns fractions into percentages: with the first two skills mastered, 3 + 2
    // gives 5.
    const float blood = l.Sum(100, {{0.03f, "mee1-blood-1"},
                                    {0.02f, "mee1-blood-2"},
                                    {0.02f, "mee1-blood-3"},
                                    {0.02f, "mee1-blood-4"}});
    l.Line("SkillUi_Mee1_3", blood, {{4, Lines::Int(blood)}});
    const float low = l.Sum(
        100, {{0.05f, "mee1-blood-low-1"}, {0.03f, "mee1-blood-low-2"}, {0.03f, "mee1-blood-low-3"}});
    l.Line("SkillUi_Mee1_4", low, {{5, Lines::Int(low)}});
    const float com = l.Sum(static_cast<float>(s.com), {{0.5f, "mee1-com-1"},
                                                        {0.3f, "mee1-com-2"},
                                                        {0.3f, "mee1-com-3"},
                                                        {0.3f, "mee1-com-4"}});
    l.Line("SkillUi_Mee1_5", com, {{6, Lines::Int(com)}});
    // With a stat of 1 the factors are the amounts themselves, here 25 + 15 = 40 for the first two
    // skills.
    const float slow = l.Sum(1, {{25, "mee1-slow-1"},
                                 {15, "mee1-slow-2"},
                                 {15, "mee1-slow-3"},
                                 {15, "mee1-slow-4"}});
    l.Line("SkillUi_Mee1_6", slow, {{7, Lines::Int(slow)}});
    // Grows with the hero's level: at level 10 the first two skills give 30 + 20 = 50.
    const float week = l.Sum(static_cast<float>(s.level),
                             {{3, "mee1-week-1"}, {2, "mee1-week-2"}, {2, "mee1-week-3"}});
    l.Line("SkillUi_Mee1_7", week, {{8, Lines::Int(week)}});
}

void Ball1(Lines& l, const HeroSkillBar::Stats& s) {
    // The damage line and its two upgrades count only once the skill itself is mastered; until
    // then another template is shown without an amount. The lines below do not depend on this
    // check.
    if (l.Has("ball1")) {
        const float d =
            l.Sum(static_cast<float>(s.mag), {{0.3f, "ball1-up-1"}, {0.3f, "ball1-up-2"}}, 1.9f);
        l.First("SkillUi_Ball1_2", {{2, Lines::Int(d)}});
    } else {
        l.First("SkillUi_Ball1_1", {});
    }
    const float dbl = l.Sum(1, {{12, "ball1-double-1"},
                                {8, "ball1-double-2"},
                                {8, "ball1-double-3"},
                                {8, "ball1-double-4"}});
    l.Line("SkillUi_Ball1_3", dbl, {{3, Lines::Int(dbl)}});
    const float in = l.Sum(static_cast<float>(s.intel), {{0.5f, "ball1-int-1"},
                                                         {0.3f, "ball1-int-2"},
                                                         {0.3f, "ball1-int-3"},
                                                         {0.3f, "ball1-int-4"}});
    l.Line("SkillUi_Ball1_4", in, {{4, Lines::Int(in)}});
    const float twinMag = l.Sum(static_cast<float>(s.mag),
                                {{0.4f, "ball1-2d-1"}, {0.3f, "ball1-2d-2"}, {0.3f, "ball1-2d-3"}});
    // Both amounts hang on the same three skills, so the first line's result decides for both.
    // With magic 200, attack 100 and only the first skill mastered, they read 80 and 150. The
    // second line then appears whatever its own value.
    if (l.Line("SkillUi_Ball1_5", twinMag, {{5, Lines::Int(twinMag)}})) {
        const float twinAtk = l.Sum(static_cast<float>(s.atk),
                                    {{1.5f, "ball1-2d-1"}, {1, "ball1-2d-2"}, {1, "ball1-2d-3"}});
        l.Always("SkillUi_Ball1_6", {{6, Lines::Int(twinAtk)}});
    }
}

// Built like Ball1, but the damage comes from attack: at attack 100 with both upgrades it is 190 +
// 30 + 30 = 250.
void Mee2(Lines& l, const HeroSkillBar::Stats& s) {
    if (l.Has("mee2")) {
        const float d =
            l.Sum(static_cast<float>(s.atk), {{0.3f, "mee2-up-1"}, {0.3f, "mee2-up-2"}}, 1.9f);
        l.First("SkillUi_Mee2_2", {{2, Lines::Int(d)}});
    } else {
        l.First("SkillUi_Mee2_1", {});
    }
    const float low = l.Sum(static_cast<float>(s.com), {{1, "mee2-low-1"},
                                                        {0.7f, "mee2-low-2"},
                                                        {0.7f, "mee2-low-3"},
                                                        {0.7f, "mee2-low-4"}});
    l.Line("SkillUi_Mee2_3", low, {{3, Lines::Int(low)}});
    const float stun = l.Sum(100, {{0.15f, "mee2-stun-1"},
                                   {0.1f, "mee2-stun-2"},
                                   {0.1f, "mee2-stun-3"},
                                   {0.1f, "mee2-stun-4"}});
    // Uses the same four skills as the chance above, so the two must be changed together. The
    // first two skills give 25 percent and 3 seconds, and the chance alone decides whether the
    // line is shown.
    const float stunSeconds = l.Sum(
        1, {{2, "mee2-stun-1"}, {1, "mee2-stun-2"}, {1, "mee2-stun-3"}, {1, "mee2-stun-4"}});
    l.Line("SkillUi_Mee2_4", stun, {{4, Lines::Int(stun)}, {5, FloatText(stunSeconds)}});
    const float push = l.Sum(1, {{100, "mee2-push-1"}, {70, "mee2-push-2"}});
    l.Line("SkillUi_Mee2_5", push, {{6, Lines::Int(push)}});
    const float back = l.Sum(static_cast<float>(s.str), {{1.2f, "mee2-back-1"},
                                                         {0.9f, "mee2-back-2"},
                                                         {0.9f, "mee2-back-3"},
                                                         {0.9f, "mee2-back-4"}});
    // The count does not depend on strength, but the line does: at strength 0 both are hidden. At
    // strength 50 the first two skills give 60 + 45 = 105 and a count of 5.
    const float backCount = l.Sum(
        1, {{3, "mee2-back-1"}, {2, "mee2-back-2"}, {2, "mee2-back-3"}, {2, "mee2-back-4"}});
    l.Line("SkillUi_Mee2_6", back, {{7, Lines::Int(back)}, {8, Lines::Int(backCount)}});
    const float slow = l.Sum(1, {{25, "mee2-slow-1"},
                                 {15, "mee2-slow-2"},
                                 {15, "mee2-slow-3"},
                                 {15, "mee2-slow-4"}});
    l.Line("SkillUi_Mee2_7", slow, {{9, Lines::Int(slow)}});
}

void Ball2(Lines& l, const HeroSkillBar::Stats& s) {
    if (l.Has("ball2")) {
        // Named because the array behind an initializer_list lives only as long as the list it was
        // created for; `ups` keeps it alive until the sum is done.
        const std::initializer_list<Term> ups = {{0.3f, "ball2-up-1"},
                                                 {0.3f, "ball2-up-2"},
                                                 {0.3f, "ball2-up-3"},
                                                 {0.3f, "ball2-up-4"}};
        const float mag = l.Sum(static_cast<float>(s.mag), ups, 1.8f);
        // The same upgrades add to a second amount with their own factor. With intelligence 40 and
        // two upgrades it is 20 + 10 + 10 = 40.
        const float in = l.Sum(static_cast<float>(s.intel), {{0.25f, "ball2-up-1"},
                                                             {0.25f, "ball2-up-2"},
                                                             {0.25f, "ball2-up-3"},
                                                             {0.25f, "ball2-up-4"}},
                               0.5f);
        l.First("SkillUi_Ball2_2", {{2, Lines::Int(mag)}, {3, Lines::Int(in)}});
    } else {
        l.First("SkillUi_Ball2_1", {});
    }
    // From here on the amounts are fixed per skill and use no stat: all four skills of this line
    // give 80 + 50 + 50 + 50 = 230.
    const float def = l.Sum(
        1, {{80, "ball2-def-1"}, {50, "ball2-def-2"}, {50, "ball2-def-3"}, {50, "ball2-def-4"}});
    l.Line("SkillUi_Ball2_3", def, {{4, Lines::Int(def)}});
    const float mad = l.Sum(
        1, {{80, "ball2-mad-1"}, {50, "ball2-mad-2"}, {50, "ball2-mad-3"}, {50, "ball2-mad-4"}});
    l.Line("SkillUi_Ball2_4", mad, {{5, Lines::Int(mad)}});
    const float crt = l.Sum(1, {{8, "ball2-crt-1"}, {5, "ball2-crt-2"}, {5, "ball2-crt-3"}});
    l.Line("SkillUi_Ball2_5", crt, {{6, Lines::Int(crt)}});
    const float hit = l.Sum(1, {{8, "ball2-hit-1"}, {5, "ball2-hit-2"}, {5, "ball2-hit-3"}});
    l.Line("SkillUi_Ball2_6", hit, {{7, Lines::Int(hit)}});
}

}  // namespace

// Matches the whole name exactly, including case. An unknown name gives an empty result, and the
// callers differ in what they make of it: setting a flag ignores it, while building a description
// logs an error.
std::optional<HeroSkillBar::SlotInfo> HeroSkillBar::Find(std::string_view objectName) {
    for (const auto& s : kSlots)
        if (objectName == s.objectName) return s;
    return std::nullopt;
}

const HeroSkillBar::SlotInfo& HeroSkillBar::Info(Slot slot) {
    // The index is not checked, so `slot` has to be one of the enumerators in the table.
    return kSlots[static_cast<std::size_t>(slot)];
}

bool HeroSkillBar::AutoFlag(const HeroModel& hero, Slot slot) {
    switch (slot) {
        case Slot::Mee1: return hero.isAutoSkillMee1;
        case Slot::Mee2: return hero.isAutoSkillMee2;
        case Slot::Ball1: return hero.isAutoSkillBall1;
        case Slot::Ball2: return hero.isAutoSkillBall2;
    }
    // Reached only by a value that none of the cases names. Without a default case, a compiler can
    // warn when a new enumerator is not handled.
    return false;
}

void HeroSkillBar::SetAutoFlag(HeroModel& hero, Slot slot, bool on) {
    switch (slot) {
        case Slot::Mee1: hero.isAutoSkillMee1 = on; break;
        case Slot::Mee2: hero.isAutoSkillMee2 = on; break;
        case Slot::Ball1: hero.isAutoSkillBall1 = on; break;
        case Slot::Ball2: hero.isAutoSkillBall2 = on; break;
    }
}

// Looks the name up and passes on to the overload by slot; an unknown name changes nothing.
void HeroSkillBar::SetAutoFlag(HeroModel& hero, std::string_view objectName, bool on) {
    if (auto info = Find(objectName)) SetAutoFlag(hero, info->slot, on);
}

std::string HeroSkillBar::SecondsText(float remained) {
    // What printf's "%.1f" writes. A float times ten is exact in a double, so rounding that to
    // an integer (ties to even, as printf rounds the exact value) gives the tenths shown, and
    // integers format faster than a double at a precision: each bar writes its count-down
    // every frame.
    const double tenths = std::nearbyint(static_cast<double>(remained) * 10);
    const auto& sep = DeviceLocale::Numbers().decimalSeparator;
    char buf[64];
    char* end = buf;
    // The comparison is negated so that a value that is not a number, for which every comparison
    // is false, takes this branch too.
    if (!(std::fabs(tenths) < 1e15)) {  // infinite, not a number, or past an integer's reach
        // The largest float has 39 digits before the point, so with sign, point and one decimal it
        // fits the 64 characters.
        end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(remained),
                            std::chars_format::fixed, 1)
                  .ptr;
        std::string t(buf, end);
        // Infinity and not-a-number are written without a point, so there may be nothing to
        // replace.
        if (const auto dot = t.find('.'); dot != std::string::npos) t.replace(dot, 1, sep);
        return t + "s";
    }
    // Tests the sign bit because a small negative value rounds to minus zero, which is not below
    // 0: -0.04 gives "-0.0s", as printf would.
    if (std::signbit(tenths)) *end++ = '-';
    // Holds the tenths as an integer, split below into seconds and one decimal. For 2.25 the
    // product 22.5 rounds to the even 22, giving 2 and 2, so "2.2s" where the separator is a
    // point.
    const auto whole = static_cast<std::uint64_t>(std::fabs(tenths));
    end = std::to_chars(end, buf + sizeof buf, whole / 10).ptr;
    std::string t(buf, end);
    t += sep;
    t += static_cast<char>('0' + whole % 10);
    t += 's';
    return t;
}

HeroSkillBar::Display HeroSkillBar::Show(bool ready, float remained, float share, bool autoOn) {
    Display d;
    if (!ready) {
        d.maskShown = true;
        // Not ready although no time is left: there is no count-down to write, so the mask covers
        // the slot fully and no seconds are set.
        if (remained <= 0) {
            d.maskFill = 1;
        } else {
            // Keeps the fill between 0 and 1 even if the share passed in lies outside.
            d.maskFill = std::clamp(share, 0.0f, 1.0f);
            d.textShown = true;
            d.seconds = SecondsText(remained);
        }
    }
    // Independent of the count-down, so a slot can be cooling down and banned at once. The seconds
    // set above are kept.
    if (!autoOn) {
        d.banned = true;
        d.textShown = true;
    }
    return d;
}

float HeroSkillBar::DescriptionCoolDown(float base, std::int32_t cdRed) {
    // The reduction counts in tenths of a second and the result never falls below half a second:
    // base 1.5 with a reduction of 4 gives 1.1, with 12 it would be 0.3 and becomes 0.5.
    return std::max(0.5f, base - static_cast<float>(cdRed) / 10.0f);
}

std::string HeroSkillBar::BuildDescription(std::string_view objectName, const Stats& stats,
                                           const void* context, Mastered mastered) {
    const auto info = Find(objectName);
    if (!info) {
        // An unknown name is logged and yields an empty text, so the caller always gets a string
        // back.
        engine::Log::Error(kUnknownSkillLog);
        return {};
    }
    // The cool-down is turned into text once and then reused for every line of the description.
    Lines lines(context, mastered,
                FloatText(DescriptionCoolDown(info->descriptionCoolDown, stats.cdRed)));
    switch (info->slot) {
        case Slot::Mee1: Mee1(lines, stats); break;
        case Slot::Mee2: Mee2(lines, stats); break;
        case Slot::Ball1: Ball1(lines, stats); break;
        case Slot::Ball2: Ball2(lines, stats); break;
    }
    return std::move(lines).Text();
}

std::string HeroSkillBar::BuildDescription(std::string_view objectName, Hero& hero) {
    Stats s;
    // The stats are read once up front, so all lines of one description rest on the same values.
    // Mastered skills are asked for later, while the lines are built.
    s.atk = hero.Atk();
    s.mag = hero.Mag();
    s.com = hero.Com();
    s.intel = hero.Int();
    s.str = hero.Str();
    s.level = hero.Level();
    s.cdRed = hero.CdRed();
    // The lambda captures nothing and gets the hero through the context pointer. The cast has to
    // name the type whose address is passed here, and the pointer is needed only until this call
    // returns.
    return BuildDescription(objectName, s, &hero, [](const void* h, std::string_view key) {
        return static_cast<const Hero*>(h)->IsSkillMastered(key);
    });
}

}  // namespace ashvale
