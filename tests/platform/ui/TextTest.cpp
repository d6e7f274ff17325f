// Text: the shipped CJK font, fonts found through fontconfig (with the fallbacks), fonts from bytes,
// line breaking and alignment in the rect, and glyph pixels drawn on an offscreen screen target.
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UIRendering.h"
#include "platform/ui/VertexHelper.h"
#include "tests/platform/ui/UITestScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/graphics/OffscreenContext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fig::test {
namespace {

// Shared by MakeText and the metric lookups, so that expected widths and line heights are taken at
// the size the text is laid out in.
constexpr int kFontSize = 20;

// The box around all vertices of a freshly built mesh, so it reflects whatever was set on the text
// just before the call. Text without vertices gives a default Rect.
Rect Bounds(const Text& text) {
    VertexHelper vh;
    text.PopulateMesh(vh);
    // Without this return the starting limits would reach MinMaxRect and make an inverted box from
    // 1e9 to -1e9.
    if (vh.VertexCount() == 0) return {};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vector3& p : vh.Positions()) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

// Glyph quads reaching above `y`.
int GlyphsAbove(const Text& text, float y) {
    VertexHelper vh;
    text.PopulateMesh(vh);
    int count = 0;
    // Vertices come four to a quad, and the second of each is read as a top corner: quad 2 is
    // judged by vertex 2 * 4 + 1 = 9.
    for (int quad = 0; quad < vh.QuadCount(); ++quad)
        count += vh.Positions()[size_t(quad * 4 + 1)].y > y ? 1 : 0;
    return count;
}

// Base of the layout tests and the pixel tests, so both build their text the same way on the
// engine that UITest resets.
class TextFixture : public UITest {
protected:
    // A DejaVu Sans text over `area` of the parent's rect (anchored and pivoted at the lower left).
    static Text* MakeText(Transform* parent, const Rect& area, const std::string& content) {
        RectTransform* rect = MakeRect("Text", parent);
        // With both anchors on one point the size delta is the size itself, and with a zero pivot
        // the position is the lower left corner: {4, 8, 120, 40} spans x 4 to 124 and y 8 to 48.
        rect->SetAnchorMin(Vector2::Zero);
        rect->SetAnchorMax(Vector2::Zero);
        rect->SetPivot(Vector2::Zero);
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Position());
        Text* text = rect->GetSceneObject()->AddComponent<Text>();
        // Tests that need CJK glyphs or a fallback font replace this one afterwards through
        // SetFont.
        text->SetFont(Font::Find("DejaVu Sans"));
        text->SetFontSize(kFontSize);
        text->SetText(content);
        return text;
    }
};

class TextTest : public TextFixture {};

TEST_F(TextTest, TheDefaultFamilyIsShippedAndOthersResolveThroughFontconfig) {
    Font* cjk = Font::Default();
    EXPECT_TRUE(cjk->IsShipped());
    EXPECT_FALSE(cjk->IsFallback());
    EXPECT_EQ(cjk->Source(), "fonts/wqy-microhei.ttc");
    EXPECT_GT(cjk->Atlas(kFontSize).GetGlyph(U'姿').width, 0);

    Font* latin = Font::Find("DejaVu Sans");
    EXPECT_FALSE(latin->IsShipped());
    EXPECT_FALSE(latin->IsFallback());
    EXPECT_NE(latin->Source().find("DejaVu"), std::string::npos) << latin->Source();
    // A repeated lookup must return the same object, not a second copy of the family.
    EXPECT_EQ(Font::Find("DejaVu Sans"), latin);
}

// Each case must return null and fill the error with both the source and the reason. They are
// matched as substrings, so the rest of the wording may change.
TEST_F(TextTest, FontBytesFreeTypeCannotReadAreRefusedNamingTheirSource) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int faceIndex;
        const char* reason;
    };
    // The last case pairs a negative index with bytes too short to be a font, and expects the
    // complaint about the index: that check has to win over the one on the bytes.
    const Case cases[] = {
        {"no bytes", {}, 0, "not a font FreeType can read"},
        {"not a font", {'h', 'e', 'l', 'l', 'o'}, 0, "not a font FreeType can read"},
        {"truncated TrueType header", {0, 1, 0, 0, 0, 9, 0, 0}, 0, "not a font FreeType can read"},
        {"negative face index", {0, 1, 0, 0}, -1, "face index -1 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new string for each case, so a message left by the previous one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_EQ(Font::FromBytes("Broken", c.bytes, "fonts/broken.ttf", c.faceIndex, error), nullptr);
        EXPECT_NE(error.find("fonts/broken.ttf"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(TextTest, AtlasGrowsKeepingItsGlyphs) {
    // No other test here uses size 31, so none of them can have filled this atlas beforehand.
    FontAtlas& atlas = Font::Default()->Atlas(31);
    // Held by value: the later checks need the glyph's place as it was before the atlas grew.
    const Glyph first = atlas.GetGlyph(U'姿');
    ASSERT_GT(first.width, 0);
    // Asks the atlas for its texture on every pixel read, so the second call sees the grown
    // texture at the glyph's old place.
    auto bitmap = [&] {
        std::vector<float> alpha;
        for (int y = first.y; y < first.y + first.height; ++y)
            for (int x = first.x; x < first.x + first.width; ++x)
                alpha.push_back(atlas.Texture()->GetPixel(x, y).a);
        return alpha;
    };
    const std::vector<float> before = bitmap();
    const uint32_t generation = atlas.Generation();
    // Requests 400 consecutive ideographs, U+4E00 to U+4F8F, to use up the room. 姿 (U+59FF) is not
    // among them.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c)
        atlas.GetGlyph(c);
    // A higher generation shows that the atlas did grow; otherwise the comparison of the bitmaps
    // would prove little.
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_EQ(bitmap(), before);
    // UVs are fractions of the texture size and so change when it grows, while the pixel place
    // must not: x = 64 is 0.25 of a width of 256 but 0.125 of 512.
    const Rect uv = atlas.UV(atlas.GetGlyph(U'姿'));
    EXPECT_NEAR(uv.x * float(atlas.Texture()->Width()), float(first.x), 1e-3f);
    EXPECT_NEAR(uv.height * float(atlas.Texture()->Height()), float(first.height), 1e-3f);
}

// An unknown family must still give a usable font. It keeps the requested name, is marked as a
// fallback, and the single error names both the family and its replacement.
TEST_F(TextTest, MissingFontLogsAnErrorAndFallsBack) {
    struct Case {
        const char* family;
        bool systemFonts;
        const char* fallback;
        bool shipped;
    };
    // The names differ so that the second lookup cannot be answered with the font found for the
    // first.
    const Case cases[] = {
        {"No Such Family Qzx", true, "sans-serif", false},
        {"No Such Family Without Fontconfig Qzx", false, "WenQuanYi Micro Hei", true},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Font::SetSystemFonts(c.systemFonts);
        // Created in each round, right before the lookup, so the count of one error belongs to
        // this case alone.
        LogCapture log;
        Font* font = Font::Find(c.family);
        // Switched back before the first ASSERT, which would leave the test on failure and keep
        // system fonts off for the tests after it.
        Font::SetSystemFonts(true);
        const std::vector<std::string> errors = log.Of(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.family), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fallback), std::string::npos) << errors[0];
        EXPECT_TRUE(font->IsFallback());
        EXPECT_EQ(font->IsShipped(), c.shipped);
        EXPECT_EQ(font->Family(), c.family);
        EXPECT_GT(font->Atlas(kFontSize).GetGlyph(U'A').width, 0);

        Text* text = MakeText(canvas->GetTransform(), {0, 0, 200, 50}, "Hello");
        text->SetFont(font);
        EXPECT_EQ(text->LineCount(), 1);
        EXPECT_GT(Bounds(*text).width, 0.0f);
    }
}

// The rect is sized in the font's own advances and line heights, so the cases hold without fixed
// pixel numbers.
TEST_F(TextTest, LinesBreakToFitTheRect) {
    struct Case {
        const char* name;
        std::string content;
        float widthInChars;  // rect width, in advances of the text's first character
        float heightInLines; // rect height, in line heights
        HorizontalWrapMode horizontal;
        VerticalWrapMode vertical;
        int lines;
        int firstLineGlyphs;
    };
    // Glyph counts leave out spaces: "aaaa bbbb" on one line gives 8. Eight letters in 3.5
    // advances break as 3, 3 and 2. In "aaaa bb姿势" the break falls before 姿, so bb stays and the
    // first line has 4 + 2 = 6. A height of 1.5 lines has room for one whole line, which is all
    // that Truncate keeps.
    const std::vector<Case> cases = {
        {"fits", "aaaa bbbb", 20, 5, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 1, 8},
        {"wraps at the space", "aaaa bbbb", 6, 5, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 2, 4},
        {"overflow keeps one line", "aaaa bbbb", 6, 5, HorizontalWrapMode::Overflow,
         VerticalWrapMode::Truncate, 1, 8},
        {"long word breaks anywhere", "aaaaaaaa", 3.5f, 5, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 3, 3},
        {"breaks between CJK", "姿势姿势姿势", 2.5f, 5, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate,
         3, 2},
        {"Latin after CJK starts a line", "姿势aaaa", 4, 5, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 2, 2},
        {"CJK after Latin fills the line", "aaaa bb姿势", 7.5f, 5, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 2, 6},
        {"newlines", "a\nb\nc", 20, 5, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 3, 1},
        {"truncated to the height", "a\nb\nc", 20, 1.5f, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate,
         1, 1},
        {"vertical overflow", "a\nb\nc", 20, 1.5f, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 3,
         1},
        {"empty", "", 20, 5, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 0, 0},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 10 by 10 rect only lasts until the font's metrics are known; SetSizeDelta below
        // gives the real size.
        Text* text = MakeText(canvas->GetTransform(), {0, 0, 10, 10}, c.content);
        text->SetFont(Font::Default());
        FontAtlas& atlas = Font::Default()->Atlas(kFontSize);
        // Looking at one byte is enough because each non-empty case starts with 'a' or 姿. The
        // empty text has no first character, so it gets an arbitrary width.
        const float advance =
            c.content.empty() ? 10.0f : atlas.GetGlyph(c.content[0] == 'a' ? U'a' : U'姿').advance;
        const float lineHeight = Font::Default()->Metrics(kFontSize).lineHeight;
        text->GetRectTransform()->SetSizeDelta({advance * c.widthInChars, lineHeight * c.heightInLines});
        text->SetHorizontalOverflow(c.horizontal);
        text->SetVerticalOverflow(c.vertical);
        EXPECT_EQ(text->LineCount(), c.lines);
        // The first line takes up the topmost line height of the rect, so only its glyphs reach
        // above this level: in "wraps at the space" aaaa counts and bbbb does not.
        EXPECT_EQ(GlyphsAbove(*text, text->GetRectTransform()->GetRect().YMax() - lineHeight),
                  c.firstLineGlyphs);
        // Overflowing lines may pass the right edge, and empty text has no bounds to compare.
        // Wrapped lines get one pixel of slack.
        if (c.horizontal == HorizontalWrapMode::Wrap && c.lines > 0) {
            EXPECT_LE(Bounds(*text).XMax(), text->GetRectTransform()->GetRect().XMax() + 1.0f);
        }
    }
}

// The upper left placement is checked against the rect, and the others as offsets from it, so the
// gaps between the glyphs' ink and their line box cancel out.
TEST_F(TextTest, AlignmentPlacesTheLineInTheRect) {
    Canvas* canvas = MakeCanvas();
    const Rect area(0, 0, 300, 120);
    Text* text = MakeText(canvas->GetTransform(), area, "Ab");
    const float width = text->PreferredWidth();
    const float lineHeight = Font::Find("DejaVu Sans")->Metrics(kFontSize).lineHeight;
    text->SetAlignment(TextAnchor::UpperLeft);
    const Rect upperLeft = Bounds(*text);
    EXPECT_GE(upperLeft.XMin(), area.XMin());
    EXPECT_LE(upperLeft.YMax(), area.YMax());
    EXPECT_GT(upperLeft.YMin(), area.YMax() - lineHeight);
    struct Case {
        TextAnchor anchor;
        float dx, dy; // expected offset from upper left
    };
    // The room left beside and below the line. Centring moves by half of it, the far edge by all
    // of it; y points up, so a line height of 24 gives 96 free and offsets of -48 and -96.
    const float freeX = area.width - width, freeY = area.height - lineHeight;
    const std::vector<Case> cases = {
        {TextAnchor::UpperCenter, freeX / 2, 0}, {TextAnchor::UpperRight, freeX, 0},
        {TextAnchor::MiddleLeft, 0, -freeY / 2}, {TextAnchor::MiddleCenter, freeX / 2, -freeY / 2},
        {TextAnchor::LowerRight, freeX, -freeY}, {TextAnchor::LowerLeft, 0, -freeY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        text->SetAlignment(c.anchor);
        const Rect bounds = Bounds(*text);
        EXPECT_NEAR(bounds.XMin() - upperLeft.XMin(), c.dx, 1.01f);
        EXPECT_NEAR(bounds.YMin() - upperLeft.YMin(), c.dy, 1.01f);
    }
    EXPECT_NEAR(text->PreferredHeight(), lineHeight, 1e-3f);
}

TEST_F(TextTest, RichTextColoursItsSpansAndBrokenTagsStayVisible) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeText(canvas->GetTransform(), {0, 0, 400, 50}, "a<color=#00FF00>b</color>");
    VertexHelper vh;
    text->PopulateMesh(vh);
    ASSERT_EQ(vh.QuadCount(), 2);
    // Colours are stored per vertex, so index 0 belongs to the quad of a and index 4 to the quad
    // of b.
    EXPECT_EQ(vh.Colors()[0], Color::White);
    EXPECT_EQ(vh.Colors()[4], Color::Green);

    text->SetText("a<color=#00FF00>b");
    // The limit is 80 pixels, well beyond two letters at size 20, whereas the unclosed tag brings
    // the text to 17 characters.
    EXPECT_GT(text->PreferredWidth(), 10.0f * kFontSize * 0.4f); // the tag's characters are laid out too
    text->SetRichText(false);
    text->SetText("<b>x</b>");
    // Drops the two quads of the first mesh, so that the next count is of the new text alone.
    vh.Clear();
    text->PopulateMesh(vh);
    // With rich text off even a well-formed tag is printed: 3 + 1 + 4 characters.
    EXPECT_EQ(vh.QuadCount(), 8);
}

// --- Pixels on an offscreen screen target ----------------------------------------------------------

constexpr int kWidth = 128, kHeight = 64;

// Draws red text over a blue clear and reads the frame back, so ink and background are told apart
// by their channels.
class TextRenderTest : public TextFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(EnsureOffscreenContext(kWidth, kHeight, error)) << error;
    }

    void SetUp() override {
        ASSERT_TRUE(GraphicsContext::IsAvailable());
        TextFixture::SetUp();
        // Has to follow the base SetUp, which sets 800 by 600; Screenshot reads exactly kWidth by
        // kHeight.
        Screen::SetSize(kWidth, kHeight);
        Graphics::Install();
        UIRendering::Install();
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        Camera* camera = eye->AddComponent<Camera>();
        // The clear colour is what IsBackground looks for around the text.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Blue);
    }

    void TearDown() override {
        TextFixture::TearDown();
        RenderTexture::SetActive(nullptr);
    }

    // Call it after Engine::RunFrame. Pixel (x, y) is at y * kWidth + x, so (3, 2) is at index
    // 259.
    static std::vector<Color32> Screenshot() {
        std::vector<Color32> pixels;
        int rx = 0, ry = 0, rw = 0, rh = 0;
        Graphics::ScreenTarget()->ReadPixels(0, 0, kWidth, kHeight, pixels, rx, ry, rw, rh);
        return pixels;
    }
};

bool IsBackground(Color32 c) {
    return c.r < 8 && c.g < 8 && c.b > 247;
}

// Accepts nearly full coverage only. A half-covered edge pixel blends to roughly (128, 0, 128),
// which is neither ink nor background.
bool IsInk(Color32 c) {
    return c.r > 247 && c.g < 8 && c.b < 8;
}

// Red pixels inside `area`, left of `split` and right of it; every pixel outside is background.
void CountInk(const std::vector<Color32>& pixels, const Rect& area, float split, int& left, int& right) {
    left = right = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color32 c = pixels[size_t(y * kWidth + x)];
            // Tests the pixel's centre: with the area starting at x = 4, pixel 3 (centre 3.5) is
            // outside and pixel 4 (centre 4.5) inside.
            if (!area.Contains(Vector2(float(x) + 0.5f, float(y) + 0.5f))) {
                EXPECT_TRUE(IsBackground(c)) << x << "," << y;
                continue;
            }
            if (IsInk(c)) (float(x) < split ? left : right)++;
        }
}

TEST_F(TextRenderTest, GlyphPixelsShowInTheTextColourInsideTheRect) {
    Canvas* canvas = MakeCanvas();
    const Rect area(4, 8, 120, 40);
    Text* text = MakeText(canvas->GetTransform(), area, "姿势 Ab");
    text->SetFont(Font::Default());
    text->SetFontSize(24);
    text->SetColor(Color::Red);
    text->SetAlignment(TextAnchor::MiddleLeft);
    Engine::RunFrame();
    const std::vector<Color32> pixels = Screenshot();
    // CountInk indexes the pixels without a bounds check, so a short read must stop the test here.
    ASSERT_EQ(pixels.size(), size_t(kWidth * kHeight));
    int cjkInk = 0, latinInk = 0;
    // At size 24 the two ideographs take about 48 pixels, which puts the split at x = 52, before
    // the Latin letters.
    CountInk(pixels, area, area.XMin() + 48, cjkInk, latinInk);
    // Low limits that show the glyphs were drawn without fixing the exact rasterization.
    EXPECT_GT(cjkInk, 60);
    EXPECT_GT(latinInk, 30);
}

// What a phone does: no fontconfig, the CJK text drawn from the font the app ships.
TEST_F(TextRenderTest, CjkTextDrawsFromTheShippedFontWithoutSystemFonts) {
    Font::SetSystemFonts(false);
    Canvas* canvas = MakeCanvas();
    const Rect area(4, 8, 120, 40);
    Text* text = MakeText(canvas->GetTransform(), area, "姿势");
    {
        LogCapture log; // the family is not shipped: an error, then the shipped default
        text->SetFont(Font::Find("Shipped Fallback Without Fontconfig Qzx"));
    }
    // The lookup is done, so system fonts come back on before an ASSERT can leave the test.
    Font::SetSystemFonts(true);
    ASSERT_TRUE(text->GetFont()->IsShipped());
    text->SetFontSize(24);
    text->SetColor(Color::Red);
    text->SetAlignment(TextAnchor::MiddleLeft);
    EXPECT_GT(text->GetFont()->Atlas(24).GetGlyph(U'势').width, 0);
    Engine::RunFrame();
    int firstGlyphInk = 0, secondGlyphInk = 0;
    // Splitting one glyph width in, at x = 28, makes each ideograph prove itself; a single drawn
    // glyph would not pass.
    CountInk(Screenshot(), area, area.XMin() + 24, firstGlyphInk, secondGlyphInk);
    EXPECT_GT(firstGlyphInk, 60);
    EXPECT_GT(secondGlyphInk, 60);
}

} // namespace
} // namespace fig::test
