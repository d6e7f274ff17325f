// Textures and targets: PNG in and out (bad files give the visible fallback), code-made pixels,
// render textures with MSAA resolve, read-back into textures and CPU pixels, and screenshots.
#include "tests/support/TestAssets.h"
#include "tests/platform/render/RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Resources.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Graphics.h"
#include "platform/render/PngCodec.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace fig::test {
namespace {

namespace fs = std::filesystem;

// Follows pixels through the texture code in both directions. The PngCodec tests need no graphics:
// they encode small images or assemble PNG bytes by hand, chunk by chunk, and check what Decode
// returns or says. The TextureTest cases render with the RenderTest fixture and then read pixels
// from the screen, from a render texture or from a saved file. Tests that need files write them
// into a TempFolder, and those that load by name also set the asset root and index it first.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempFolder {
    // Named after the process, so test programs running at once do not collide. Two of these alive
    // in one process would share the folder, and the first to go would delete it for both.
    fs::path path = fs::temp_directory_path() / ("fig_render_" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path / "resources"); }
    ~TempFolder() { fs::remove_all(path); }
};

// The stream closes when the function returns, so the file is complete for whoever reads it next.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Makes each pixel tell its own position: red is ten times the column, green ten times the row.
// Pixel (5, 1) is (50, 10, 7, 255). Keep images to 26 pixels a side, because 26 * 10 no longer
// fits a byte and wraps to 4.
Image Gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(Color32(uint8_t(x * 10), uint8_t(y * 10), 7, 255));
    return image;
}

TEST(PngCodecTest, RoundTripKeepsPixelsWithRowZeroAtTheBottom) {
    const Image image = Gradient(5, 3);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(PngCodec::Encode(image, bytes, error)) << error;
    Image back;
    ASSERT_TRUE(PngCodec::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(std::vector<Color32>(back.pixels), image.pixels);
    EXPECT_EQ(back.pixels[0].g, 0); // bottom row first
}

// The CRC-32 that PNG requires at the end of each chunk, worked out bit by bit from `begin` to the
// end of the bytes. The value starts as all ones and is inverted at the end, as the standard
// demands.
uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t begin) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = begin; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // Subtracting the low bit from 0 gives all ones when it is set and 0 when it is clear, so
        // the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends one chunk in PNG's layout: data length, four-letter type, data, checksum. `type` must
// have at least four characters, as exactly four are copied.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // PNG stores numbers with the highest byte first, so a length of 13 is written as 0, 0, 0, 13.
    const auto be32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(v >> shift));
    };
    be32(uint32_t(data.size()));
    // Noted after the length is written, because the checksum covers the type and the data but not
    // the length.
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    be32(Crc32(png, typeAt));
}

// A well-formed PNG of one 8-bit grey row of `width` pixels and `height` rows whose IDAT holds `zlib`.
std::vector<uint8_t> PngWithData(uint32_t width, uint32_t height, const std::vector<uint8_t>& zlib) {
    // The fixed eight-byte signature that opens a PNG file. Without it the decoder would answer
    // "not a PNG" and never reach the part under test.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(uint8_t(v >> shift));
    header.insert(header.end(), {8, 0, 0, 0, 0}); // 8-bit grey, deflate, no filter choice, no interlace
    AppendChunk(png, "IHDR", header);
    // The bytes go in unchanged, under a correct checksum. A decoder therefore accepts the chunk
    // itself and trips only over its contents, or earlier over the size in the header.
    AppendChunk(png, "IDAT", zlib);
    AppendChunk(png, "IEND", {});
    return png;
}

// Damaged pixel data on which the decoder fails without giving a reason.
struct DamagedData {
    const char* name;
    std::vector<uint8_t> zlib;
};
// The first entry is also used by index in two later tests, so it should stay first.
const DamagedData kDamagedData[] = {
    {"deflate block type 3", {0x78, 0x01, 0x07, 0x00}},
    {"garbage after the zlib header", {0x78, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
};

TEST(PngCodecTest, DamagedDataIsRefusedWithAReason) {
    for (const DamagedData& c : kDamagedData) {
        SCOPED_TRACE(c.name);
        // The decoder's reason is per thread: a fresh thread has none left over from earlier images.
        bool decoded = true;
        std::string error;
        // Joined at once, so the locals captured by reference outlive the thread and are read only
        // after it has finished. `decoded` starts as true, which means the check fails unless
        // Decode really ran and refused.
        std::thread([&] {
            Image out;
            decoded = PngCodec::Decode(PngWithData(1, 1, c.zlib), out, error);
        }).join();
        EXPECT_FALSE(decoded);
        EXPECT_NE(error.find("damaged PNG data"), std::string::npos) << error;
    }
}

TEST(PngCodecTest, AReasonFromAnEarlierImageIsNotRepeated) {
    std::string error;
    Image out;
    ASSERT_FALSE(PngCodec::Decode(PngWithData(1, 1, {0x78, 0x20, 0x00, 0x00}), out, error)); // preset dictionary
    const std::string first = error;
    // Runs on the same thread on purpose, right after a failure that did give a reason. The
    // decoder has none for this image, so a leftover mention of the dictionary would surface here.
    ASSERT_FALSE(PngCodec::Decode(PngWithData(1, 1, kDamagedData[0].zlib), out, error));
    EXPECT_NE(error, first);
    EXPECT_EQ(error.find("dict"), std::string::npos) << error;
}

TEST(PngCodecTest, RefusesWhatIsNotAUsablePng) {
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(PngCodec::Encode(Gradient(4, 4), good, error));
    // Half the file still holds the whole signature, so this has to be reported as damage and not
    // as some other format.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<uint8_t> huge = good; // width field (bytes 16..19) set to 100000
    // 0x000186A0 is 100000. The header's checksum is left as it was and no longer matches, yet the
    // size error is expected, so the size must be judged without relying on that checksum.
    huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
    // Offset 33 is the 8-byte signature plus the header chunk: 4 bytes of length, 4 of type, 13 of
    // data and 4 of checksum. Chunks count from 0, which makes the altered one "chunk 1" in the
    // message.
    std::vector<uint8_t> longChunk = good; // the chunk after IHDR (offset 33) claims ~2 GB
    longChunk[33] = 0x7F, longChunk[34] = 0xFF, longChunk[35] = 0xFF, longChunk[36] = 0xF0;
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // 8193 is the first size past the limit. The images with empty data show that the header alone
    // is enough to refuse a file, before any pixels are unpacked.
    const Case cases[] = {
        {{}, "not a PNG"},
        {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"},
        {truncated, "damaged PNG"},
        {huge, "is 100000 × 4 pixels, over the 8192 limit"},
        {PngWithData(4, 8193, {}), "is 4 × 8193 pixels, over the 8192 limit"},
        {PngWithData(0, 4, {}), "damaged PNG header"},
        {longChunk, "chunk 1 runs past the end"},
    };
    for (const Case& c : cases) {
        Image out;
        EXPECT_FALSE(PngCodec::Decode(c.bytes, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

class TextureTest : public RenderTest {};

TEST_F(TextureTest, BadPngLoadsAsTheFallbackAndNamesTheFile) {
    TempFolder folder;
    WriteBytes(folder.path / "resources" / "broken.png", {'n', 'o', 'p', 'e'});
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(PngCodec::Encode(Gradient(6, 2), good, error));
    WriteBytes(folder.path / "resources" / "good.png", good);
    WriteBytes(folder.path / "resources" / "damaged.png", PngWithData(2, 2, kDamagedData[0].zlib));
    WriteBytes(folder.path / "resources" / "huge.png", PngWithData(9000, 2, {}));
    // Comes after all four files are written, so the index made next covers them. They are then
    // loaded by bare name, without the resources folder or the extension.
    Resources::SetAssetRoot(folder.path);
    test::IndexAssets(folder.path);
    for (const char* name : {"damaged", "huge"}) {
        Ref<Texture2D> texture = Resources::Load<Texture2D>(name);
        ASSERT_TRUE(texture) << name;
        // A file that cannot be decoded still loads as a texture, never null, and carries the
        // fallback's pixels.
        EXPECT_EQ(texture->GetPixels32(), Texture2D::Fallback()->GetPixels32()) << name;
    }
    EXPECT_TRUE(Logged(LogType::Error, "damaged.png: damaged PNG data"));
    EXPECT_TRUE(Logged(LogType::Error, "huge.png: the image is 9000 × 2 pixels, over the 8192 limit"));
    Ref<Texture2D> broken = Resources::Load<Texture2D>("broken");
    Ref<Texture2D> loaded = Resources::Load<Texture2D>("good");
    Ref<Sprite> sprite = Resources::Load<Sprite>("good");
    // The root is cleared once the last load is done, so an ASSERT failing further down cannot
    // leave it pointing into a deleted folder.
    Resources::SetAssetRoot({});
    ASSERT_TRUE(broken);
    EXPECT_TRUE(Logged(LogType::Error, "broken.png: not a PNG file"));
    EXPECT_EQ(broken->GetPixels32(), Texture2D::Fallback()->GetPixels32());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 6);
    EXPECT_EQ(Color32(loaded->GetPixel(5, 1)), Color32(50, 10, 7, 255));
    ASSERT_TRUE(sprite);
    // Loaded as a Sprite, the same PNG gives one sprite that covers the full 6 × 2 image.
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 6, 2));
    Resources::UnloadAll();
}

TEST_F(TextureTest, CodeMadeTextureIsSampledAfterApply) {
    MakeCamera();
    auto quad = MakeQuad(2.0f);
    Texture2D texture(2, 2);
    // Point sampling keeps the four texels as hard-edged blocks. Filtering would mix red and green
    // and upset the exact colours checked below.
    texture.SetFilterMode(FilterMode::Point);
    texture.SetPixels32(std::vector<Color32>{kRed, kGreen, kGreen, kRed}); // bottom row: red, green
    texture.Apply();
    Material material(Shader::Find("Unlit/Texture"));
    material.SetMainTexture(&texture);
    MakeRenderer("Textured", quad.get(), &material, Vector3::Zero);
    RenderFrame();
    // The two-unit quad fills the view, so each texel covers 32 × 32 screen pixels and the three
    // points read the bottom left, bottom right and top left ones.
    EXPECT_TRUE(Near(ScreenPixel(10, 10), kRed));
    EXPECT_TRUE(Near(ScreenPixel(50, 10), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(10, 50), kGreen));
    // Wrong sizes are refused by exception: three pixels for a 2 × 2 texture, and a texture of
    // zero width.
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST_F(TextureTest, CameraRendersIntoItsTargetTextureAndReadsBack) {
    Camera* camera = MakeCamera();
    RenderTexture target(32, 16, 24);
    camera->SetTargetTexture(&target);
    camera->SetBackgroundColor(Color::Green);
    // With a target set, the camera's pixel rect follows the target's size, not the screen's.
    EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 32, 16));
    auto quad = MakeQuad(1.0f);
    MakeRenderer("Red", quad.get(), ColorMaterial(Color::Red), Vector3::Zero);
    RenderFrame();
    const std::vector<Color32> pixels = target.ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 16u);
    // Pixels are stored row by row, so 8 * 32 + 16 is column 16 of row 8, the middle of the
    // target, where the quad is. Index 0 is a corner that shows only the background.
    EXPECT_TRUE(Near(pixels[8 * 32 + 16], kRed));
    EXPECT_TRUE(Near(pixels[0], kGreen));
    EXPECT_TRUE(Near(ScreenPixel(32, 32), kUntouched)); // the screen target was not touched
    // Texture2D::ReadPixels takes the active target; pixels outside it are left as they were.
    RenderTexture::SetActive(&target);
    Texture2D copy(4, 4);
    // Copies columns 14..17 and rows 6..9 of the target, so pixel (2, 2) of the copy is the
    // target's red centre (16, 8).
    copy.ReadPixels(Rect(14, 6, 4, 4), 0, 0);
    EXPECT_TRUE(Near(copy.GetPixel(2, 2), kRed));
    Texture2D edge(4, 4);
    // Only columns 30 and 31 and rows 14 and 15 of this area exist. Pixel (0, 0) gets the
    // background, while (3, 3) would come from (33, 17) and keeps its initial zero.
    edge.ReadPixels(Rect(30, 14, 4, 4), 0, 0);
    EXPECT_TRUE(Near(edge.GetPixel(0, 0), kGreen));
    EXPECT_TRUE(Near(edge.GetPixel(3, 3), {0, 0, 0, 0}));
}

TEST_F(TextureTest, MultisampledTargetResolvesEdgesToMixedColours) {
    Camera* camera = MakeCamera();
    RenderTexture target(64, 64, 24);
    // Set before Create, which makes the target with this many samples. The count is read back
    // afterwards to show that it took effect.
    target.SetAntiAliasing(4);
    ASSERT_TRUE(target.Create());
    EXPECT_EQ(target.AntiAliasing(), 4);
    camera->SetTargetTexture(&target);
    auto quad = MakeQuad(1.0f);
    SceneObject* tilted = MakeRenderer("Tilted", quad.get(), ColorMaterial(Color::White), Vector3::Zero);
    // Unturned, the quad's edges would fall exactly on pixel borders, at 16 and 48, and leave
    // nothing to smooth. At 30 degrees they cut through pixels.
    tilted->GetTransform()->SetEulerAngles({0, 0, 30});
    RenderFrame();
    const std::vector<Color32> pixels = target.ReadPixels();
    int partial = 0, full = 0;
    for (const Color32& p : pixels) {
        partial += p.r > 10 && p.r < 245;
        full += p.r >= 245;
    }
    // Loose lower bounds: the quad covers about 32 × 32 = 1024 pixels, so the counts hold whatever
    // the exact sample positions are.
    EXPECT_GT(full, 200);
    EXPECT_GT(partial, 20); // single-sampled edges would have no in-between values
    EXPECT_TRUE(Near(pixels[32 * 64 + 32], {255, 255, 255, 255}));
}

TEST_F(TextureTest, FloatTargetsWorkWhereSupported) {
    if (!RenderTexture::SupportsFormat(RenderTextureFormat::ARGBFloat)) GTEST_SKIP() << "no float targets";
    Camera* camera = MakeCamera();
    RenderTexture target(16, 16, 16, RenderTextureFormat::ARGBFloat);
    camera->SetTargetTexture(&target);
    camera->SetBackgroundColor(Color(0.25f, 0.5f, 2.0f, 1));
    RenderFrame();
    // 0.25 * 255 is 63.75 and 0.5 * 255 is 127.5, hence 64 and 128 with a tolerance of 1 for
    // rounding. The 2.0 is cut to 255.
    EXPECT_TRUE(Near(target.ReadPixels()[0], {64, 128, 255, 255}, 1)); // read back clamped to 8 bits
}

TEST_F(TextureTest, ScreenMultisamplingAndScreenshotOfTheLastFrame) {
    QualitySettings::SetAntiAliasing(4);
    MakeCamera()->SetBackgroundColor(Color::Green);
    auto quad = MakeQuad(0.5f);
    // Half a unit wide and centred at -0.75, the quad spans -1 to -0.5 on both axes and so reaches
    // the very first pixel of the image.
    MakeRenderer("Corner", quad.get(), ColorMaterial(Color::Red), {-0.75f, -0.75f, 0});
    RenderFrame();
    EXPECT_EQ(Graphics::ScreenTarget()->AntiAliasing(), 4);
    TempFolder folder;
    const fs::path file = folder.path / "shot.png";
    std::string error;
    ASSERT_TRUE(Graphics::SaveScreenshot(file, error)) << error;
    Image shot;
    ASSERT_TRUE(PngCodec::ReadFile(file, shot, error)) << error;
    ASSERT_EQ(shot.width, Size);
    ASSERT_EQ(shot.height, Size);
    EXPECT_TRUE(Near(shot.pixels[0], kRed));                 // bottom left
    EXPECT_TRUE(Near(shot.pixels[size_t(Size * Size - 1)], kGreen)); // top right
    // The folder "missing" was never created. SaveScreenshot does not make it, but returns false
    // with a reason.
    EXPECT_FALSE(Graphics::SaveScreenshot(folder.path / "missing" / "shot.png", error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

TEST_F(TextureTest, BlitCopiesAndReleasedTemporariesAreReused) {
    RenderTexture source(8, 8, 0), dest(8, 8, 0);
    CommandBuffer fill("Fill");
    fill.SetRenderTarget(&source);
    fill.ClearRenderTarget(false, true, Color::Red);
    // Runs the buffer straight away, with no camera or frame, so the source is red before the blit
    // reads it.
    Graphics::ExecuteCommandBuffer(fill);
    Graphics::Blit(&source, &dest);
    EXPECT_TRUE(Near(dest.ReadPixels()[0], kRed));
    // Blit leaves its destination as the active target, which matters to code that draws or reads
    // back next.
    EXPECT_EQ(RenderTexture::Active(), &dest);
    RenderTexture* a = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture* b = RenderTexture::GetTemporary(16, 16);
    // A released texture goes back to a pool and is handed out again for the same size. While b is
    // in use, the next request has to get a different one.
    EXPECT_EQ(a, b);
    RenderTexture* c = RenderTexture::GetTemporary(16, 16);
    EXPECT_NE(b, c);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
}

TEST_F(TextureTest, SpriteRendererDrawsItsRectFlippedAndTinted) {
    MakeCamera();
    Texture2D texture(2, 1);
    texture.SetFilterMode(FilterMode::Point);
    texture.SetPixels32(std::vector<Color32>{kRed, kGreen});
    texture.Apply();
    // 2 pixels at 2 pixels per unit: one unit wide, half a unit high, around the centre.
    std::unique_ptr<Sprite> sprite = Sprite::Create(&texture, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 2.0f);
    // 2 pixels at 2 per unit are 1 unit wide, and 1 pixel is 0.5 high. On screen that is columns
    // 16..48 and rows 24..40, split between red and green at column 32.
    EXPECT_EQ(sprite->GetBounds().Size(), Vector3(1, 0.5f, 0));
    SceneObject* object = SceneObject::Create("Sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(20, 32), kRed));
    EXPECT_TRUE(Near(ScreenPixel(44, 32), kGreen));
    EXPECT_TRUE(Near(ScreenPixel(32, 50), kBlack));
    renderer->SetFlipX(true);
    renderer->SetColor(Color(1, 1, 1, 0.5f));
    RenderFrame();
    // Flipping brings green to the left half. Over opaque black, green becomes 255 * 0.5, about
    // 128, and alpha 0.5 * 0.5 + 0.5 * 1 = 0.75, or 191.
    EXPECT_TRUE(Near(ScreenPixel(20, 32), {0, 128, 0, 191}, 3)); // alpha blends as (a * a + (1 - a) * 1)
}

} // namespace
} // namespace fig::test
