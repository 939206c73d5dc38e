// Contact sheets of the battle art, to look at:
//   art_contact_sheet [--assets DIR] [--out PREFIX]
// writes PREFIX-creatures.png (every rig in each clip's key poses: start, the hit or middle,
// late), PREFIX-stages.png (every stage background with its ground line) and
// PREFIX-pictures.png (bullets, marks, effects, the map) and PREFIX-lineup.png (each area's
// background with the hero and the area's monsters standing on its ground line in their idle
// pose, at battle size, each also alone as PREFIX-lineup-AREA.png; the monsters are the Stage table's, or those of
// `--lineup Area=Key,Key,...`, which may be given for several areas). Built on demand:
//   cmake --build build --target art_contact_sheet
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_render.h"
#include "source_dir.h"

using namespace ashvale::engine;
namespace fs = std::filesystem;

namespace {

// Returns an opaque sheet, whatever bg.a says. The caller owns the surface and frees it.
SDL_Surface* NewSheet(int w, int h, SDL_Color bg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, bg.r, bg.g, bg.b, 255));
    return s;
}

// Scales the whole bitmap into dst, blending by alpha so the sheet shows through clear parts. dst
// is a copy, since SDL writes the clipped rectangle back into it.
void Blit(const Bitmap& b, SDL_Surface* sheet, SDL_Rect dst) {
    SDL_SetSurfaceBlendMode(b.Surface(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(b.Surface(), nullptr, sheet, &dst);
}

// Draws text with its top left corner at x, y. Text that yields no bitmap draws nothing.
void Label(SDL_Surface* sheet, const std::string& text, int x, int y,
           Color color = Color::White()) {
    TextStyle style;
    style.size = 22;
    style.color = color;
    auto bmp =
        RenderTextBitmap(text, style, TextLanguage::English, 0, HorizontalAlign::Left, false);
    if (bmp) Blit(*bmp, sheet, {x, y, bmp->Width(), bmp->Height()});
}

// Lists the files below dir as asset names, relative, with forward slashes and no extension:
// dir/a/b.svg gives "a/b". A folder that does not exist gives an empty list. The sort is needed
// because directory iteration has no fixed order.
std::vector<std::string> Files(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> out;
    if (!fs::exists(dir)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext)
            out.push_back(fs::relative(e.path(), dir).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The key times of a clip: its start, its hit (or middle) and late in it.
std::vector<float> KeyTimes(const AnimationClip& c) {
    // The last "Hit" event wins over the middle. A clip of length 1 without one gives 0.12, 0.5
    // and 0.8; a hit at 0.9 would put the second time after the third.
    float mid = c.length * 0.5f;
    for (const auto& e : c.events)
        if (e.stringParameter == "Hit") mid = e.time;
    return {c.length * 0.12f, mid, c.length * 0.8f};
}

// Works in two passes: the first loads the rigs and finds the sheet's size, the second draws one
// row per rig. Row height is shared, while cell width is each rig's own.
void Creatures(const std::string& out) {
    auto rigs = Files(AssetPaths::In("art", "rigs"), ".json");
    const int minCell = 420, labelH = 30;
    std::vector<std::shared_ptr<const Rig>> loaded;
    int maxCell = minCell, sheetW = 0;
    // Cells of a row are wide enough for the rig's widest pose: a weapon held out, or the
    // body lying on the ground after its fall (about its height, to the left of its place).
    auto cellWidth = [&](const Rig& rig) {
        // For example, a rig of size 1 x 2 at 200 pixels per unit takes the larger of 1.9 and 4.2
        // units, about 840 pixels.
        float px = rig.pixelsPerUnit;
        return std::max(minCell,
                        static_cast<int>(std::max(rig.size.x * 1.9f, rig.size.y * 2.1f) * px));
    };
    for (auto& path : rigs) {
        loaded.push_back(Rigs::Load(path));
        const Rig& rig = *loaded.back();
        maxCell = std::max(maxCell, static_cast<int>(rig.size.y * rig.pixelsPerUnit * 1.25f));
        // The first 160 pixels hold the rig's name, then come three poses per clip: four clips in
        // 420 wide cells need 160 + 12 * 420 = 5200.
        sheetW = std::max(sheetW, 160 + static_cast<int>(rig.clips.size()) * 3 * cellWidth(rig));
    }
    const int rowH = maxCell + labelH;
    SDL_Surface* sheet =
        NewSheet(sheetW, static_cast<int>(loaded.size()) * rowH, {46, 52, 70, 255});
    for (std::size_t r = 0; r < loaded.size(); ++r) {
        const Rig& rig = *loaded[r];
        const int cell = cellWidth(rig);
        Label(sheet, rig.name, 8, static_cast<int>(r) * rowH + rowH / 2);
        // Made anew for each rig, because the frame must be as wide as this rig's cells.
        SdlRenderer renderer(cell, maxCell);
        auto* camGo = GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<Camera>();
        // Half the frame's height in world units, so one unit covers pixelsPerUnit pixels and the
        // rig is drawn at its own scale.
        cam->orthographicSize = static_cast<float>(maxCell) / 2 / rig.pixelsPerUnit;
        cam->backgroundColor = Color{0.78f, 0.88f, 0.80f, 1};
        auto* root = GameObject::Create(rig.name);
        // Feet a little above the cell's bottom.
        float feet = -cam->orthographicSize + 24 / rig.pixelsPerUnit;
        // The root sits at the middle of the rig's height, so half the height is added to bring
        // the feet to the line.
        root->transform()->SetLocalPosition({0, feet + rig.size.y / 2, 0});
        Animator* animator = Rigs::Build(rig, root);
        int col = 0;
        for (const auto& clip : rig.clips) {
            for (float t : KeyTimes(*clip)) {
                // Sets the pose at t directly, without playing up to it. The tint is applied after
                // the sample and before the draw, so the frame shows both.
                animator->Sample(*clip, t);
                root->GetComponent<RigTint>()->Apply();
                renderer.BeginFrame(cam->backgroundColor);
                DrawWorld(renderer);
                renderer.EndFrame();
                auto frame = renderer.ReadPixels();
                // Must place cells by the same 160 and cell width that sized the sheet. The frame
                // is squeezed by 4 pixels to leave a gap between poses.
                int x = 160 + col * cell, y = static_cast<int>(r) * rowH + labelH;
                Blit(*frame, sheet, {x, y, cell - 4, maxCell});
                char text[64];
                // A long clip name is cut to fit the 64 characters, and then the time at its end
                // is lost.
                std::snprintf(text, sizeof text, "%s %.2f", clip->name.c_str(), t);
                Label(sheet, text, x + 4, y - labelH + 4);
                ++col;
            }
        }
        // DrawWorld takes no list of objects, so this rig and camera must be gone before the next
        // row is drawn.
        DestroyImmediate(root);
        DestroyImmediate(camGo);
    }
    IMG_SavePNG(sheet, (out + "-creatures.png").c_str());
    SDL_FreeSurface(sheet);
}

// Writes one picture sheet: each cell is a 30 pixel label strip above a cellH high area, with the
// sprite centred in it.
void Grid(const std::string& file, const std::vector<std::string>& sprites, int cellW, int cellH,
          int columns, bool groundLine) {
    // Rounds up, so 9 sprites in 4 columns make (9 + 3) / 4 = 3 rows. An empty list gives 0, which
    // is raised to 1 below to keep the sheet's height above zero.
    int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    SDL_Surface* sheet =
        NewSheet(columns * cellW, std::max(1, rows) * (cellH + 30), {46, 52, 70, 255});
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto sprite = Sprites::Load(sprites[i]);
        int x = static_cast<int>(i % columns) * cellW,
            y = static_cast<int>(i / columns) * (cellH + 30);
        // A plain plate behind the sprite, so its clear parts and edges can be told from the
        // sheet.
        SDL_Rect check{x + 2, y + 30, cellW - 4, cellH - 4};
        SDL_FillRect(sheet, &check, SDL_MapRGBA(sheet->format, 120, 160, 130, 255));
        Label(sheet,
              sprites[i] + "  " + std::to_string(static_cast<int>(sprite->Width())) + "x" +
                  std::to_string(static_cast<int>(sprite->Height())),
              x + 4, y + 4);
        // A sprite without an image keeps its label and empty plate, which shows the gap in the
        // sheet.
        if (!sprite->Image()) continue;
        // Shrinks to fit with a 4 pixel margin and does not enlarge, because of the 1.0. In a 400
        // x 400 cell a 784 x 392 sprite gets 0.5 and is drawn 392 x 196.
        float scale =
            std::min({1.0f, (cellW - 8) / sprite->Width(), (cellH - 8) / sprite->Height()});
        int w = static_cast<int>(sprite->Width() * scale),
            h = static_cast<int>(sprite->Height() * scale);
        SDL_Rect dst{x + (cellW - w) / 2, y + 30 + (cellH - h) / 2, w, h};
        Blit(*sprite->Image(), sheet, dst);
        if (groundLine) {  // where the stage host puts the ground edge
            // The fraction is taken of the drawn height, from the sprite's own top. Lineup stands
            // its figures at nearly the same fraction (0.7454), so change the two together.
            SDL_Rect line{dst.x, dst.y + static_cast<int>(h * 0.745f), w, 2};
            SDL_FillRect(sheet, &line, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
    }
    IMG_SavePNG(sheet, file.c_str());
    SDL_FreeSurface(sheet);
}

// The monster keys each area's stages name (groups and boss), in order of first mention.
std::map<std::string, std::vector<std::string>> StageMonsters(const std::string& assets) {
    std::map<std::string, std::vector<std::string>> out;
    // If the table cannot be opened the loop does not run and the map stays empty; the line-ups
    // then show the hero alone, unless given by flag.
    std::ifstream in(assets + "/config/Stage.tsv");
    std::string line;
    std::vector<std::string> header;
    // Empty cells in the middle are kept, but one after the last separator is dropped: "a,,b"
    // gives three parts and "a," gives one. A row can therefore be shorter than the header, hence
    // both bounds in the loop below.
    auto split = [](const std::string& s, char sep) {
        std::vector<std::string> v;
        std::stringstream ss(s);
        for (std::string x; std::getline(ss, x, sep);) v.push_back(x);
        return v;
    };
    while (std::getline(in, line)) {
        auto cells = split(line, '\t');
        // The first line that is not blank becomes the header.
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.empty()) continue;
        // The area is the first cell up to its first underscore, so "Forest_3" counts for
        // "Forest". Without an underscore the whole cell is the area.
        auto& keys = out[cells[0].substr(0, cells[0].find('_'))];
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) {
            const auto& h = header[i];
            // The rfind from 0 tests for a prefix: "monsterGroup1" passes, while
            // "monsterGroup1Probability" is turned away by the second test.
            bool group = h == "bossGroup" ||
                         (h.rfind("monsterGroup", 0) == 0 && h.find("Probability") == std::string::npos);
            if (!group) continue;
            auto parts = split(cells[i], ',');
            // A cell is a flat run of triples whose first part is the key, so "A,2,1,B,1,1" gives
            // A and B. Keys the area already has are skipped, which keeps the order of first
            // mention.
            for (std::size_t j = 0; j < parts.size(); j += 3)
                if (!parts[j].empty() && std::find(keys.begin(), keys.end(), parts[j]) == keys.end())
                    keys.push_back(parts[j]);
        }
    }
    return out;
}

// Draws each area at full size, saves that frame, then adds it at half size to the joint sheet.
// The map is a copy because looking up an area without monsters inserts an empty list.
void Lineup(const std::string& out, std::map<std::string, std::vector<std::string>> monsters) {
    auto areas = Files(AssetPaths::In("sprites", "Stages"), ".svg");
    const int size = 1080, cellOut = 540, columns = 4, labelH = 30;
    // The 1080 pixel frame spans 1.9 world units. ground is the ground line's place as a fraction
    // of the height, from the top.
    const float ppu = 1080 / 1.9f, ground = 0.7454f;
    const int rows = static_cast<int>((areas.size() + columns - 1) / columns);
    SDL_Surface* sheet = NewSheet(columns * cellOut, rows * (cellOut + labelH), {46, 52, 70, 255});
    SdlRenderer renderer(size, size);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string& area = areas[i];
        auto* camGo = GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographicSize = size / 2.0f / ppu;
        auto* bg = GameObject::Create("Background");
        auto* bgr = bg->AddComponent<SpriteRenderer>();
        bgr->sprite = Sprites::Load("Stages/" + area);
        // At this scale a background 1080 pixels high fills the camera's view exactly.
        bgr->sprite->pixelsPerUnit = ppu;
        bgr->sortingLayerName = "Background";
        // Turns pixels down from the top into units up from the middle: (540 - 805) / 568.4 is
        // about -0.47.
        const float feet = (size / 2.0f - size * ground) / ppu;
        // The hero stays at index 0; the label below relies on that when it starts from 1.
        std::vector<std::string> keys = {"Hero"};
        for (auto& k : monsters[area]) keys.push_back(k);
        std::vector<GameObject*> roots;
        std::vector<std::shared_ptr<const Rig>> rigs;
        float widths = 0;
        for (auto& k : keys) {
            rigs.push_back(Rigs::Load(k));
            widths += rigs.back()->size.x;
        }
        // Side by side across the stage with equal gaps (overlapping when they do not fit), the
        // hero on the left.
        const float span = (size - 40) / ppu;
        // The span is about 1.83 units, 20 pixels short of each side. Four figures 1.2 wide in
        // total get gaps of 0.21; at 2.1 in total the gap is -0.09 and they overlap. A lone hero
        // needs no gap, and the test avoids dividing by zero.
        const float gap = keys.size() > 1 ? (span - widths) / static_cast<float>(keys.size() - 1) : 0;
        float x = -span / 2;
        for (std::size_t k = 0; k < rigs.size(); ++k) {
            const Rig& rig = *rigs[k];
            auto* root = GameObject::Create(rig.name);
            // x is the figure's left edge, while the root sits at its middle, hence the half
            // sizes.
            root->transform()->SetLocalPosition({x + rig.size.x / 2, feet + rig.size.y / 2, 0});
            x += rig.size.x + gap;
            Animator* animator = Rigs::Build(rig, root);
            // Takes the rig's first clip as the standing pose, so a rig shown here needs at least
            // one clip, with that pose first.
            animator->Sample(*rig.clips.front(), 0);
            root->GetComponent<RigTint>()->Apply();
            roots.push_back(root);
        }
        renderer.BeginFrame(Color::Black());
        DrawWorld(renderer);
        renderer.EndFrame();
        auto frame = renderer.ReadPixels();
        IMG_SavePNG(frame->Surface(), (out + "-lineup-" + area + ".png").c_str());
        int cx = static_cast<int>(i % columns) * cellOut,
            cy = static_cast<int>(i / columns) * (cellOut + labelH);
        Blit(*frame, sheet, {cx, cy + labelH, cellOut - 4, cellOut - 4});
        std::string label = area + ":";
        for (std::size_t k = 1; k < keys.size(); ++k) label += " " + keys[k];
        Label(sheet, label, cx + 4, cy + 4);
        // Clears the world before the next area, or these figures and this background would be
        // drawn into its frame too.
        for (auto* r : roots) DestroyImmediate(r);
        DestroyImmediate(bg);
        DestroyImmediate(camGo);
    }
    IMG_SavePNG(sheet, (out + "-lineup.png").c_str());
    SDL_FreeSurface(sheet);
}

}  // namespace

// Reads the flags, sets up SDL and the asset root, then writes the sheets one after another.
// Returns 1 if a step throws; sheets saved before that remain.
int main(int argc, char** argv) {
    std::string assets = std::string(ASHVALE_SOURCE_DIR) + "/assets", out = "contact";
    std::map<std::string, std::vector<std::string>> lineup;
    // Flags are read in pairs with their values. A last flag without a value is ignored, and an
    // unknown one is skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--assets")
            assets = argv[i + 1];
        else if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--lineup") {
            std::string v = argv[i + 1];
            auto eq = v.find('=');
            // Naming an area twice adds to its list. "Area" or "Area=" leaves the list empty,
            // which later shows the hero alone.
            auto& keys = lineup[v.substr(0, eq)];
            std::stringstream ss(eq == std::string::npos ? "" : v.substr(eq + 1));
            for (std::string k; std::getline(ss, k, ',');) keys.push_back(k);
        }
    }
    // Has to come before SDL_Init, which picks the video driver. The offscreen driver opens no
    // window, so the tool runs without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    // Files and the loaders find assets through this root, so it is set before the first sheet.
    AssetPaths::SetRoot(assets);
    try {
        Creatures(out);
        auto sprites = Files(AssetPaths::In("sprites", "Stages"), ".svg");
        // Files returns names relative to the Stages folder, while Sprites::Load is given them
        // with the folder in front.
        for (auto& s : sprites) s = "Stages/" + s;
        Grid(out + "-stages.png", sprites, 400, 400, 4, true);
        std::vector<std::string> pictures;
        for (const char* folder : {"Battle", "Bullets", "Effects", "Map"})
            for (auto& s : Files(AssetPaths::In("sprites", folder), ".svg"))
                pictures.push_back(std::string(folder) + "/" + s);
        Grid(out + "-pictures.png", pictures, 330, 200, 6, false);
        auto monsters = StageMonsters(assets);
        // A list from the command line replaces the table's whole list for that area; the others
        // keep theirs. An area with no stage background is not drawn.
        for (auto& [area, keys] : lineup) monsters[area] = keys;
        Lineup(out, monsters);
    } catch (const std::exception& e) {
        std::cerr << "art_contact_sheet: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "-creatures.png, -stages.png, -pictures.png, -lineup.png\n";
    return 0;
}
