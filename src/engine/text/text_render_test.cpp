/*
 * Tests font selection, glyph measuring and drawn pixels against real faces, so DejaVu Sans and
 * the Noto Sans CJK family must be installed. Most checks compare two renders or two measurements
 * with each other, or use a wide threshold, rather than fixed glyph numbers. The font list, the
 * advance table and the placeholder labeler are shared by the whole process, so a test that
 * replaces the list or the labeler puts it back at its end.
 */
#include "engine/text/text_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/text/fonts.h"

namespace ashvale::engine {
namespace {

// Counts the columns with at least one pixel of alpha above 128; the low byte of PixelRGBA is
// alpha. The break makes a column count once however many of its pixels are covered.
int InkColumns(const Bitmap& b) {
    int n = 0;
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y)
            if ((b.PixelRGBA(x, y) & 0xFF) > 128) {
                ++n;
                break;
            }
    return n;
}

TEST(Fonts, EachServedLanguageFindsItsOwnFace) {
    struct Case {
        TextLanguage language;
        const char* family;
    };
    const Case cases[] = {
        {TextLanguage::English, "DejaVu Sans"},
        {TextLanguage::Russian, "DejaVu Sans"},
        {TextLanguage::ChineseSimplified, "Noto Sans CJK SC"},
        {TextLanguage::ChineseTraditional, "Noto Sans CJK TC"},
        {TextLanguage::Japanese, "Noto Sans CJK JP"},
        {TextLanguage::Korean, "Noto Sans CJK KR"},
    };
    for (const auto& c : cases) {
        const FontFace& face = Fonts::Face(c.language, false);
        EXPECT_EQ(face.family, c.family);
        // The family name alone proves little, since it can name a family that is not installed;
        // `exact` tells whether that family was really found.
        EXPECT_TRUE(face.exact) << c.family << " resolved to " << face.file;
        EXPECT_NE(Fonts::Get(c.language, 24, false, false), nullptr);
    }
    // The four CJK faces are different faces of the collection.
    EXPECT_NE(Fonts::Face(TextLanguage::ChineseSimplified, false).index,
              Fonts::Face(TextLanguage::Japanese, false).index);
}

TEST(Fonts, ABadFontListFallsBackToDejaVuAndSaysSo) {
    testing::TempDataDir temp;
    struct Case {
        const char* name;
        const char* json;  // null: no file
        bool loads;
        const char* japaneseFamily;
        bool exact;
    };
    // A list that cannot be read makes Load return false and leaves DejaVu as an exact match. A
    // readable list that names an absent family loads, keeps the requested name and reports exact
    // as false.
    const Case cases[] = {
        {"missing file", nullptr, false, "DejaVu Sans", true},
        {"not JSON", "{ languages: ", false, "DejaVu Sans", true},
        {"family not installed",
         R"({"languages": {"Jp": {"family": "No Such Family 123", "lang": "ja"}}})", true,
         "No Such Family 123", false},
    };
    for (const auto& c : cases) {
        const auto file = temp / (std::string(c.name) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. With null no file is made.
        if (c.json) std::ofstream(file) << c.json;
        EXPECT_EQ(Fonts::Load(file.string()), c.loads) << c.name;
        const FontFace& face = Fonts::Face(TextLanguage::Japanese, false);
        EXPECT_EQ(face.family, c.japaneseFamily) << c.name;
        EXPECT_EQ(face.exact, c.exact) << c.name;
        EXPECT_FALSE(face.file.empty()) << c.name;  // some face still draws
        EXPECT_NE(Fonts::Get(TextLanguage::Japanese, 24, false, false), nullptr) << c.name;
    }
    // Without this, later tests would run with the last list loaded here.
    Fonts::Reset();
}

TEST(Fonts, LanguageCodes) {
    EXPECT_EQ(TextLanguageFromCode("sc"), TextLanguage::ChineseSimplified);
    EXPECT_EQ(TextLanguageFromCode("Kr"), TextLanguage::Korean);
    EXPECT_EQ(TextLanguageFromCode("Es"), std::nullopt);
    // Setting the same language twice must raise the version once. The count of one relies on
    // Japanese not being the current language beforehand.
    int v = Fonts::LanguageVersion();
    Fonts::SetCurrentLanguage(TextLanguage::Japanese);
    Fonts::SetCurrentLanguage(TextLanguage::Japanese);
    EXPECT_EQ(Fonts::LanguageVersion(), v + 1);
}

// Pixels whose coverage differs clearly between two renders of one size.
int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    // Only the area both bitmaps share is compared. The alphas are turned into int first, because
    // subtracting unsigned values would wrap: 10 - 200 has to give -190 for abs to work.
    int n = 0;
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::min(a.Width(), b.Width()); ++x) {
            int da = static_cast<int>(a.PixelRGBA(x, y) & 0xFF);
            int db = static_cast<int>(b.PixelRGBA(x, y) & 0xFF);
            if (std::abs(da - db) > 128) ++n;
        }
    return n;
}

TEST(TextRender, EachCjkLanguageDrawsItsOwnGlyphForms) {
    // The same ideographs take a different form in each of the four CJK languages.
    TextStyle style;
    style.size = 64;
    const char* text = "\xE9\xAA\xA8\xE7\x9B\xB4\xE5\x88\x83";  // bone, straight, blade
    const TextLanguage languages[] = {TextLanguage::ChineseSimplified,
                                      TextLanguage::ChineseTraditional, TextLanguage::Japanese,
                                      TextLanguage::Korean};
    std::vector<std::shared_ptr<Bitmap>> renders;
    for (TextLanguage l : languages) renders.push_back(RenderTextBitmap(text, style, l));
    // Compares each pair once, six for four languages, so two languages that resolve to the same
    // face would show up as equal pictures.
    for (size_t i = 0; i < renders.size(); ++i)
        for (size_t j = i + 1; j < renders.size(); ++j)
            EXPECT_GT(DifferingPixels(*renders[i], *renders[j]), 100)
                << TextLanguageCode(languages[i]) << " vs " << TextLanguageCode(languages[j]);
}

TEST(TextRender, FullWidthPunctuationAndNoBreakSpaceRenderInLatinText) {
    TextStyle style;
    style.size = 32;
    // DejaVu has no full-width comma: the fallback face draws it instead of a box.
    TtfMeasure measure(TextLanguage::English);
    EXPECT_GT(measure.Advance(U'，', style), 20);
    EXPECT_FLOAT_EQ(measure.Advance(U'\u00A0', style), measure.Advance(U' ', style));
    auto withNbsp = RenderTextBitmap("a\u00A0b", style, TextLanguage::English);
    auto withSpace = RenderTextBitmap("a b", style, TextLanguage::English);
    EXPECT_EQ(withNbsp->Width(), withSpace->Width());
    // Equal widths alone would also pass if a box were drawn for the no-break space; the box would
    // add inked columns.
    EXPECT_EQ(InkColumns(*withNbsp), InkColumns(*withSpace));
}

// Each layout makes its own measure: the advances of glyphs seen before, and the fonts already
// open, are found again without allocating (the battle lays out a floating number per hit).
TEST(TextRender, MeasuringSeenGlyphsAgainAllocatesNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    TextStyle regular, bold, small;
    regular.size = 40;
    bold.size = 40;
    bold.bold = true;
    small.size = 28;
    small.italic = true;
    // Mixes digits, ideographs, full-width punctuation, an emoji and a no-break space, so that
    // looking up fallback faces is covered as well as the main one.
    const std::u32string text = U"-12345 +250 \u6f22\u5b57\u3002\U0001F600\u00A0Lv.";
    auto measureAll = [&] {
        // Made inside the lambda, so the second pass uses a new measure and finds the advances
        // only if they outlive the first.
        TtfMeasure measure(TextLanguage::Japanese);
        float sum = 0;
        for (const TextStyle* style : {&regular, &bold, &small}) {
            for (char32_t cp : text) sum += measure.Advance(cp, *style);
            sum += measure.LineHeight(*style) + measure.Ascent(*style);
            // Asks for size 40 with the italic of `small` too, a font the measuring at 28 does not
            // open. The first pass opens it and the second must find it.
            sum += Fonts::Get(TextLanguage::Japanese, 40, style->bold, style->italic) ? 1 : 0;
        }
        return sum;
    };
    // Fills the table and opens the fonts before counting starts. The sum is kept to show that
    // remembered advances equal measured ones.
    const float first = measureAll();
    testing::AllocationCount count;
    const float again = measureAll();
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    EXPECT_FLOAT_EQ(again, first);
}

// The advances are kept across measures; a new font list must not be measured by the old faces.
TEST(TextRender, ANewFontListIsMeasuredWithItsOwnFaces) {
    testing::TempDataDir temp;
    TextStyle style;
    style.size = 40;
    // Also stores the advance under the key for Japanese at size 40. The lookup after Load uses
    // that same key, so it would return this old value if the table were not emptied.
    const float noto = TtfMeasure(TextLanguage::Japanese).Advance(U'W', style);
    const float dejaVu = TtfMeasure(TextLanguage::English).Advance(U'W', style);
    ASSERT_NE(noto, dejaVu) << "the two faces must differ for this test to show anything";
    const auto file = temp / "dejavu-everywhere.json";
    std::ofstream(file) << R"({"languages": {"Jp": {"family": "DejaVu Sans"}}})";
    ASSERT_TRUE(Fonts::Load(file.string()));
    EXPECT_FLOAT_EQ(TtfMeasure(TextLanguage::Japanese).Advance(U'W', style), dejaVu);
    Fonts::Reset();
    // Going back must empty the table a second time, or the DejaVu advance would still be found.
    EXPECT_FLOAT_EQ(TtfMeasure(TextLanguage::Japanese).Advance(U'W', style), noto);
}

TEST(TextRender, WrapsToTheWidthAndColoursSpans) {
    TextStyle style;
    style.size = 30;
    style.color = Color::White();
    auto wrapped = RenderTextBitmap("one two three four five", style, TextLanguage::English, 150);
    auto single = RenderTextBitmap("one", style, TextLanguage::English, 150);
    // The bitmap takes the full box width, even where the lines are narrower.
    EXPECT_EQ(wrapped->Width(), 150);
    // More than twice the height of one line means that the text wrapped to at least three.
    EXPECT_GT(wrapped->Height(), 2 * single->Height());

    // Full blocks cover their cells, so the centre pixel is solid colour and not the soft edge of
    // a glyph. Shifting by 8 drops the alpha and leaves RGB.
    auto red = RenderTextBitmap("<color=#FF0000>███</color>", style, TextLanguage::English);
    std::uint32_t px = red->PixelRGBA(red->Width() / 2, red->Height() / 2);
    EXPECT_EQ(px >> 8, 0xFF0000u);
    // The alpha of an eight-digit colour reaches the pixels.
    auto halfRed = RenderTextBitmap("<color=#FF000080>███</color>", style, TextLanguage::English);
    std::uint32_t half = halfRed->PixelRGBA(halfRed->Width() / 2, halfRed->Height() / 2);
    EXPECT_EQ(half >> 8, 0xFF0000u);
    // 80 in hexadecimal is 128; the 2 either way leaves room for rounding while the glyph is
    // blended.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
}

}  // namespace
}  // namespace ashvale::engine

namespace ashvale::engine {
namespace {

// The renderer's folder cannot draw text: this one installs the label of missing sprites.
TEST(TextRender, InstalledPlaceholderLabelsDrawTheSpritePath) {
    InstallPlaceholderLabels();
    SdlRenderer renderer{200, 100};
    renderer.BeginFrame(Color::Black());
    DrawSprite(renderer, *Sprite::Placeholder("no/such/sprite"), {20, 20, 160, 60});
    renderer.EndFrame();
    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    int light = 0;
    // The scan stays 5 px inside the box drawn at 20, 20 with size 160 by 60, which keeps its
    // edges out of the count. The top byte is red, and above 200 it is brighter than the grey box
    // or the black background.
    for (int y = 25; y < 75; ++y)
        for (int x = 25; x < 175; ++x)
            if ((frame->PixelRGBA(x, y) >> 24) > 200) ++light;
    EXPECT_GT(light, 20) << "the label's glyphs are light pixels inside the grey box";
    // The labeler is shared state; clearing it keeps later tests from drawing labels.
    Sprites::SetPlaceholderLabeler(nullptr);
}

}  // namespace
}  // namespace ashvale::engine
