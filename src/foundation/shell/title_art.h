#pragma once
// The title page's pictures, as sprite paths for Sprites::Load (tools/art/sets/title.py draws
// them): a full-canvas background, calm in its lower half where the buttons stand, and one
// logo per language that has its own. Russian shows the English logo.
namespace ashvale {

struct TitleArt {
    static constexpr const char* kBackground = "UI/Title/Background";
    static constexpr const char* kLogoSc = "UI/Title/Logo_Sc";
    static constexpr const char* kLogoTc = "UI/Title/Logo_Tc";
    static constexpr const char* kLogoJp = "UI/Title/Logo_Jp";
    static constexpr const char* kLogoEn = "UI/Title/Logo_En";
    static constexpr const char* kLogoKr = "UI/Title/Logo_Kr";
    // Background 1080 x 1920 (the canvas); logos 960 x 540 with a transparent edge.
    static constexpr int kBackgroundWidth = 1080, kBackgroundHeight = 1920;
    static constexpr int kLogoWidth = 960, kLogoHeight = 540;
};

}  // namespace ashvale
