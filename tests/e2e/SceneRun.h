#pragma once
// Runs the real program on a scene of tests/e2e/assets/scenes read with the main asset folder
// (shaders, handle textures, templates), and reads the scene dump it writes: the helpers of the
// end-to-end tests that drive the editor with input scripts.
#include "tests/e2e/ProgramRun.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fig::e2e {

using Vec = std::array<double, 3>;

// One input-script line: `fields` starts with a comma, or is empty.
inline std::string ScriptEvent(int frame, const std::string& kind, const std::string& fields = {}) {
    return "{\"frame\": " + std::to_string(frame) + ", \"kind\": \"" + kind + "\"" + fields + "}\n";
}

inline std::string AtPoint(double x, double y) {
    return ", \"x\": " + std::to_string(int(x)) + ", \"y\": " + std::to_string(int(y));
}

inline double Distance(const Vec& a, const Vec& b) {
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

class SceneRun : public ProgramRun {
protected:
    // The main asset folder with the test's scene `file` given by path.
    static std::string SceneArgs(const std::string& file) {
        const std::filesystem::path e2e(FIGURINE_E2E_ASSETS);
        const std::filesystem::path assets = e2e.parent_path().parent_path().parent_path() / "assets";
        return "--headless --fixed-dt 0.02 --assets '" + assets.string() + "' --scene '" +
               (e2e / "scenes" / file).string() + "'";
    }

    // The scene dump after `frames` frames of `script` on scene `file`.
    nlohmann::json DumpAfter(const std::string& file, const std::string& script, int frames) {
        std::ofstream(Path("input.jsonl")) << script;
        const std::string args = SceneArgs(file) + " --input " + Quoted("input.jsonl") + " --frames " +
                                 std::to_string(frames) + " --dump " + Quoted("dump.json");
        EXPECT_EQ(Run(args), 0) << m_stderr;
        return nlohmann::json::parse(ReadFile(Path("dump.json")));
    }

    // The dumped object at `path`, or null.
    static nlohmann::json Find(const nlohmann::json& dump, const std::string& path) {
        for (const nlohmann::json& object : dump["objects"])
            if (object["path"] == path) return object;
        return nullptr;
    }

    static Vec PositionOf(const nlohmann::json& object) {
        if (object.is_null()) return {};
        return {object["position"][0], object["position"][1], object["position"][2]};
    }

    static bool IsActive(const nlohmann::json& object) {
        return !object.is_null() && object["activeInHierarchy"] == true;
    }
};

} // namespace fig::e2e
