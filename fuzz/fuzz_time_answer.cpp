// Answers of the three time services, each read by every source's parser.
#include "foundation/net/time_sources.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    for (int s = 0; s < kTimeSourceCount; ++s) (void)ParseTimeAnswer(static_cast<TimeSource>(s), text);
    return 0;
}
