// Contact sheets of the battle art, to look at:
//   art_contact_sheet [--assets DIR] [--out PREFIX]
// writes PREFIX-creatures.png (every rig in each clip's key poses: start, the hit or middle,
// late), PREFIX-stages.png (every stage background with its ground line) and
// PREFIX-pictures.png (bullets, marks, effects, the map). Built on demand:
//   cmake --build build --target art_contact_sheet
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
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

SDL_Surface* NewSheet(int w, int h, SDL_Color bg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, bg.r, bg.g, bg.b, 255));
    return s;
}

void Blit(const Bitmap& b, SDL_Surface* sheet, SDL_Rect dst) {
    SDL_SetSurfaceBlendMode(b.Surface(), SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(b.Surface(), nullptr, sheet, &dst);
}

void Label(SDL_Surface* sheet, const std::string& text, int x, int y,
           Color color = Color::White()) {
    TextStyle style;
    style.size = 22;
    style.color = color;
    auto bmp =
        RenderTextBitmap(text, style, TextLanguage::English, 0, HorizontalAlign::Left, false);
    if (bmp) Blit(*bmp, sheet, {x, y, bmp->Width(), bmp->Height()});
}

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
    float mid = c.length * 0.5f;
    for (const auto& e : c.events)
        if (e.stringParameter == "Hit") mid = e.time;
    return {c.length * 0.12f, mid, c.length * 0.8f};
}

void Creatures(const std::string& out) {
    auto rigs = Files(AssetPaths::In("art", "rigs"), ".json");
    const int minCell = 420, labelH = 30;
    std::vector<std::shared_ptr<const Rig>> loaded;
    int maxCell = minCell, sheetW = 0;
    // Cells of a row are wide enough for the rig's widest pose: a weapon held out, or the
    // body lying on the ground after its fall (about its height, to the left of its place).
    auto cellWidth = [&](const Rig& rig) {
        float px = rig.pixelsPerUnit;
        return std::max(minCell,
                        static_cast<int>(std::max(rig.size.x * 1.9f, rig.size.y * 2.1f) * px));
    };
    for (auto& path : rigs) {
        loaded.push_back(Rigs::Load(path));
        const Rig& rig = *loaded.back();
        maxCell = std::max(maxCell, static_cast<int>(rig.size.y * rig.pixelsPerUnit * 1.25f));
        sheetW = std::max(sheetW, 160 + static_cast<int>(rig.clips.size()) * 3 * cellWidth(rig));
    }
    const int rowH = maxCell + labelH;
    SDL_Surface* sheet =
        NewSheet(sheetW, static_cast<int>(loaded.size()) * rowH, {46, 52, 70, 255});
    for (std::size_t r = 0; r < loaded.size(); ++r) {
        const Rig& rig = *loaded[r];
        const int cell = cellWidth(rig);
        Label(sheet, rig.name, 8, static_cast<int>(r) * rowH + rowH / 2);
        SdlRenderer renderer(cell, maxCell);
        auto* camGo = GameObject::Create("Camera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographicSize = static_cast<float>(maxCell) / 2 / rig.pixelsPerUnit;
        cam->backgroundColor = Color{0.78f, 0.88f, 0.80f, 1};
        auto* root = GameObject::Create(rig.name);
        // Feet a little above the cell's bottom.
        float feet = -cam->orthographicSize + 24 / rig.pixelsPerUnit;
        root->transform()->SetLocalPosition({0, feet + rig.size.y / 2, 0});
        Animator* animator = Rigs::Build(rig, root);
        int col = 0;
        for (const auto& clip : rig.clips) {
            for (float t : KeyTimes(*clip)) {
                animator->Sample(*clip, t);
                root->GetComponent<RigTint>()->Apply();
                renderer.BeginFrame(cam->backgroundColor);
                DrawWorld(renderer);
                renderer.EndFrame();
                auto frame = renderer.ReadPixels();
                int x = 160 + col * cell, y = static_cast<int>(r) * rowH + labelH;
                Blit(*frame, sheet, {x, y, cell - 4, maxCell});
                char text[64];
                std::snprintf(text, sizeof text, "%s %.2f", clip->name.c_str(), t);
                Label(sheet, text, x + 4, y - labelH + 4);
                ++col;
            }
        }
        DestroyImmediate(root);
        DestroyImmediate(camGo);
    }
    IMG_SavePNG(sheet, (out + "-creatures.png").c_str());
    SDL_FreeSurface(sheet);
}

void Grid(const std::string& file, const std::vector<std::string>& sprites, int cellW, int cellH,
          int columns, bool groundLine) {
    int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    SDL_Surface* sheet =
        NewSheet(columns * cellW, std::max(1, rows) * (cellH + 30), {46, 52, 70, 255});
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto sprite = Sprites::Load(sprites[i]);
        int x = static_cast<int>(i % columns) * cellW,
            y = static_cast<int>(i / columns) * (cellH + 30);
        SDL_Rect check{x + 2, y + 30, cellW - 4, cellH - 4};
        SDL_FillRect(sheet, &check, SDL_MapRGBA(sheet->format, 120, 160, 130, 255));
        Label(sheet,
              sprites[i] + "  " + std::to_string(static_cast<int>(sprite->Width())) + "x" +
                  std::to_string(static_cast<int>(sprite->Height())),
              x + 4, y + 4);
        if (!sprite->Image()) continue;
        float scale =
            std::min({1.0f, (cellW - 8) / sprite->Width(), (cellH - 8) / sprite->Height()});
        int w = static_cast<int>(sprite->Width() * scale),
            h = static_cast<int>(sprite->Height() * scale);
        SDL_Rect dst{x + (cellW - w) / 2, y + 30 + (cellH - h) / 2, w, h};
        Blit(*sprite->Image(), sheet, dst);
        if (groundLine) {  // where the stage host puts the ground edge
            SDL_Rect line{dst.x, dst.y + static_cast<int>(h * 0.745f), w, 2};
            SDL_FillRect(sheet, &line, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
    }
    IMG_SavePNG(sheet, file.c_str());
    SDL_FreeSurface(sheet);
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = std::string(ASHVALE_SOURCE_DIR) + "/assets", out = "contact";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--assets")
            assets = argv[i + 1];
        else if (flag == "--out")
            out = argv[i + 1];
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    AssetPaths::SetRoot(assets);
    try {
        Creatures(out);
        auto sprites = Files(AssetPaths::In("sprites", "Stages"), ".svg");
        for (auto& s : sprites) s = "Stages/" + s;
        Grid(out + "-stages.png", sprites, 400, 400, 4, true);
        std::vector<std::string> pictures;
        for (const char* folder : {"Battle", "Bullets", "Effects", "Map"})
            for (auto& s : Files(AssetPaths::In("sprites", folder), ".svg"))
                pictures.push_back(std::string(folder) + "/" + s);
        Grid(out + "-pictures.png", pictures, 330, 200, 6, false);
    } catch (const std::exception& e) {
        std::cerr << "art_contact_sheet: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "-creatures.png, -stages.png, -pictures.png\n";
    return 0;
}
