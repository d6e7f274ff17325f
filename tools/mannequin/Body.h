#pragma once
// Body: the mannequin's surface, built around the rest skeleton as smooth closed pieces (egg head,
// chest, waist and pelvis blocks, tapered limb capsules, ball joints, mitten hands, wedge feet),
// grouped into the six separately dressable parts.
#include "tools/mannequin/Skeleton.h"
#include "tools/mannequin/SkinnedMesh.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fig::mannequin {

// The knee's ball joint, which is what touches the ground when kneeling.
inline constexpr double kKneeBallRadius = 0.052;

// Another look of a part: a material no mesh uses, for the app's outfit buttons.
struct OutfitColour {
    std::string choice;    // the button name: the material is "<group> <choice>"
    glm::dvec3 baseColour; // linear RGB
};

struct BodyPart {
    std::string name;      // the outfit group: "发型", "头部", "上衣", "下装", "鞋子", "手部"
    glm::dvec3 baseColour; // linear RGB
    SkinnedMesh mesh;
    std::vector<OutfitColour> outfits;
};

// The rest orientation of a hand: fingers along the forearm, thumb forward, palm towards the body.
struct HandFrame {
    glm::dvec3 along;
    glm::dvec3 thumb;
    glm::dvec3 palm; // out of the palm
};

HandFrame RestHandFrame(const Skeleton& skeleton, bool left);

class Body {
public:
    explicit Body(const Skeleton& skeleton);

    const std::vector<BodyPart>& Parts() const { return m_parts; }

private:
    BodyPart& NewPart(const std::string& name, unsigned srgb);
    int Bone(const std::string& name) const;
    glm::dvec3 Joint(const std::string& name) const;

    void BuildHair();
    void BuildHead();
    void BuildTop();
    void BuildBottom();
    void BuildShoes();
    void BuildHands();
    void AddOutfits();

    const Skeleton& m_skeleton;
    std::vector<BodyPart> m_parts;
};

} // namespace fig::mannequin
