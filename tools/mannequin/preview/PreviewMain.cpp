// mannequin_preview: draws a glTF figure in each of its poses, seen from the front and from the
// front right, side by side, into PNG files named after the model and the pose.
//   mannequin_preview MODEL.glb OUTDIR [POSE...]     (all poses when none are named)
#include "tools/mannequin/preview/GltfFigure.h"
#include "tools/mannequin/preview/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace {

using fig::mannequin::GltfFigure;
using fig::mannequin::PosedMesh;
using fig::mannequin::Rasterizer;
using fig::mannequin::View;

constexpr int kViewWidth = 384;
constexpr int kViewHeight = 512;
// Each view is drawn at 1152 x 1536 and averaged down in blocks of 3 x 3 pixels, which smooths the
// edges.
constexpr int kSupersample = 3;
// The vertical field of view; MakeView derives the horizontal one from the aspect ratio.
constexpr float kFovDegrees = 26.0f;
constexpr float kElevationDegrees = 8.0f;
// Both colours are linear, because Rasterizer::Rgb applies the sRGB curve when it produces bytes.
const glm::vec3 kBackground{0.60f, 0.61f, 0.63f};
const glm::vec3 kFloor{0.36f, 0.36f, 0.37f};

// Starts inside out, so the first point merged in sets both corners. A usable box needs at least
// one position.
struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

Box Bounds(const std::vector<PosedMesh>& meshes) {
    Box box;
    for (const PosedMesh& mesh : meshes) {
        for (const glm::vec3& p : mesh.positions) {
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
    }
    // Stretches the box down to the floor at y = 0, so that the ground below a raised figure is
    // framed too. A figure reaching below the floor keeps its own lower bound.
    box.min.y = std::min(box.min.y, 0.0f);
    return box;
}

// A camera at the given azimuth (degrees, 0 = in front, positive towards the figure's left) that
// fits the whole box.
View MakeView(const Box& box, float azimuthDegrees) {
    const glm::vec3 centre = 0.5f * (box.min + box.max);
    const glm::vec3 half = 0.5f * (box.max - box.min);
    const float tanY = std::tan(glm::radians(kFovDegrees) * 0.5f);
    // Multiplying by the float first keeps 384 / 512 from being an integer division, which would
    // give 0. The result is 0.75 * tanY.
    const float tanX = tanY * kViewWidth / kViewHeight;
    // Half the diagonal of the footprint bounds the box's sideways reach at every azimuth, so the
    // distance is the same for all views and the figure keeps its scale between them.
    const float across = std::sqrt(half.x * half.x + half.z * half.z);
    // The tighter of height and width decides, with an 8% margin; adding across allows for the
    // part of the box nearer to the camera than its centre. For half = (0.4, 0.9, 0.3), across is
    // 0.5, the two candidates are about 3.90 and 2.89, and the distance is about 4.71.
    const float distance = 1.08f * std::max(half.y / tanY, across / tanX) + across;
    const float azimuth = glm::radians(azimuthDegrees), elevation = glm::radians(kElevationDegrees);
    // Unit vector from the centre to the eye. Azimuth 0 looks from +z, and a negative azimuth
    // moves the eye towards -x.
    const glm::vec3 back{std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                         std::cos(azimuth) * std::cos(elevation)};
    View view;
    view.eye = centre + back * distance;
    const glm::mat4 projection = glm::perspective(glm::radians(kFovDegrees),
                                                  static_cast<float>(kViewWidth) / kViewHeight, 0.05f, 50.0f);
    view.viewProjection = projection * glm::lookAt(view.eye, centre, glm::vec3(0, 1, 0));
    // The low elevation keeps back away from the vertical, where this cross product would vanish.
    // Both lights are built from right and back, so they turn with the camera: key from the upper
    // left, fill from the right.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), back));
    view.keyLight = glm::normalize(-0.5f * right + 0.7f * glm::vec3(0, 1, 0) + 0.6f * back);
    view.fillLight = glm::normalize(0.8f * right + 0.1f * glm::vec3(0, 1, 0) + 0.4f * back);
    return view;
}

// A checkered floor of small tiles around the figure (small, so a tile reaching behind the camera
// is the only thing lost).
void DrawFloor(Rasterizer& raster, const View& view, const Box& box) {
    constexpr int kTiles = 48;
    constexpr float kTile = 0.25f;
    const glm::vec3 centre = 0.5f * (box.min + box.max);
    const std::vector<glm::vec3> up(4, glm::vec3(0, 1, 0));
    for (int i = 0; i < kTiles; ++i) {
        for (int k = 0; k < kTiles; ++k) {
            // Rounding to whole tiles keeps the tile edges on multiples of 0.25 wherever the
            // figure stands. With centre.x = 0.3 the middle snaps to 0.25 and the first tile
            // starts at -5.75.
            const float x = std::round(centre.x / kTile) * kTile + (i - kTiles / 2) * kTile;
            const float z = std::round(centre.z / kTile) * kTile + (k - kTiles / 2) * kTile;
            const std::vector<glm::vec3> corners{
                {x, 0, z}, {x + kTile, 0, z}, {x + kTile, 0, z + kTile}, {x, 0, z + kTile}};
            // This index order makes both triangles face upwards; the reverse order would be
            // culled when seen from above.
            raster.Draw(view, corners, up, {0, 2, 1, 0, 3, 2}, (i + k) % 2 == 0 ? kFloor : kFloor * 0.9f);
        }
    }
}

// Every view gets a fresh raster, since depth and colour accumulate over the Draw calls. The depth
// test sorts floor and meshes; at exactly equal depth the floor, drawn first, stays.
std::vector<uint8_t> RenderView(const std::vector<PosedMesh>& meshes, const Box& box, float azimuth) {
    Rasterizer raster(kViewWidth * kSupersample, kViewHeight * kSupersample, kBackground);
    const View view = MakeView(box, azimuth);
    DrawFloor(raster, view, box);
    for (const PosedMesh& mesh : meshes)
        raster.Draw(view, mesh.positions, mesh.normals, mesh.indices, mesh.baseColour);
    return raster.Rgb(kSupersample);
}

// Poses and measures the figure once, then renders both views from the same box. Returns false
// when the PNG cannot be written.
bool WritePose(const GltfFigure& figure, const std::string& pose, const std::filesystem::path& path) {
    const std::vector<PosedMesh> meshes = figure.Posed(pose);
    const Box box = Bounds(meshes);
    const std::vector<uint8_t> front = RenderView(meshes, box, 0.0f);
    const std::vector<uint8_t> quarter = RenderView(meshes, box, -40.0f);
    const size_t row = kViewWidth * 3;
    std::vector<uint8_t> image;
    // Joins the views row by row: 1152 bytes of the front view, then 1152 of the quarter view,
    // giving the 2304-byte stride passed to the PNG writer.
    for (int y = 0; y < kViewHeight; ++y) {
        const size_t at = static_cast<size_t>(y) * row;
        image.insert(image.end(), front.begin() + static_cast<long>(at),
                     front.begin() + static_cast<long>(at + row));
        image.insert(image.end(), quarter.begin() + static_cast<long>(at),
                     quarter.begin() + static_cast<long>(at + row));
    }
    return stbi_write_png(path.c_str(), 2 * kViewWidth, kViewHeight, 3, image.data(), 2 * kViewWidth * 3) !=
           0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mannequin_preview MODEL.glb OUTDIR [POSE...]\n");
        return 2;
    }
    try {
        const GltfFigure figure = GltfFigure::FromFile(argv[1]);
        // With exactly three arguments the range is empty, which selects all poses below.
        std::vector<std::string> poses(argv + 3, argv + argc);
        if (poses.empty()) poses = figure.PoseNames();
        const std::string stem = std::filesystem::path(argv[1]).stem().string();
        for (const std::string& pose : poses) {
            const std::filesystem::path out = std::filesystem::path(argv[2]) / (stem + "-" + pose + ".png");
            // The first failed write ends the run with code 1; images already written remain.
            if (!WritePose(figure, pose, out)) {
                std::fprintf(stderr, "mannequin_preview: cannot write %s\n", out.c_str());
                return 1;
            }
            std::printf("wrote %s\n", out.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mannequin_preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
