/*
 * Builds a UI picture of a monster by laying its rig's parts out as separate images under one
 * square root object. Build loads the rig, derives a single scale from its larger side, then walks
 * the parts in list order, adding up offsets from parent to child. SvgSize supplies each sprite's
 * natural size, which that scale turns into interface pixels. The checks that can return false run
 * before any object is created, so a failed call leaves the holder untouched.
 */
#include "battle/monster_portrait.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>

#include "engine/animation/rig.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

using namespace engine;

namespace {
// The width and height an SVG sprite declares in its root element; none for other files.
std::optional<Vector2> SvgSize(const std::string& sprite) {
    std::ifstream in(AssetPaths::In("sprites", sprite + ".svg"));
    if (!in) return std::nullopt;
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Trims the buffer to the bytes really read, as a file shorter than 512 bytes would leave
    // trailing nulls to search.
    head.resize(static_cast<std::size_t>(in.gcount()));
    auto attribute = [&](const char* name) -> std::optional<float> {
        // The leading space keeps "width" from matching inside a name such as "stroke-width".
        const std::string key = std::string(" ") + name + "=\"";
        const auto at = head.find(key);
        if (at == std::string::npos) return std::nullopt;
        const char* begin = head.data() + at + key.size();
        float v = 0;
        // Parsing stops at the first character that is not part of the number, so "64px" gives 64.
        const auto [end, ec] = std::from_chars(begin, head.data() + head.size(), v);
        if (ec != std::errc{} || end == begin) return std::nullopt;
        return v;
    };
    const auto w = attribute("width"), h = attribute("height");
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return Vector2{*w, *h};
}
}  // namespace

bool MonsterPortrait::Build(GameObject* holder, const std::string& monsterKey, float box) {
    std::shared_ptr<const Rig> rig;
    try {
        rig = Rigs::Load(monsterKey);
    } catch (const RigError& e) {
        Log::Warningf("[MonsterPortrait] no rig for {}: {}", monsterKey, e.what());
        return false;
    }
    if (!rig || rig->size.x <= 0 || rig->size.y <= 0) return false;
    const float ppu = rig->pixelsPerUnit;
    // With a box of 200 and a rig of 2 by 4 units at 100 pixels per unit, this is 200 / 400 = 0.5,
    // so an offset of one unit becomes 50 pixels.
    const float scale = box / (std::max(rig->size.x, rig->size.y) * ppu);
    GameObject* root = CreateUiObject("Portrait", holder->transform());
    auto* rt = static_cast<RectTransform*>(root->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({box, box});
    rt->SetAnchoredPosition({0, 0});
    // Parents come first: each part's place is its parent's plus its own offset.
    std::map<std::string, Vector2> placed;
    for (const RigPart& part : rig->parts) {
        const auto slash = part.path.rfind('/');
        const std::string parentPath = slash == std::string::npos ? "" : part.path.substr(0, slash);
        const Vector2 base = parentPath.empty() ? Vector2{0, 0} : placed[parentPath];
        const Vector2 at{base.x + part.position.x, base.y + part.position.y};
        // Stored before the skips below, so a part that draws nothing still gives its children
        // their base.
        placed[part.path] = at;
        if (part.sprite.empty() || !part.active || part.name == "Shadow") continue;
        const auto size = SvgSize(part.sprite);
        if (!size) continue;
        const Vector2 px{size->x * part.scale.x * scale, size->y * part.scale.y * scale};
        GameObject* go = CreateUiObject(part.name, root->transform());
        auto* prt = static_cast<RectTransform*>(go->transform());
        prt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        prt->SetPivot(part.pivot);
        prt->SetSizeDelta(px);
        prt->SetAnchoredPosition({at.x * ppu * scale, at.y * ppu * scale});
        auto* img = go->AddComponent<Image>();
        // Rounds to whole pixels, 31.6 to 32, and keeps at least 1 for a very thin part.
        img->SetSprite(Sprites::Load(part.sprite, std::max(1, static_cast<int>(px.x + 0.5f)),
                                     std::max(1, static_cast<int>(px.y + 0.5f))));
        img->SetRaycastTarget(false);
        // The rig's parts lie over each other by design.
        go->AddComponent<kit::LayoutMark>()->overlaps = true;
    }
    return true;
}

}  // namespace ashvale
