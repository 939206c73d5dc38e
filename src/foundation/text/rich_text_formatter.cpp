/*
 * Rewrites the game's colour tags through a fixed table and holds the formula engine behind one
 * function-local static pointer. InitEngine fills that pointer, the other engine methods read it,
 * and the registered static reset empties it again.
 */
#include "foundation/text/rich_text_formatter.h"

#include <memory>
#include <stdexcept>

#include "engine/static_state.h"

namespace ashvale {
namespace {

struct Tag {
    std::string_view from;
    std::string_view to;
};
// Applied one after the other in this order.
constexpr Tag kTags[] = {
    {"<ef>", "<color=#FFAF93>"}, {"</ef>", "</color>"},       {"<sk>", "<color=#D9FFBD>"},
    {"</sk>", "</color>"},       {"<st>", "<color=#FFEC8B>"}, {"</st>", "</color>"},
    {"<tu>", "<color=#E07F00>"}, {"</tu>", "</color>"},
};

std::unique_ptr<engine::FormulaEngine>& SharedEngine() {
    static std::unique_ptr<engine::FormulaEngine> e;
    return e;
}
const engine::StaticReset reset{"RichTextFormatter", [] { SharedEngine().reset(); }};

// Searching resumes after the inserted text, so a replacement is not scanned again. An empty
// `from` would match forever, so the tag table must hold none.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

std::string RichTextFormatter::ReplaceTags(std::string_view text) {
    std::string s(text);
    for (const auto& t : kTags) ReplaceAll(s, t.from, t.to);
    return s;
}

void RichTextFormatter::InitEngine() {
    // The assignment destroys any earlier engine, so a reference got from Engine() before this
    // call is dangling afterwards.
    SharedEngine() = std::make_unique<engine::FormulaEngine>();
}

void RichTextFormatter::SetLevelVariable() {
    Engine().SetVariable("Lv", 1);
}

engine::FormulaEngine& RichTextFormatter::Engine() {
    auto& e = SharedEngine();
    if (!e) throw std::logic_error("RichTextFormatter::Engine used before InitEngine");
    return *e;
}

bool RichTextFormatter::HasEngine() {
    return SharedEngine() != nullptr;
}

}  // namespace ashvale
