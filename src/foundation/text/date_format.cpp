#include "foundation/text/date_format.h"

namespace ashvale {

std::string DateFormat::General(const engine::DateTime& time, const DateCulture& culture) {
    // The designator goes in as a quoted literal so DateTime's invariant "AM"/"PM" never show.
    const std::string& designator = time.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
    std::string pattern;
    const std::string& p = culture.generalPattern;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p.compare(i, 2, "tt") == 0) {
            pattern += "'" + designator + "'";
            ++i;
        } else {
            pattern += p[i];
        }
    }
    return time.ToString(pattern);
}

}  // namespace ashvale
