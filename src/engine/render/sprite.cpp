#include "engine/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct State {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    std::string sizedKey;  // reused to build "path@WxH", so a cache hit allocates nothing
    std::set<std::string> reported;
    std::map<std::string, std::shared_ptr<Bitmap>> labels;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"Sprites", [] { S() = State{}; }};
Sprites::Labeler labeler = nullptr;

// Rasterises an SVG file to fit the asked size; null with the error set when it cannot.
// SDL_image 2.6 leaks its parsed picture when a file yields none, so a file that is not
// SVG text at all is refused here, before it reaches that parser.
SDL_Surface* LoadSizedSvg(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = nullptr;
    if (IMG_isSVG(rw))
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
    else
        IMG_SetError("not an SVG file");
    SDL_RWclose(rw);
    return surface;
}

// One number of a size attribute ("128", "62.7", "40px") of the root element; false for any
// other unit, a percentage or a missing attribute, which only the SVG parser itself resolves.
bool ReadSvgLength(std::string_view tag, std::string_view name, float& out) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A whole attribute name: not the end of "stroke-width".
        const char before = at > 0 ? tag[at - 1] : ' ';
        if (!(before == ' ' || before == '\t' || before == '\n' || before == '\r')) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
        const char quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return false;
        std::string_view value = tag.substr(i, end - i);
        if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
        float v = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || ptr != value.data() + value.size() || !(v > 0)) return false;
        out = v;
        return true;
    }
    return false;
}

// The pixel size rasterising an SVG file at its own size gives (SDL_image rounds the
// parsed size up), read from the root element without parsing the picture; false when the
// file does not state it plainly in pixels.
bool ReadSvgSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t open = head.find("<svg");
    if (open == std::string::npos) return false;
    const std::size_t close = head.find('>', open);
    if (close == std::string::npos) return false;
    const std::string_view tag = std::string_view(head).substr(open, close - open);
    float w = 0, h = 0;
    if (!ReadSvgLength(tag, "width", w) || !ReadSvgLength(tag, "height", h)) return false;
    width = static_cast<int>(std::ceil(w));
    height = static_cast<int>(std::ceil(h));
    return width > 0 && height > 0;
}

std::shared_ptr<Bitmap> Rasterise(const std::string& path, const std::string& file, int width,
                                  int height) {
    SDL_Surface* surface = width > 0 ? LoadSizedSvg(file, width, height) : IMG_Load(file.c_str());
    if (!surface) {
        if (S().reported.insert(path).second)
            Log::Errorf("[Sprites](Load) missing sprite '{}': {}; drawing a placeholder", path,
                        IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Bitmap>(surface);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromBitmap(std::string name, std::shared_ptr<Bitmap> bitmap) {
    auto s = std::make_shared<Sprite>();
    s->path_ = std::move(name);
    if (bitmap) {
        s->width_ = static_cast<float>(bitmap->Width());
        s->height_ = static_cast<float>(bitmap->Height());
    }
    s->bitmap_ = std::move(bitmap);
    return s;
}

void Sprite::Resolve() const {
    Resolve(rasterWidth_, rasterHeight_, true);
}

void Sprite::Resolve(int width, int height, bool adoptSize) const {
    auto make = std::move(pending_);
    pending_ = nullptr;
    bitmap_ = make(width, height);
    // A failed picture keeps the asked size and draws as a placeholder there.
    if (bitmap_ && adoptSize) {
        width_ = static_cast<float>(bitmap_->Width());
        height_ = static_cast<float>(bitmap_->Height());
    }
}

void Sprite::Prepare(int pixelWidth, int pixelHeight) const {
    if (!pending_) return;
    if (pixelWidth <= 0 || pixelHeight <= 0 ||
        (static_cast<float>(pixelWidth) >= width_ && static_cast<float>(pixelHeight) >= height_)) {
        Resolve();
        return;
    }
    Resolve(pixelWidth, pixelHeight, false);
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
    return FromBitmap(std::move(name), nullptr);
}

std::shared_ptr<Sprite> Sprites::Load(const std::string& path) {
    return Load(path, 0, 0);
}

std::shared_ptr<Sprite> Sprites::Load(const std::string& path, int width, int height) {
    auto& s = S();
    const bool sized = width > 0 && height > 0;
    std::string_view key = path;
    if (sized) {
        s.sizedKey.assign(path);
        char digits[2 * 12 + 2];
        char* end = std::to_chars(digits, digits + 12, width).ptr;
        *end++ = 'x';
        end = std::to_chars(end, end + 12, height).ptr;
        s.sizedKey.append("@").append(digits, end);
        key = s.sizedKey;
    }
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    const std::string newKey(key);
    // An SVG whose size is known without reading the picture (asked for, or stated in pixels
    // by the file) is rasterised when its pixels are first needed: templates, effects and
    // clip frames cost nothing until they are drawn, and a run that never draws never pays.
    if (!std::filesystem::exists(AssetPaths::In("sprites", path) + ".png")) {
        const std::string svg = AssetPaths::In("sprites", path) + ".svg";
        int w = width, h = height;
        if (std::filesystem::exists(svg) && (sized || ReadSvgSize(svg, w, h))) {
            auto sprite = std::make_shared<Sprite>();
            sprite->path_ = path;
            sprite->width_ = static_cast<float>(w);
            sprite->height_ = static_cast<float>(h);
            sprite->rasterWidth_ = width;
            sprite->rasterHeight_ = height;
            sprite->pending_ = [path, svg](int w, int h) { return Rasterise(path, svg, w, h); };
            s.cache.emplace(newKey, sprite);
            return sprite;
        }
    }
    std::shared_ptr<Bitmap> bitmap;
    std::string error = "no .png or .svg file";
    for (const char* ext : {".png", ".svg"}) {
        std::string file = AssetPaths::In("sprites", path) + ext;
        if (!std::filesystem::exists(file)) continue;
        SDL_Surface* surface = nullptr;
        if (sized && std::string_view(ext) == ".svg") {
            surface = LoadSizedSvg(file, width, height);
        } else {
            surface = IMG_Load(file.c_str());
        }
        if (!surface) {
            error = IMG_GetError();
            continue;
        }
        bitmap = std::make_shared<Bitmap>(surface);
        break;
    }
    if (!bitmap && s.reported.insert(path).second)
        Log::Errorf("[Sprites](Load) missing sprite '{}': {}; drawing a placeholder", path, error);
    auto sprite = Sprite::FromBitmap(path, bitmap);
    s.cache.emplace(newKey, sprite);
    return sprite;
}

void Sprites::Clear() {
    S().cache.clear();
}

void Sprites::SetPlaceholderLabeler(Labeler l) {
    if (l != labeler) S().labels.clear();
    labeler = l;
}

void DrawSprite(Renderer& renderer, const Sprite& sprite, const RectF& dst,
                const DrawOptions& options) {
    if (sprite.Image()) {
        renderer.DrawBitmap(*sprite.Image(), nullptr, dst, options);
        return;
    }
    const float a = options.tint.a;
    renderer.FillRect(dst, Color{0.35f, 0.35f, 0.38f, 0.85f * a});
    renderer.DrawRectOutline(dst, Color{1, 0, 1, a});
    // The label is the sprite's name, shrunk to fit.
    if (!labeler) return;
    auto& label = S().labels[sprite.Path()];
    if (!label) label = labeler(sprite.Path().empty() ? "?" : sprite.Path());
    if (!label || label->Width() <= 0 || label->Height() <= 0) return;
    float scale = std::min({1.0f, dst.w / static_cast<float>(label->Width()),
                            dst.h / static_cast<float>(label->Height())});
    float w = static_cast<float>(label->Width()) * scale,
          h = static_cast<float>(label->Height()) * scale;
    DrawOptions o;
    o.tint = Color{1, 1, 1, a};
    renderer.DrawBitmap(*label, nullptr, {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h},
                        o);
}

}  // namespace ashvale::engine
