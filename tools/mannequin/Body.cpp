/*
 * Builds the mannequin's surface as overlapping closed sweeps placed around the joints of a rest
 * skeleton, each tessellated and bound to bones as it joins its part's mesh. The Build methods
 * read joint positions, fill in a SweepShape directly or through Ball, Limb, HeadEgg or
 * FittedShell, describe the bone weights in a SkinBinding, and hand both to AddPiece. The
 * constructor runs them all and then adds the garments' other colours, so the parts are complete
 * as soon as a Body exists. Paired limbs come from one loop over left and right that prefixes the
 * bone names with the side.
 */
#include "tools/mannequin/Body.h"

#include "tools/mannequin/SweptSurface.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace fig::mannequin {

namespace {

constexpr double kEdgeLength = 0.024; // target triangle edge, in model units

// The model stands y-up and faces +z with its left side at +x; Mirror, the shoe offsets and the
// hand frame all depend on this.
const glm::dvec3 kUp{0.0, 1.0, 0.0};
const glm::dvec3 kFront{0.0, 0.0, 1.0};

// Subtracts the hint's component along axis and normalises the rest. The axis must have unit
// length and the hint must not be parallel to it, or there is nothing left to normalise.
glm::dvec3 Perpendicular(const glm::dvec3& hint, const glm::dvec3& axis) {
    return glm::normalize(hint - axis * glm::dot(hint, axis));
}

// Coordinates are written for the left side; the right side gets them with x negated. This works
// for points and directions alike, because the body is symmetric about x = 0.
glm::dvec3 Mirror(const glm::dvec3& v, bool left) {
    return left ? v : glm::dvec3{-v.x, v.y, v.z};
}

glm::dvec3 LinearFromSrgb(unsigned srgb) {
    const auto channel = [srgb](int shift) {
        const double c = static_cast<double>((srgb >> shift) & 0xFFu) / 255.0;
        const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        return std::round(linear * 1e4) / 1e4;
    };
    return {channel(16), channel(8), channel(0)};
}

// Every piece goes through here, so the whole body shares one target edge length.
void AddPiece(SkinnedMesh& mesh, const SweepShape& shape, const SkinBinding& binding) {
    mesh.Add(SweptSurface(shape).Tessellate(kEdgeLength), binding);
}

// A sphere as a sweep: it starts one radius below the centre, runs for a diameter, and both caps
// take up a full radius so that they meet in the middle. The axis stays at the SweepShape default,
// which the step along kUp expects to point up.
SweepShape Ball(const glm::dvec3& centre, double radius) {
    SweepShape shape;
    shape.start = centre - kUp * radius;
    shape.length = 2.0 * radius;
    shape.halfWidth = shape.halfDepth = radius;
    shape.startCap = shape.endCap = radius;
    return shape;
}

// A round capsule from joint a to joint b with its rounded ends centred on the joints; radius is a
// curve over the fraction of the way from a to b.
SweepShape Limb(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& frontHint, const Curve& radius,
                double startCap, double endCap) {
    // The joints must be apart, because the axis is divided by this distance.
    const double span = glm::length(b - a);
    SweepShape shape;
    shape.axis = (b - a) / span;
    shape.front = Perpendicular(frontHint, shape.axis);
    shape.start = a - shape.axis * startCap;
    shape.length = span + startCap + endCap;
    // The sweep is longer than the joint distance by both caps, so the radius keys are squeezed
    // onto the stretch between the joints. With a span of 0.3 and caps of 0.05 the length is 0.4
    // and the keys move to 0.125..0.875; beyond them the curve holds its end values. Callers pass
    // caps equal to the end radii, which makes the ends round.
    shape.halfWidth = shape.halfDepth =
        radius.Remapped(startCap / shape.length, (startCap + span) / shape.length);
    shape.startCap = startCap;
    shape.endCap = endCap;
    return shape;
}

// Describes the hand-over from a piece's own bone to a neighbour at a joint. The direction points
// from the piece towards the neighbour's side and is normalised here, so callers can pass plain
// joint differences such as shoulder - elbow.
JointBlend Across(const glm::dvec3& joint, const glm::dvec3& towards, int neighbour, double band,
                  double amount = 1.0) {
    return {joint, glm::normalize(towards), neighbour, band, amount};
}

// The egg of the head, narrow end down at the chin, facing +z.
SweepShape HeadEgg() {
    SweepShape shape;
    const glm::dvec3 chin{0.0, 1.512, 0.022};
    const glm::dvec3 crown{0.0, 1.75, -0.012};
    shape.start = chin;
    shape.length = glm::length(crown - chin);
    shape.axis = (crown - chin) / shape.length;
    // The egg leans back from chin to crown, so its front is +z made perpendicular to that tilted
    // axis.
    shape.front = Perpendicular(kFront, shape.axis);
    shape.halfWidth = Curve{{0.0, 0.05}, {0.25, 0.066}, {0.6, 0.077}, {1.0, 0.074}};
    shape.halfDepth = Curve{{0.0, 0.06}, {0.3, 0.085}, {0.6, 0.099}, {1.0, 0.095}};
    shape.frontOffset = Curve{{0.0, 0.012}, {0.5, 0.0}, {1.0, -0.006}};
    shape.startCap = 0.11;
    shape.endCap = 0.11;
    return shape;
}

// A shell of the given thickness over the part of the points beyond the plane through origin
// perpendicular to axis, swept along axis from that plane.
SweepShape FittedShell(const std::vector<glm::dvec3>& points, const glm::dvec3& origin,
                       const glm::dvec3& axis, const glm::dvec3& frontHint, double thickness) {
    constexpr int kStations = 16;
    constexpr double kRim = 0.01; // axial length of the rounded rim below the plane
    SweepShape shape;
    shape.axis = axis;
    shape.front = Perpendicular(frontHint, axis);
    const glm::dvec3 side = shape.Side();
    // Stays 0 when no point lies beyond the plane. All stations would then coincide and the Curve
    // constructor would throw, so the points must reach past the origin along axis.
    double far = 0.0;
    for (const glm::dvec3& p : points)
        far = std::max(far, glm::dot(p - origin, axis));
    shape.start = origin - axis * kRim;
    shape.length = kRim + far + thickness;
    std::vector<Curve::Key> width, depth, offset;
    for (int i = 0; i <= kStations; ++i) {
        // Stations crowd towards the far end, where the section shrinks fastest.
        const double station = far * std::sin(0.5 * glm::pi<double>() * i / kStations);
        // Half the thickness of the slice of points measured at a station. With 16 stations it is
        // 0.0375 of far, wide enough to catch vertices that do not lie exactly on the station; a
        // slice that catches none falls back to the bare thickness.
        const double band = 0.6 * far / kStations;
        double across = 0.0, lo = 0.0, hi = 0.0;
        bool any = false;
        for (const glm::dvec3& p : points) {
            const glm::dvec3 d = p - origin;
            if (std::abs(glm::dot(d, axis) - station) > band) continue;
            const double f = glm::dot(d, shape.front);
            // Width is taken as the largest distance to either side of the origin, so the points
            // should be symmetric about it. Depth keeps both limits instead, because the head is
            // not centred front to back.
            across = std::max(across, std::abs(glm::dot(d, side)));
            // The first point sets both limits; starting from 0 would stretch a slice that lies
            // wholly in front of or behind the origin.
            lo = any ? std::min(lo, f) : f;
            hi = any ? std::max(hi, f) : f;
            any = true;
        }
        // Stations count from the plane but the sweep starts kRim before it, hence the shift. The
        // last key falls short of 1 by the thickness that closes the shell over the farthest
        // point.
        const double t = (kRim + station) / shape.length;
        width.push_back({t, across + thickness});
        // For points from -0.08 to 0.06 the half depth is 0.07 plus the thickness and the centre
        // moves to -0.01, so the shell stands off equally at front and back.
        depth.push_back({t, 0.5 * (hi - lo) + thickness});
        offset.push_back({t, 0.5 * (hi + lo)});
    }
    shape.halfWidth = Curve(std::move(width));
    shape.halfDepth = Curve(std::move(depth));
    shape.frontOffset = Curve(std::move(offset));
    shape.startCap = kRim;
    shape.endCap = 2.0 * thickness;
    return shape;
}

} // namespace

// Derives the frame from the rest forearm, which must not point along +z, since the thumb
// direction is what remains of +z across it.
HandFrame RestHandFrame(const Skeleton& skeleton, bool left) {
    const std::string side = left ? "Left" : "Right";
    const glm::dvec3 elbow = skeleton.RestPosition(skeleton.Find(side + "LowerArm"));
    const glm::dvec3 wrist = skeleton.RestPosition(skeleton.Find(side + "Hand"));
    HandFrame frame;
    frame.along = glm::normalize(wrist - elbow);
    frame.thumb = Perpendicular(kFront, frame.along);
    // The cross product is swapped between sides so that both palms face the same way relative to
    // the body. For arms straight out, left is x cross z and right is z cross -x, and both give
    // -y.
    frame.palm = left ? glm::cross(frame.along, frame.thumb) : glm::cross(frame.thumb, frame.along);
    return frame;
}

// ---------------------------------------------------------------- construction

Body::Body(const Skeleton& skeleton) : m_skeleton(skeleton) {
    // The build order is the order of the parts, and so of whatever is made from Parts().
    // AddOutfits comes last because it walks the parts that already exist.
    BuildHair();
    BuildHead();
    BuildTop();
    BuildBottom();
    BuildShoes();
    BuildHands();
    AddOutfits();
}

// Green and black beside each default look of the clothes: clearly apart from every default colour.
void Body::AddOutfits() {
    for (BodyPart& part : m_parts) {
        // These names must match the ones given to NewPart character for character; a part renamed
        // in only one place loses its extra colours without any error.
        if (part.name != "上衣" && part.name != "下装" && part.name != "鞋子") continue;
        part.outfits.push_back({"绿", LinearFromSrgb(0x2E8B3E)});
        part.outfits.push_back({"黑", LinearFromSrgb(0x1E1E1E)});
    }
}

// The reference points into m_parts and may dangle after the next call, so each Build method asks
// for one part and finishes it before another is made.
BodyPart& Body::NewPart(const std::string& name, unsigned srgb) {
    m_parts.push_back({name, LinearFromSrgb(srgb), {}});
    return m_parts.back();
}

int Body::Bone(const std::string& name) const {
    return m_skeleton.Find(name);
}

glm::dvec3 Body::Joint(const std::string& name) const {
    return m_skeleton.RestPosition(Bone(name));
}

// ---------------------------------------------------------------- parts

void Body::BuildHair() {
    BodyPart& part = NewPart("发型", 0x6E4F3C);
    // The hairline is a plane tilted from the forehead down to the nape; the cap covers the head
    // beyond it with an even thickness and a rounded rim.
    const glm::dvec3 hairline{0.0, 1.645, -0.005};
    const glm::dvec3 towardsCrown = glm::normalize(glm::dvec3{0.0, 0.66, -0.75});
    // The head is rebuilt here only to be measured, much finer than kEdgeLength so that the thin
    // slices of FittedShell find points. Using the same HeadEgg keeps the hair fitted when the
    // head changes.
    const SurfaceMesh head = SweptSurface(HeadEgg()).Tessellate(0.003);
    AddPiece(part.mesh, FittedShell(head.positions, hairline, towardsCrown, kFront, 0.008),
             SkinBinding(Bone("Head")));
}

void Body::BuildHead() {
    BodyPart& part = NewPart("头部", 0xE3C7A1);
    AddPiece(part.mesh, HeadEgg(), SkinBinding(Bone("Head")));

    const glm::dvec3 neckBase = Joint("Neck"), head = Joint("Head");
    // The neck runs past both joints, so its ends stay buried in the chest and the head when those
    // bones turn.
    const glm::dvec3 bottom = neckBase + glm::dvec3{0.0, -0.03, -0.004};
    const glm::dvec3 top = head + glm::dvec3{0.0, 0.035, 0.006};
    SkinBinding neck(Bone("Neck"));
    neck.Blend(Across(neckBase, -kUp, Bone("Chest"), 0.025)).Blend(Across(head, kUp, Bone("Head"), 0.025));
    AddPiece(part.mesh, Limb(bottom, top, kFront, Curve{{0.0, 0.049}, {1.0, 0.044}}, 0.049, 0.044), neck);
}

void Body::BuildTop() {
    BodyPart& part = NewPart("上衣", 0x86AFC2);
    const glm::dvec3 chestJoint = Joint("Chest"), spineJoint = Joint("Spine");

    // Chest, waist and pelvis overlap in height: the chest spans 1.13 to 1.485, the waist 0.995 to
    // 1.255 and the pelvis in BuildBottom 0.80 to 1.08. Moving one means checking that its
    // neighbours still reach into it.
    SweepShape chest;
    chest.start = {0.0, 1.13, -0.01};
    chest.length = 0.355;
    chest.halfWidth = Curve{{0.0, 0.112}, {0.3, 0.128}, {0.6, 0.15}, {0.8, 0.158}, {1.0, 0.15}};
    chest.halfDepth = Curve{{0.0, 0.085}, {0.35, 0.1}, {0.65, 0.102}, {1.0, 0.08}};
    chest.frontOffset = Curve{{0.0, 0.006}, {0.5, 0.012}, {1.0, -0.005}};
    chest.exponent = 2.6;
    chest.startCap = 0.05;
    chest.endCap = 0.09;
    SkinBinding chestBinding(Bone("Chest"));
    chestBinding.Blend(Across(chestJoint, -kUp, Bone("Spine"), 0.04));
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        // The upper corners of the chest follow the shoulder bones in part, with 0.8 instead of
        // the full amount. Both the point and the direction are mirrored for the right side.
        chestBinding.Blend(Across(Mirror({0.11, 1.40, -0.015}, left), Mirror({1.0, 0.6, 0.0}, left),
                                  Bone(side + "Shoulder"), 0.04, 0.8));
    }
    AddPiece(part.mesh, chest, chestBinding);

    SweepShape waist;
    waist.start = {0.0, 0.995, -0.004};
    waist.length = 0.26;
    waist.halfWidth = Curve{{0.0, 0.118}, {0.5, 0.105}, {1.0, 0.115}};
    waist.halfDepth = Curve{{0.0, 0.08}, {0.5, 0.075}, {1.0, 0.085}};
    waist.exponent = 2.4;
    waist.startCap = waist.endCap = 0.06;
    SkinBinding waistBinding(Bone("Spine"));
    // The waist meets the chest at the same joint and band that the chest uses towards the spine,
    // only in the opposite direction. Keep the two alike so the overlapping surfaces bend
    // together.
    waistBinding.Blend(Across(spineJoint, -kUp, Bone("Hips"), 0.04))
        .Blend(Across(chestJoint, kUp, Bone("Chest"), 0.04));
    AddPiece(part.mesh, waist, waistBinding);

    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const glm::dvec3 shoulder = Joint(side + "UpperArm"), elbow = Joint(side + "LowerArm");
        // The ball is wider than the sleeve's 0.039 end and fills the joint when the arm bends.
        // The sleeve stops at the elbow; the forearm belongs to the hands part.
        AddPiece(part.mesh, Ball(shoulder, 0.05), SkinBinding(Bone(side + "UpperArm")));
        SkinBinding arm(Bone(side + "UpperArm"));
        arm.Blend(Across(shoulder, shoulder - elbow, Bone(side + "Shoulder"), 0.025))
            .Blend(Across(elbow, elbow - shoulder, Bone(side + "LowerArm"), 0.025));
        const Curve radius{{0.0, 0.039}, {0.2, 0.045}, {0.55, 0.042}, {1.0, 0.028}};
        AddPiece(part.mesh, Limb(shoulder, elbow, kFront, radius, 0.039, 0.028), arm);
    }
}

void Body::BuildBottom() {
    BodyPart& part = NewPart("下装", 0x8E8579);
    SweepShape pelvis;
    pelvis.start = {0.0, 0.80, -0.005};
    pelvis.length = 0.28;
    pelvis.halfWidth = Curve{{0.0, 0.09}, {0.3, 0.155}, {0.55, 0.16}, {1.0, 0.13}};
    pelvis.halfDepth = Curve{{0.0, 0.075}, {0.4, 0.1}, {1.0, 0.085}};
    pelvis.frontOffset = Curve{{0.0, 0.0}, {0.4, -0.008}, {1.0, 0.0}};
    pelvis.exponent = 2.6;
    pelvis.startCap = 0.08;
    pelvis.endCap = 0.05;
    SkinBinding pelvisBinding(Bone("Hips"));
    pelvisBinding.Blend(Across(Joint("Spine"), kUp, Bone("Spine"), 0.04));
    AddPiece(part.mesh, pelvis, pelvisBinding);

    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const glm::dvec3 hip = Joint(side + "UpperLeg"), knee = Joint(side + "LowerLeg");
        const glm::dvec3 ankle = Joint(side + "Foot");
        AddPiece(part.mesh, Ball(hip, 0.072), SkinBinding(Bone(side + "UpperLeg")));

        SkinBinding thigh(Bone(side + "UpperLeg"));
        thigh.Blend(Across(hip, hip - knee, Bone("Hips"), 0.03))
            .Blend(Across(knee, knee - hip, Bone(side + "LowerLeg"), 0.025));
        const Curve thighRadius{{0.0, 0.078}, {0.12, 0.082}, {0.5, 0.068}, {0.85, 0.05}, {1.0, 0.042}};
        AddPiece(part.mesh, Limb(hip, knee, kFront, thighRadius, 0.078, 0.042), thigh);

        // Wider than the 0.042 ends of thigh and shin that meet here, so the ball forms the
        // surface of the knee. The radius is shared through the header and must not be replaced by
        // a local number.
        AddPiece(part.mesh, Ball(knee, kKneeBallRadius), SkinBinding(Bone(side + "LowerLeg")));

        SkinBinding shin(Bone(side + "LowerLeg"));
        shin.Blend(Across(knee, knee - ankle, Bone(side + "UpperLeg"), 0.025))
            .Blend(Across(ankle, ankle - knee, Bone(side + "Foot"), 0.02));
        SweepShape shinShape =
            Limb(knee, ankle, kFront, Curve{{0.0, 0.042}, {0.25, 0.053}, {0.65, 0.038}, {1.0, 0.027}}, 0.042,
                 0.027);
        // A negative front offset pushes the calf backwards. These keys are set after Limb and so
        // run over the whole length including caps, unlike the radius keys, which Limb moved
        // between the joints.
        shinShape.frontOffset = Curve{{0.0, 0.0}, {0.3, -0.008}, {0.8, 0.0}};
        AddPiece(part.mesh, shinShape, shin);
    }
}

void Body::BuildShoes() {
    BodyPart& part = NewPart("鞋子", 0xB07A62);
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const glm::dvec3 ankle = Joint(side + "Foot");
        AddPiece(part.mesh, Ball(ankle, 0.036), SkinBinding(Bone(side + "Foot")));

        // Heel to toe along +z with the sole on y = 0; the side axis is -x, so a positive side
        // offset moves the toes of the left foot towards the middle.
        SweepShape foot;
        // Only x comes from the ankle; height and depth are fixed, so the heel is at z = -0.075
        // and the toe at 0.185.
        foot.start = {ankle.x, 0.0, -0.075};
        foot.axis = kFront;
        foot.front = kUp;
        foot.length = 0.26;
        foot.halfDepth = Curve{{0.0, 0.04}, {0.25, 0.05}, {0.55, 0.036}, {0.8, 0.025}, {1.0, 0.021}};
        // Front is up here, so an offset equal to the half depth puts the underside at 0 along the
        // whole foot and the top at twice the value, 0.1 at a quarter of the length. Change the
        // profile through halfDepth alone.
        foot.frontOffset = foot.halfDepth;
        foot.halfWidth = Curve{{0.0, 0.031}, {0.3, 0.035}, {0.7, 0.046}, {0.9, 0.043}, {1.0, 0.04}};
        const double inward = left ? 1.0 : -1.0;
        foot.sideOffset = Curve{{0.0, 0.0}, {0.7, 0.006 * inward}, {1.0, 0.01 * inward}};
        foot.exponent = 2.8;
        foot.startCap = 0.05;
        foot.endCap = 0.055;
        // The instep under the ankle ball follows the shin a little.
        SkinBinding binding(Bone(side + "Foot"));
        binding.Blend(Across(ankle + kUp * 0.01, kUp, Bone(side + "LowerLeg"), 0.015, 0.5));
        AddPiece(part.mesh, foot, binding);
    }
}

void Body::BuildHands() {
    BodyPart& part = NewPart("手部", 0xDDBF98);
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        const glm::dvec3 elbow = Joint(side + "LowerArm"), wrist = Joint(side + "Hand");
        const HandFrame frame = RestHandFrame(m_skeleton, left);
        const glm::dvec3 along = frame.along, thumbSide = frame.thumb, palm = frame.palm;
        // Forearm and elbow are skin, so they belong to this part. The ball is wider than the
        // sleeve's 0.028 end and shows at the elbow.
        AddPiece(part.mesh, Ball(elbow, 0.037), SkinBinding(Bone(side + "LowerArm")));

        SkinBinding forearm(Bone(side + "LowerArm"));
        forearm.Blend(Across(elbow, -along, Bone(side + "UpperArm"), 0.02))
            .Blend(Across(wrist, along, Bone(side + "Hand"), 0.02));
        const Curve radius{{0.0, 0.029}, {0.22, 0.038}, {0.6, 0.031}, {1.0, 0.021}};
        AddPiece(part.mesh, Limb(elbow, wrist, kFront, radius, 0.029, 0.021), forearm);

        AddPiece(part.mesh, Ball(wrist, 0.027), SkinBinding(Bone(side + "Hand")));

        SweepShape mitten;
        // Starts 0.02 behind the wrist, inside the wrist ball of radius 0.027, and ends 0.175
        // beyond it.
        mitten.start = wrist - along * 0.02;
        mitten.axis = along;
        // With the palm as front, halfDepth is the thickness of the hand, halfWidth its breadth,
        // and the growing frontOffset curls the fingertips towards the palm.
        mitten.front = palm;
        mitten.length = 0.195;
        mitten.halfWidth = Curve{{0.0, 0.022}, {0.25, 0.04}, {0.55, 0.045}, {0.8, 0.042}, {1.0, 0.036}};
        mitten.halfDepth = Curve{{0.0, 0.014}, {0.3, 0.02}, {0.6, 0.017}, {1.0, 0.014}};
        mitten.frontOffset = Curve{{0.0, 0.0}, {0.45, 0.0}, {0.75, 0.005}, {1.0, 0.012}};
        mitten.exponent = 2.4;
        mitten.startCap = 0.025;
        mitten.endCap = 0.045;
        SkinBinding hand(Bone(side + "Hand"));
        hand.Blend(Across(wrist, -along, Bone(side + "LowerArm"), 0.015));
        AddPiece(part.mesh, mitten, hand);

        const glm::dvec3 thumbBase = wrist + along * 0.03 + thumbSide * 0.026 + palm * 0.006;
        // The weights only set the direction; after normalising, the thumb's joint-to-tip distance
        // is 0.058 whatever they are.
        const glm::dvec3 thumbTip =
            thumbBase + glm::normalize(along * 0.9 + thumbSide * 0.1 + palm * 0.2) * 0.058;
        AddPiece(part.mesh, Limb(thumbBase, thumbTip, palm, Curve{{0.0, 0.015}, {1.0, 0.012}}, 0.015, 0.012),
                 SkinBinding(Bone(side + "Hand")));
    }
}

} // namespace fig::mannequin
