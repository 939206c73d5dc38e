// The file server's announcement and mail list. What reads well writes back and reads
// again to the same records.
#include "foundation/net/server_files.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    if (auto a = ReadServerAnnouncement(text)) {
        auto again = ReadServerAnnouncement(WriteJson(*a));
        if (!again || again->Title != a->Title || again->Content != a->Content) __builtin_trap();
    }
    if (auto list = ReadServerMailList(text)) {
        auto again = ReadServerMailList(WriteJson(*list));
        if (!again || again->Mails != list->Mails) __builtin_trap();
    }
    return 0;
}
