/*
 * Turns one letter outline into the visible faces of an extruded solid and writes them to a shape.
 * The outline is split into contours, brought to one running direction, turned into a flat point
 * list, then placed in space and projected; the list then feeds both the side walls and the flat
 * front or back face. Walls are written farthest first and the flat face last, so nearer faces
 * paint over those behind them. The depth method measures how far the eye is from a letter in the
 * same pose. The style and the first-face flag are members, so they carry over from one face, and
 * one letter, to the next.
 */
#include "effects/text3d/face_builder.h"

#include <algorithm>
#include <cmath>

namespace glim {

namespace {

constexpr double kPi3d = 3.1415926535;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
struct Vec2 {
    double x = 0, y = 0;
};

Vec2 Lerp2(Vec2 p, Vec2 r, double s) { return {p.x + (r.x - p.x) * s, p.y + (r.y - p.y) * s}; }

double Radians(double degrees) { return degrees / 180.0 * kPi3d; }

Vec3 RotX(Vec3 p, double a) {
    return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
}
Vec3 RotY(Vec3 p, double a) {
    return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)};
}
Vec3 RotZ(Vec3 p, double a) {
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

// The rotation of a pose (x, then y, then z, in degrees) and its inverse.
struct Rotation3d {
    double ax = 0, ay = 0, az = 0;
    Vec3 Apply(Vec3 p) const { return RotZ(RotY(RotX(p, ax), ay), az); }
    // Undoes the turns in the opposite order with negated angles; keeping the x, y, z order here
    // would not give the inverse once two axes turn.
    Vec3 Inverse(Vec3 p) const { return RotX(RotY(RotZ(p, -az), -ay), -ax); }
};

Rotation3d RotationOf(double x, double y, double z) { return {Radians(x), Radians(y), Radians(z)}; }

// Kinds of the point list: a value of 0 or more starts a contour and holds the index of its last point.
constexpr int kStraightEnd = -1, kControl = -2, kCurveEnd = -3;

// One entry of the point list. The outline pass fills kind and plane, and the projection pass
// fills the rest. Edge values belong to the edge from this point to the next entry, so the last
// point of a contour has none.
struct FacePoint {
    int kind = kStraightEnd;
    Vec2 plane;
    // The scaled point on the front plane before rotation, in the same space as the eye and the
    // light used for the walls.
    Vec3 space;
    Vec2 front, back;
    // facing is the signed distance of the eye from the edge's line, positive on the outer side.
    // light is the light direction along the edge's outward normal, from -1 to 1.
    double facing = 0, light = 0;
    Vec2 u;  // edge direction
    bool hasEdge = false;
};

struct Segment3d {
    Vec2 end;
    bool curved = false;
    Vec2 control;
};
Segment3d SegmentTo(Vec2 end, bool curved = false, Vec2 control = {}) {
    Segment3d s;
    s.end = end;
    s.curved = curved;
    s.control = control;
    return s;
}
FacePoint PointOf(int kind, Vec2 plane) {
    FacePoint p;
    p.kind = kind;
    p.plane = plane;
    return p;
}

// Flattened outline points of the first contour for its orientation.
void FlattenSegment(std::vector<Vec2>& out, Vec2 from, const OutlineVertex& v) {
    if (!v.curved) {
        out.push_back({v.x, v.y});
        return;
    }
    // A curve is a quadratic Bezier with one control point. Its start is not added, because the
    // caller's list already ends with it; at t = 0.5 the weights are 0.25, 0.5 and 0.25.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, m = 1 - t;
        out.push_back(
            {m * m * from.x + 2 * m * t * v.cx + t * t * v.x, m * m * from.y + 2 * m * t * v.cy + t * t * v.y});
    }
}

// 1 when the points run one way, 0 the other (or when they make no area).
int OrientationOf(std::vector<Vec2> p) {
    // A repeated closing point would add a zero-length edge, so it is dropped before the turns are
    // measured.
    if (p.size() > 1 && p.back().x == p.front().x && p.back().y == p.front().y) p.pop_back();
    const std::size_t n = p.size();
    if (n < 3) return 0;
    bool negative = false, positive = false;
    double first = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // The cross product of two successive edges gives the turn at b. The square (0,0), (1,0),
        // (1,1), (0,1) turns by +1 at each corner and yields 1; traced the other way it yields 0.
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (i == 0) first = cross;
        negative = negative || cross < 0;
        positive = positive || cross > 0;
    }
    // Turns of both signs mean the shape is not convex, so one corner proves nothing. The shoelace
    // sum decides instead; it is twice the area, but only its sign matters.
    if (negative && positive) {
        double area = 0;
        for (std::size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[i].y * p[(i + 1) % n].x;
        return area > 0 ? 1 : 0;
    }
    if (!negative && !positive) return 0;
    return first >= 0 ? 1 : 0;
}

// The squared distance in the plane from e to the edge from k along u to a.
double EdgeDistance(Vec2 e, Vec2 k, Vec2 a, Vec2 u) {
    // u must have unit length, since the dot products serve as lengths along the edge. An eye
    // before k or past a is measured to that end, otherwise to the foot of the perpendicular. With
    // k (0,0), a (10,0) and e (4,3), t is -6, the foot is (4,0) and the result is 9.
    const Vec2 ek{e.x - k.x, e.y - k.y};
    if (ek.x * u.x + ek.y * u.y <= 0) return ek.x * ek.x + ek.y * ek.y;
    const Vec2 ea{e.x - a.x, e.y - a.y};
    const double t = ea.x * u.x + ea.y * u.y;
    if (t >= 0) return ea.x * ea.x + ea.y * ea.y;
    const Vec2 foot{a.x + t * u.x - e.x, a.y + t * u.y - e.y};
    return foot.x * foot.x + foot.y * foot.y;
}

swf::Rgba ColourOf(std::uint32_t colour, double brightness, int alpha255) {
    const double b = std::max(0.0, brightness);
    // The lowest byte of the colour goes to the first channel: 0x804020 at brightness 1 gives
    // 0x20, 0x40, 0x80. Alpha is not shaded.
    return swf::Rgba{static_cast<std::uint8_t>(ShadeChannel(static_cast<int>(colour & 0xFF), b)),
                     static_cast<std::uint8_t>(ShadeChannel(static_cast<int>((colour >> 8) & 0xFF), b)),
                     static_cast<std::uint8_t>(ShadeChannel(static_cast<int>((colour >> 16) & 0xFF), b)),
                     static_cast<std::uint8_t>(alpha255)};
}

// The contours of an outline, split at the restart vertices: first, one past the last.
using Contours = std::vector<std::pair<std::size_t, std::size_t>>;

// The first vertex opens a contour even without a restart mark, so back() always has an element.
// The ranges are never empty and together cover each vertex once.
Contours ContoursOf(const std::vector<OutlineVertex>& verts) {
    Contours contours;
    for (std::size_t i = 0; i < verts.size(); ++i)
        if (i == 0 || verts[i].restart)
            contours.push_back({i, i + 1});
        else
            contours.back().second = i + 1;
    return contours;
}

// A ring whose first contour lies inside its second is built the other way round.
bool RingInverted(const std::vector<OutlineVertex>& verts, const Contours& contours) {
    std::vector<std::size_t> restarts;
    for (std::size_t c = 0; c < contours.size(); ++c)
        if (verts[contours[c].first].restart) restarts.push_back(c);
    // Only contours whose first vertex carries the restart mark are counted, and anything but
    // exactly two is not treated as a ring.
    if (restarts.size() != 2) return false;
    auto box = [&](std::size_t c, double b[4]) {
        b[0] = b[2] = verts[contours[c].first].x;
        b[1] = b[3] = verts[contours[c].first].y;
        for (std::size_t i = contours[c].first; i < contours[c].second; ++i) {
            b[0] = std::min<double>(b[0], verts[i].x);
            b[1] = std::min<double>(b[1], verts[i].y);
            b[2] = std::max<double>(b[2], verts[i].x);
            b[3] = std::max<double>(b[3], verts[i].y);
        }
    };
    double a[4], b[4];
    box(restarts[0], a);
    box(restarts[1], b);
    // Strict on all four sides: boxes that share an edge do not count as nested. The boxes come
    // from the vertices alone, without the control points.
    return a[0] > b[0] && a[1] > b[1] && a[2] < b[2] && a[3] < b[3];
}

// Orientation from the first contour, without its last vertex when there are more.
int FirstContourOrientation(const std::vector<OutlineVertex>& verts, const Contours& contours, bool invert) {
    // Needs at least one contour; the caller returns early on an empty outline.
    const auto [first, end] = contours.front();
    const std::size_t last = contours.size() > 1 && end - first > 1 ? end - 1 : end;
    std::vector<Vec2> flat{{verts[first].x, verts[first].y}};
    // flat.back() is passed by value, so the start point survives when the list reallocates while
    // it grows.
    for (std::size_t i = first + 1; i < last; ++i) FlattenSegment(flat, flat.back(), verts[i]);
    const int orientation = OrientationOf(std::move(flat));
    // In an inverted ring the measured contour is the inner one, so the answer is flipped to
    // describe the outer one.
    return invert ? 1 - orientation : orientation;
}

// Where an outline's vertices lie on the letter's plane (pixels).
struct PlaneMap {
    // Holds references, so the map must not outlive the outline and the place it was made from.
    const Outline3d& outline;
    const LetterPlace& at;
    PointI centre;
    Vec2 operator()(double vx, double vy) const {
        // A centred letter has its own centre at the origin, so the rotation turns it on the spot.
        // Its position comes back later through the shape's origin.
        if (at.centred) return {(vx - at.cx) * at.scale, (vy - at.cy) * at.scale};
        return {(vx + at.x) * at.scale + outline.x - centre.x, (vy + at.y) * at.scale + outline.y - centre.y};
    }
};

// Each contour as segments from its start point, which lies on its last point.
std::vector<FacePoint> FacePointsOf(const std::vector<OutlineVertex>& verts, const Contours& contours, int orientation,
                                    const PlaneMap& plane) {
    std::vector<FacePoint> pts;
    for (const auto& [first, end] : contours) {
        std::vector<Segment3d> segs;
        for (std::size_t i = first; i < end; ++i) {
            const OutlineVertex& v = verts[i];
            // A curved first vertex is kept as a segment, which then runs from the contour's last
            // point.
            if (i == first && !v.curved) continue;  // the start point itself
            segs.push_back(SegmentTo(plane(v.x, v.y), v.curved, v.curved ? plane(v.cx, v.cy) : Vec2{}));
        }
        const OutlineVertex& v0 = verts[first];
        const OutlineVertex& vl = verts[end - 1];
        // Only a lone contour gets a closing line, and only if its end differs from a straight
        // start. With several contours, each one simply begins at its last vertex.
        if (contours.size() == 1 && !v0.curved && (vl.x != v0.x || vl.y != v0.y))
            segs.push_back(SegmentTo(plane(v0.x, v0.y)));
        // A contour of one straight vertex becomes a zero-length segment, so that segs.back()
        // below is valid.
        if (segs.empty()) segs.push_back(SegmentTo(plane(v0.x, v0.y)));
        if (orientation == 0 && segs.size() > 1) {
            // Traced backwards: from the start (on the last point) through the same points in
            // reverse, each segment keeping its kind and control point.
            std::vector<Segment3d> rev;
            for (std::size_t j = segs.size(); j-- > 0;) {
                // For segments ending at P1, P2, P0 the reversed ends are P2, P1, P0, so the start
                // point stays the same.
                const Vec2 to = j > 0 ? segs[j - 1].end : segs.back().end;
                rev.push_back(SegmentTo(to, segs[j].curved, segs[j].control));
            }
            segs = std::move(rev);
        }
        const std::size_t start = pts.size();
        // The kind is a placeholder until the contour's length is known.
        pts.push_back(PointOf(0, segs.back().end));
        for (const Segment3d& s : segs) {
            if (s.curved) {
                pts.push_back(PointOf(kControl, s.control));
                pts.push_back(PointOf(kCurveEnd, s.end));
            } else {
                pts.push_back(PointOf(kStraightEnd, s.end));
            }
        }
        // An index into the whole list, not into the contour. A triangle that comes first takes
        // entries 0 to 3, and entry 0 gets kind 3.
        pts[start].kind = static_cast<int>(pts.size() - 1);
    }
    return pts;
}

// A wall to draw: k is the list index where its edge or curve starts, and distance is the squared
// distance that sorts it.
struct SideFace {
    std::size_t k;
    double distance;
};

// The points in space and projected, from the last to the first, with the side faces that turn
// towards the eye, farthest first. False, with the points half done, when a point comes nearer
// than the near limit.
bool ProjectFacePoints(std::vector<FacePoint>& pts, const Letter3dPose& pose, const Rotation3d& r, double d,
                       const Vec3& eye, const Vec3& lightObj, std::vector<SideFace>& sides) {
    const double focal = pose.focalLength;
    const double zFront = pose.zscale * (-pose.thickness / 2.0);
    // Rotation is linear, so one rotated step leads from any front point to its back point.
    const Vec3 depthStep = r.Apply({0, 0, pose.zscale * pose.thickness});
    auto project = [&](Vec3 p) -> Vec2 { return {focal * p.x / p.z + 150, focal * p.y / p.z + 150}; };
    const std::size_t n = pts.size();
    // Runs backwards because a contour start copies its last point, and each edge needs the point
    // after it. Going forwards would read points not yet computed.
    for (std::size_t k = n; k-- > 0;) {
        FacePoint& K = pts[k];
        if (K.kind >= 0) {
            const FacePoint& last = pts[static_cast<std::size_t>(K.kind)];
            K.space = last.space;
            K.front = last.front;
            K.back = last.back;
        } else {
            K.space = {pose.xscale * K.plane.x, pose.yscale * K.plane.y, zFront};
            const Vec3 rp = r.Apply(K.space);
            // d puts an unrotated, unshifted front plane at the focal length when zscale is 1.
            // With focal length 500 and thickness 20, d is 510 and z is -10 + 510 = 500, so x = 30
            // projects to 30 + 150 = 180.
            const Vec3 p{rp.x + pose.tx, rp.y + pose.ty, rp.z + pose.tz + d};
            const Vec3 q{p.x + depthStep.x, p.y + depthStep.y, p.z + depthStep.z};
            // Back points obey the near limit too: a point at or behind the eye plane has no projection.
            if (p.z < kNearLimit || q.z < kNearLimit) return false;
            K.front = project(p);
            K.back = project(q);
        }
        const std::size_t a = (k + 1) % n;
        const FacePoint& A = pts[a];
        // The next entry starts another contour, or the list wrapped round, so no edge leaves this
        // point.
        if (A.kind >= 0) continue;
        // The angle of the outward normal for contours in the unified direction: an edge along +x
        // gives -90 degrees and the normal (0,-1). Going through the angle also keeps normal and
        // direction at unit length for a zero-length edge, where a division would fail.
        const double phi = std::atan2(-(A.space.x - K.space.x), A.space.y - K.space.y);
        const Vec2 normal{std::cos(phi), std::sin(phi)};
        K.u = {-std::sin(phi), std::cos(phi)};
        K.hasEdge = true;
        // The walls run parallel to z, so the eye's x and y alone decide which side it is on.
        K.facing = (eye.x - K.space.x) * normal.x + (eye.y - K.space.y) * normal.y;
        K.light = lightObj.x * normal.x + lightObj.y * normal.y;
        const Vec2 e{eye.x, eye.y};
        const Vec2 k2{K.space.x, K.space.y}, a2{A.space.x, A.space.y};
        double distance = 0;
        if (A.kind == kStraightEnd) {
            if (!(K.facing > 0)) continue;
            distance = EdgeDistance(e, k2, a2, K.u);
        } else if (A.kind == kControl) {
            // A curve is judged by both legs of its control polygon, K to A and A to the curve's
            // end, and dropped only when neither faces the eye. The second leg was already
            // computed by the backward run.
            if (!(K.facing > 0 || A.facing > 0)) continue;
            const FacePoint& B = pts[(a + 1) % n];
            distance =
                K.facing > A.facing ? EdgeDistance(e, k2, a2, K.u) : EdgeDistance(e, a2, {B.space.x, B.space.y}, A.u);
        } else {
            // K is a control point here. Its edge values had to be set before this skip, because
            // the curve's start reads them next.
            continue;  // drawn with its control point's face
        }
        // Farthest first; among equal distances the first inserted stays first.
        auto at2 = std::find_if(sides.begin(), sides.end(), [&](const SideFace& s) { return s.distance < distance; });
        sides.insert(at2, SideFace{k, distance});
    }
    return true;
}

}  // namespace

int ShadeChannel(int channel, double brightness) {
    const double v = std::trunc(channel * brightness);
    // The upper limit is tested before the cast, so a huge product never overflows the int. 200 at
    // 1.5 gives 255, and 101 at 0.5 gives 50.
    return v >= 255 ? 255 : static_cast<int>(std::max(0.0, v));
}

float FaceBuilder::LetterDepth(const Outline3d& outline, const LetterPlace& at, const Letter3dPose& pose) const {
    // A centred letter turns about its own centre, which therefore does not move.
    const Rotation3d r = at.centred ? Rotation3d{} : RotationOf(pose.xrotate, pose.yrotate, pose.zrotate);
    const double d = pose.focalLength + pose.thickness / 2.0;
    double ox = 0, oy = 0;
    if (at.centred) {
        // Shifts the eye by the letter's position, cut to whole pixels, since a centred letter is
        // built around the origin.
        ox = std::trunc((-at.cx - at.x) * at.scale - outline.x + m_Centre.x);
        oy = std::trunc((-at.cy - at.y) * at.scale - outline.y + m_Centre.y);
    }
    Vec3 e = r.Inverse({-(pose.tx - ox), -(pose.ty - oy), -pose.tz - d});
    if (!at.centred) {
        // Without centring the whole text turns together, so the letter's centre is subtracted
        // only after the eye is brought into unrotated space.
        e.x -= (at.cx + at.x) * at.scale + outline.x - m_Centre.x;
        e.y -= (at.cy + at.y) * at.scale + outline.y - m_Centre.y;
    }
    // Still squared, which is enough to order letters by distance but is not a length.
    return static_cast<float>(e.x * e.x + e.y * e.y + e.z * e.z);
}

// m_Style must be set before a face begins. The very first face ignores newFace, and a false
// newFace only moves the pen, so the contour joins the current face.
void FaceBuilder::BeginFaceContour(double x, double y, bool newFace) {
    if (m_FirstFace) {
        m_FirstFace = false;
        m_Shape.BeginFirstFace(m_Style, x, y);
    } else if (newFace) {
        m_Shape.BeginNextFace(m_Style, x, y);
    } else {
        m_Shape.MoveTo(x, y);
    }
}

void FaceBuilder::Build3DFaces(const Outline3d& outline, const LetterPlace& at, std::uint32_t colour,
                               const Letter3dPose& pose) {
    if (!outline.vertices || outline.vertices->empty()) return;
    const std::vector<OutlineVertex>& verts = *outline.vertices;
    const double ambient = pose.ambient * 0.01;
    const Rotation3d r = RotationOf(pose.xrotate, pose.yrotate, pose.zrotate);
    const Vec3 light = RotationOf(pose.lightX, pose.lightY, pose.lightZ).Apply({0, 0, -1});
    const double d = pose.focalLength + pose.thickness / 2.0;

    // Plane points and the offsets subtracted from every written coordinate.
    double offX = 0, offY = 0;
    // In twips, 20 to the pixel. Subtracting these offsets moves the centred letter back to its
    // place in the text.
    if (at.centred) {
        offX = std::trunc(((-at.cx - at.x) * at.scale - outline.x + m_Centre.x) * 20);
        offY = std::trunc(((-at.cy - at.y) * at.scale - outline.y + m_Centre.y) * 20);
    }
    // The clamp keeps the value within 32 bits before the cast. The origin is set even if the
    // letter is then dropped for being too near.
    m_Shape.SetOrigin(swf::Twips(static_cast<std::int32_t>(std::clamp(offX, -1e9, 1e9))),
                      swf::Twips(static_cast<std::int32_t>(std::clamp(offY, -1e9, 1e9))));
    const PlaneMap plane{outline, at, m_Centre};
    const Contours contours = ContoursOf(verts);
    const int orientation = FirstContourOrientation(verts, contours, RingInverted(verts, contours));
    std::vector<FacePoint> pts = FacePointsOf(verts, contours, orientation, plane);

    const int alpha = static_cast<int>(std::trunc(pose.alpha));
    const double zFront = pose.zscale * (-pose.thickness / 2.0);
    const double zBack = pose.zscale * (pose.thickness / 2.0);
    // The eye is the origin of view space, carried back through the pose so that facing tests work
    // on unrotated points.
    const Vec3 eye = r.Inverse({-pose.tx, -pose.ty, -pose.tz - d});
    const Vec3 lightObj = r.Inverse(light);
    std::vector<SideFace> sides;
    // One point inside the near limit drops the whole letter, walls included.
    if (!ProjectFacePoints(pts, pose, r, d, eye, lightObj, sides)) return;
    const std::size_t n = pts.size();

    const std::uint32_t black = 0;
    auto setStyle = [&](double brightness) {
        const int transparency = std::clamp(100 - alpha, 0, 100);
        // Percent to 0..255, rounded: alpha 50 gives 127.5 + 0.5 = 128, so the fill gets 255 - 128
        // = 127. The outline stays opaque black at any alpha.
        const int t = static_cast<int>(std::trunc(transparency * 255 / 100.0 + 0.5));
        m_Style.fill = ColourOf(colour, brightness, 255 - t);
        m_Style.line = ColourOf(black, 0, 255);
        m_Style.lineWidth = std::max(0, pose.lineThickness);
    };
    for (const SideFace& s : sides) {
        const FacePoint& K = pts[s.k];
        const FacePoint& A = pts[(s.k + 1) % n];
        if (A.kind == kStraightEnd) {
            // Maps light from -1..1 to 0..1 and adds the ambient part: light 0 with ambient 20
            // gives 0.7.
            setStyle(ambient + (K.light + 1) / 2);
            BeginFaceContour(K.front.x, K.front.y, true);
            m_Shape.LineTo(K.back.x, K.back.y);
            m_Shape.LineTo(A.back.x, A.back.y);
            m_Shape.LineTo(A.front.x, A.front.y);
            m_Shape.LineTo(K.front.x, K.front.y);
            continue;
        }
        const FacePoint& B = pts[(s.k + 2) % n];
        // The mean of the two legs' brightness, so the curved wall has one flat shade.
        setStyle(ambient + (K.light + A.light) / 4 + 0.5);
        const bool kFaces = K.facing > 0, aFaces = A.facing > 0;
        if (kFaces && aFaces) {
            BeginFaceContour(K.front.x, K.front.y, true);
            m_Shape.LineTo(K.back.x, K.back.y);
            // CurveTo takes the end point first and the control point second.
            m_Shape.CurveTo(B.back.x, B.back.y, A.back.x, A.back.y);
            m_Shape.LineTo(B.front.x, B.front.y);
            m_Shape.CurveTo(K.front.x, K.front.y, A.front.x, A.front.y);
        } else if (aFaces) {
            // Only the part next to B faces the eye. The split is where facing, taken as linear
            // along the curve, crosses zero: with A at 3 and K at -1, sp is 0.75 and three
            // quarters of the curve, counted from B, are drawn.
            const double sp = std::abs(A.facing) / (std::abs(K.facing) + std::abs(A.facing));
            // De Casteljau's split at sp: q is the control point of the kept part and sf its end
            // on the curve. The back edge uses the same sp, so both edges end at matching points.
            const Vec2 q = Lerp2(B.front, A.front, sp), sf = Lerp2(q, Lerp2(A.front, K.front, sp), sp);
            const Vec2 qb = Lerp2(B.back, A.back, sp), sb = Lerp2(qb, Lerp2(A.back, K.back, sp), sp);
            BeginFaceContour(B.front.x, B.front.y, true);
            m_Shape.LineTo(B.back.x, B.back.y);
            m_Shape.CurveTo(sb.x, sb.y, qb.x, qb.y);
            m_Shape.LineTo(sf.x, sf.y);
            m_Shape.CurveTo(B.front.x, B.front.y, q.x, q.y);
        } else {
            // The mirror case, counted from K. A listed wall has at least one facing leg, so
            // K.facing is above 0 here and the divisor cannot be zero.
            const double sp = std::abs(K.facing) / (std::abs(A.facing) + std::abs(K.facing));
            const Vec2 q = Lerp2(K.front, A.front, sp), sf = Lerp2(q, Lerp2(A.front, B.front, sp), sp);
            const Vec2 qb = Lerp2(K.back, A.back, sp), sb = Lerp2(qb, Lerp2(A.back, B.back, sp), sp);
            BeginFaceContour(sf.x, sf.y, true);
            m_Shape.LineTo(sb.x, sb.y);
            m_Shape.CurveTo(K.back.x, K.back.y, qb.x, qb.y);
            m_Shape.LineTo(K.front.x, K.front.y);
            m_Shape.CurveTo(sf.x, sf.y, q.x, q.y);
        }
    }

    // The front face, or else the back face; neither while the eye lies between them.
    const bool front = eye.z < zFront;
    if (!front && !(eye.z > zBack)) return;
    // The front face looks along -z and the back face along +z, hence the opposite signs. An
    // unrotated light and letter give the front ambient + 1.
    setStyle(ambient + ((front ? -lightObj.z : lightObj.z) + 1) / 2);
    bool firstContour = true;
    for (std::size_t i = 0; i < n; ++i) {
        const FacePoint& p = pts[i];
        const Vec2 at2 = front ? p.front : p.back;
        if (p.kind >= 0) {
            // Only the first contour opens a face; the later ones join it, so holes and outer
            // contours share one fill.
            BeginFaceContour(at2.x, at2.y, firstContour);
            firstContour = false;
        } else if (p.kind == kStraightEnd) {
            m_Shape.LineTo(at2.x, at2.y);
        } else if (p.kind == kControl) {
            // A control point is directly followed by its curve end, and the curve is drawn here.
            // The curve end itself therefore matches no branch.
            const FacePoint& next = pts[(i + 1) % n];
            const Vec2 to = front ? next.front : next.back;
            m_Shape.CurveTo(to.x, to.y, at2.x, at2.y);
        }
    }
}

}  // namespace glim
