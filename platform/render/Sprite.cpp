/*
 * Builds sprites from a texture and a pixel rectangle and answers their extent in local units and
 * in texture coordinates. Load decodes the PNG, lets the JSON beside it replace parts of a default
 * shape, and hands the result to Create, so loaded and code-made sprites share the same clipping
 * and scale check. Extent and texture coordinates are worked out from the stored fields on each
 * call, so no cached copy can go stale.
 */
#include "platform/render/Sprite.h"

#include "platform/core/AssetReader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fig {

FIG_DEFINE_TYPE(Sprite, t) {}

namespace {

// A sprite's shape is a few numbers; anything larger is not one.
constexpr size_t kMaxMetaBytes = 1u << 20;

// An absent key gives an empty vector, which Load takes as "keep the default". Load asks for at
// least one number each time, so a key that is present never comes back empty. Even a single value
// has to be an array: "pixelsPerUnit": [50].
std::vector<float> Numbers(const nlohmann::json& json, const char* key, size_t count, const std::string& file) {
    const auto found = json.find(key);
    if (found == json.end()) return {};
    if (!found->is_array() || found->size() != count)
        throw std::invalid_argument(file + ": \"" + key + "\" must be an array of " + std::to_string(count) + " numbers");
    std::vector<float> values;
    for (const nlohmann::json& v : *found) {
        if (!v.is_number()) throw std::invalid_argument(file + ": \"" + key + "\" holds something that is not a number");
        values.push_back(v.get<float>());
    }
    return values;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->m_texture = texture;
    const float w = texture ? float(texture->Width()) : 0.0f, h = texture ? float(texture->Height()) : 0.0f;
    // The clamped lower corner is the lower limit for the upper one, so width and height can't
    // turn negative. On a 64x64 texture the rect (48, 0, 32, 32) becomes 16 wide and 32 high.
    const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    sprite->m_rect = Rect::MinMaxRect(x0, y0, std::clamp(rect.XMax(), x0, w), std::clamp(rect.YMax(), y0, h));
    sprite->m_pivot = pivot;
    // Zero, negative and NaN all fail the comparison and fall back to 100, so GetBounds never
    // divides by zero.
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->m_border = border;
    if (texture) sprite->SetName(texture->Name());
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Load(std::span<const uint8_t> png, std::string_view asset) {
    std::unique_ptr<Texture2D> texture = Texture2D::Load(png, asset);
    Rect rect(0, 0, float(texture->Width()), float(texture->Height()));
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    const std::string meta = std::filesystem::path(asset).replace_extension(".sprite.json").generic_string();
    if (AssetReader::Exists(meta)) {
        std::string error;
        const std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(meta, error, kMaxMetaBytes);
        if (!bytes) throw std::invalid_argument(error);
        // With exceptions off, a syntax error gives a discarded value, which is not an object
        // either, so the next check catches both.
        const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (!json.is_object()) throw std::invalid_argument(meta + ": not a JSON object");
        if (auto r = Numbers(json, "rect", 4, meta); !r.empty()) rect = Rect(r[0], r[1], r[2], r[3]);
        if (auto p = Numbers(json, "pivot", 2, meta); !p.empty()) pivot = {p[0], p[1]};
        if (auto b = Numbers(json, "border", 4, meta); !b.empty()) border = {b[0], b[1], b[2], b[3]};
        if (auto u = Numbers(json, "pixelsPerUnit", 1, meta); !u.empty()) pixelsPerUnit = u[0];
    }
    std::unique_ptr<Sprite> sprite = Create(texture.get(), rect, pivot, pixelsPerUnit, border);
    // m_texture doesn't own the texture; without this move it would be destroyed on return.
    sprite->m_ownedTexture = std::move(texture);
    return sprite;
}

Bounds Sprite::GetBounds() const {
    const Vector2 size{m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit};
    // The pivot is the local origin, so the lower corner lies at minus the pivot's share of the
    // size. A 100x50 rect at 100 pixels per unit with pivot (0, 0) is centred at (0.5, 0.25).
    const Vector2 lower{-m_pivot.x * size.x, -m_pivot.y * size.y};
    return Bounds({lower.x + size.x * 0.5f, lower.y + size.y * 0.5f, 0.0f}, {size.x, size.y, 0.0f});
}

Rect Sprite::UVRect() const {
    const Texture2D* texture = m_texture.Get();
    if (!texture) return Rect(0, 0, 1, 1);
    const float w = float(texture->Width()), h = float(texture->Height());
    return Rect(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

} // namespace fig
