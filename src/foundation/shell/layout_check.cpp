/*
 * Walks a built page's object tree and collects its layout faults as LayoutProblem records.
 * InEveryLanguage switches the language, lets the page settle and calls Inspect, which brings the
 * canvases up to date before a Walker reads any rectangle. The Walker goes depth first, runs its
 * checks on each object it reaches and passes the path, the scroll flag and the visible clip down
 * to the children. All checks append to one list, so problems come out in walk order.
 */
#include "foundation/shell/layout_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale {
using namespace engine;

namespace {
// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 1;

// The part of `a` inside `b` (zero-sized when they do not meet).
Rect Intersect(const Rect& a, const Rect& b) {
    // Spans 0 to 100 and 150 to 200 give a left edge of 150 and a right edge of 100; the width of
    // -50 is then raised to 0.
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rounds up for the messages only, so a need of 300.2 reads as 301; the checks compare the
// unrounded values.
std::string Size(float w, float h) {
    return std::to_string(static_cast<int>(std::ceil(w))) + "x" +
           std::to_string(static_cast<int>(std::ceil(h)));
}

// Serves one page in one language. It keeps a reference to the caller's list, which must outlive
// it.
class Walker {
  public:
    Walker(std::string page, std::string language, std::vector<LayoutProblem>& out)
        : page_(std::move(page)), language_(std::move(language)), out_(out) {}

    // `clip`: the rectangle the masks above leave visible (none: the whole canvas).
    void Visit(GameObject* go, const std::string& path, bool inScroll,
               std::optional<Rect> clip = std::nullopt) {
        // Returning here skips the whole subtree, and so does an object without a rectangle below.
        if (!go->activeInHierarchy()) return;
        auto* rt = AsRect(go->transform());
        if (!rt) return;
        // The flag and the clip are passed by value, so they reach this object and its descendants
        // but not its siblings.
        if (go->GetComponent<ScrollRect>()) inScroll = true;
        if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
            clip = clip ? Intersect(*clip, rt->WorldRect()) : rt->WorldRect();
        CheckText(go, path, inScroll);
        CheckTap(go, path);
        CheckPicture(go, path);
        CheckOnScreen(go, path, clip);
        // A control is one unit: its parts (a slider's track and fill, a switch's tracks)
        // lie over each other by design.
        const bool control = go->GetComponent<Selectable>() != nullptr;
        // Only the control's direct children go unchecked against each other; they are still
        // visited, with their own checks.
        if (!control) CheckSiblings(go, path);
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            GameObject* child = go->transform()->GetChild(i)->gameObject();
            Visit(child, path + "/" + child->name, inScroll, clip);
        }
    }

  private:
    void Add(const std::string& path, std::string text, std::string what) {
        out_.push_back({page_, path, language_, std::move(text), std::move(what)});
    }

    void CheckText(GameObject* go, const std::string& path, bool inScroll) {
        auto* t = go->GetComponent<Text>();
        if (!t || !t->enabled() || t->text().empty()) return;
        const Rect box = t->rectTransform()->rect();
        const bool wraps = t->horizontalOverflow() == Text::Overflow::Wrap;
        // A wrapping text is as wide as its laid-out lines, while one that does not wrap needs its
        // full preferred width.
        const float needW = wraps ? t->Layout().width : t->preferredWidth();
        const float needH = t->preferredHeight();
        // A box 300 wide accepts a need of 301 and reports 301.5.
        const bool tooWide = needW > box.width + kSlack;
        // A scroll view's content may run on below its view.
        const bool tooTall = !inScroll && needH > box.height + kSlack;
        if (tooWide || tooTall)
            Add(path, t->text(),
                "needs " + Size(needW, needH) + " in a box of " + Size(box.width, box.height));
    }

    void CheckTap(GameObject* go, const std::string& path) {
        for (Selectable* s : go->GetComponents<Selectable>()) {
            // A control that cannot be used now needs no tap room.
            if (!s->enabled() || !s->interactable()) continue;
            const Rect r = AsRect(go->transform())->rect();
            // One short side is enough. With a least size of 96, a side of 95 passes within the
            // slack and a side of 94 is reported.
            if (r.width + kSlack < theme::kMinTap || r.height + kSlack < theme::kMinTap)
                Add(path, {},
                    "tap target " + Size(r.width, r.height) + " is under the least " +
                        Size(theme::kMinTap, theme::kMinTap));
        }
    }

    void CheckPicture(GameObject* go, const std::string& path) {
        auto* img = go->GetComponent<Image>();
        // An image without a sprite has no picture to be missing, so it is passed over.
        if (!img || !img->enabled() || !img->sprite()) return;
        if (img->sprite()->IsPlaceholder())
            Add(path, {}, "draws the placeholder of '" + img->sprite()->Path() + "'");
    }

    // What draws stays on the canvas; a part past its edge is cut off for the player. A
    // mask draws only what lies inside it (a picture larger than its view, a scroll list's
    // rows below the fold), so only that part counts.
    void CheckOnScreen(GameObject* go, const std::string& path, const std::optional<Rect>& clip) {
        auto* g = go->GetComponent<Graphic>();
        if (!g || !g->enabled()) return;
        // World rectangles are compared with the screen directly, with 0 as the left and lower
        // bound.
        Rect r = AsRect(go->transform())->WorldRect();
        if (clip) {
            r = Intersect(r, *clip);
            // A graphic wholly outside its masks shows nothing and cannot run off the screen.
            if (r.width <= 0 || r.height <= 0) return;
        }
        const float w = static_cast<float>(Screen::width()),
                    h = static_cast<float>(Screen::height());
        if (r.xMin() + kSlack < 0 || r.yMin() + kSlack < 0 || r.xMax() > w + kSlack ||
            r.yMax() > h + kSlack)
            Add(path, {}, "runs off the screen (" + Size(r.width, r.height) + ")");
    }

    // Tells whether an object or anything active under it is visible, so that empty holders and
    // clear tap areas do not count as overlapping. An image is passed over only when it has no
    // sprite and no opacity; a transparent one with a sprite still counts.
    static bool Draws(GameObject* go) {
        if (!go->activeInHierarchy()) return false;
        for (Graphic* g : go->GetComponentsInChildren<Graphic>(false)) {
            if (!g->enabled()) continue;
            if (auto* img = dynamic_cast<Image*>(g); img && !img->sprite() && img->color().a <= 0)
                continue;  // a clear face that only takes taps
            return true;
        }
        return false;
    }

    // Gathers the direct children that matter, then tests them against the group's edges and
    // against each other. A child left out while gathering takes part in neither test.
    void CheckSiblings(GameObject* go, const std::string& path) {
        const Rect parent = AsRect(go->transform())->WorldRect();
        struct Item {
            GameObject* go;
            Rect r;
        };
        std::vector<Item> items;
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            GameObject* c = go->transform()->GetChild(i)->gameObject();
            auto* rt = AsRect(c->transform());
            if (!rt || !Draws(c)) continue;
            // The mark exempts this child from the checks among siblings, not from those of its
            // own visit.
            if (auto* m = c->GetComponent<kit::LayoutMark>(); m && m->overlaps) continue;
            const Rect r = rt->WorldRect();
            // A layer over the whole parent (a backdrop, a dim, a window) is meant to lie
            // over the rest.
            if (r.xMin() <= parent.xMin() + kSlack && r.yMin() <= parent.yMin() + kSlack &&
                r.xMax() + kSlack >= parent.xMax() && r.yMax() + kSlack >= parent.yMax())
                continue;
            items.push_back({c, r});
        }
        // What a group lays out stays inside it; more content than room runs out of it.
        if (go->GetComponent<HorizontalOrVerticalLayoutGroup>() && !go->GetComponent<ScrollRect>())
            for (const Item& it : items)
                if (it.r.xMin() + kSlack < parent.xMin() || it.r.yMin() + kSlack < parent.yMin() ||
                    it.r.xMax() > parent.xMax() + kSlack || it.r.yMax() > parent.yMax() + kSlack)
                    Add(path + "/" + it.go->name, {},
                        "runs out of its group (" + Size(it.r.width, it.r.height) + ")");
        // Starting j after i compares each pair once and reports the fault on the later child,
        // naming the earlier one.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Rect& a = items[i].r;
                const Rect& b = items[j].r;
                // Spans 0 to 200 and 50 to 250 share 200 - 50 = 150. Spans that only touch give 0
                // and separate ones a negative number, so neither is reported.
                const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
                const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
                if (w > kSlack && h > kSlack)
                    Add(path + "/" + items[j].go->name, {},
                        "overlaps its sibling '" + items[i].go->name + "' by " + Size(w, h));
            }
    }

    std::string page_, language_;
    std::vector<LayoutProblem>& out_;
};
}  // namespace

std::string LayoutProblem::Describe() const {
    std::string s = "page '" + page + "' [" + language + "] " + path;
    if (!text.empty()) s += " \"" + text + "\"";
    return s + ": " + what;
}

std::vector<LayoutProblem> LayoutCheck::Inspect(GameObject* page, const std::string& pageName,
                                                const std::string& language) {
    // The checks read finished rectangles; without this they could measure the layout from before
    // the last text or size change.
    Canvas::ForceUpdateCanvases();
    std::vector<LayoutProblem> out;
    // A wrong screen size is reported as a problem of its own, and the walk still runs, so its
    // other findings are for that size.
    if (Screen::width() != 1080 || Screen::height() != 1920)
        out.push_back(
            {pageName,
             page->name,
             language,
             {},
             "checked at " +
                 Size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) +
                 ", not the canvas size 1080x1920"});
    // Paths start with the object's own name, which may differ from the page name in the report.
    // An inactive page yields nothing from the walk.
    Walker(pageName, language, out).Visit(page, page->name, false);
    return out;
}

std::vector<LayoutProblem> LayoutCheck::InEveryLanguage(GameObject* page,
                                                        const std::string& pageName,
                                                        const std::function<void()>& settle) {
    std::vector<LayoutProblem> out;
    auto* l = LocalizationManager::Instance();
    if (!l) {
        // Returned as a problem, so that a check that could not run does not look like a page
        // without faults.
        out.push_back({pageName, page->name, {}, {}, "no localisation to switch languages"});
        return out;
    }
    // A copy, because the loop changes the current language and this one is needed at the end.
    const std::string first = l->language;
    for (std::string_view language : LocalizationManager::ServedLanguages) {
        l->ChangeLanguage(language);
        // Must come between the switch and the check, so the page can take up the new texts first.
        // An empty function is allowed.
        if (settle) settle();
        auto found = Inspect(page, pageName, std::string(language));
        out.insert(out.end(), found.begin(), found.end());
    }
    l->ChangeLanguage(first);
    // Settles once more, so the caller gets the page back in its first language and not halfway
    // through the switch.
    if (settle) settle();
    return out;
}

std::string LayoutCheck::Report(const std::vector<LayoutProblem>& problems) {
    std::string s;
    for (const auto& p : problems) s += p.Describe() + "\n";
    return s;
}

}  // namespace ashvale
