// The 3D effect classes: names, engine folders, shared-setting defaults and own values.

#include "effects/text3d/effect3d.h"

namespace glim {

namespace {

using Row3d = Field3dRow;

// The head fields every class but two has.
Field3dDesc Direction(int v) { return {"sub_order", v, "$so$", 2993, false, 0, 4, 0, Row3d::Head}; }
// A yes/no in the head, so its row number stays 0 and it takes no place among the own rows.
Field3dDesc Reverse(int v) { return {"reverse_sub_effect", v, "$rs$", 2990, true, 0, 1, 0, Row3d::Head}; }
// A head switch with its own name, token and label, for classes that put something else where
// Reverse usually stands: "decend" in Ascension and "end_seated" in Krazy.
Field3dDesc Lead(const char* name, int v, const char* token, int label) {
    return {name, v, token, label, true, 0, 1, 0, Row3d::Head};
}
// The limits belong to the row; the default is not checked against them here, so a new entry must
// keep it between low and high. `row` counts from 1 and sets the place in the list independently
// of the declared order.
Field3dDesc Int(const char* name, int v, const char* token, int label, int low, int high, int row) {
    return {name, v, token, label, false, low, high, row, Row3d::Own};
}
// Stored as an int like the other fields, with 0 and 1 as its limits; the flag is what marks it as
// a yes/no row.
Field3dDesc YesNo(const char* name, int v, const char* token, int label, int row) {
    return {name, v, token, label, true, 0, 1, row, Row3d::Own};
}

// Labels used by several classes. A label is only the shown text and is not tied to a script
// variable: kYRot labels "y_rotations" in Tornado but "x_rotations" in Clockwise, Tarzan and
// ZoomY.
constexpr int kXRot = 3584, kYRot = 3596, kZRot = 3585, kMaxY = 3586, kMaxZ = 3597, kScaling = 3598;
constexpr int kAlpha = 3230, kRotations = 3044, kMaxDistance = 3623, kTwist = 3736, kRotatePhrase = 3729;
// These two name rows of the shared shading settings and are used as `omitShading`. Leaving out
// such a row hides the setting but keeps its default in the description.
constexpr int kFocalRow = 3587, kThicknessRow = 3588;

// frames, loop, focal length, thickness, line thickness, ambient, light x/y/z, point removal, hue cycles
constexpr Shared3dSettings Shared(int frames, int loop, int focal = 200, int thickness = 10, int ambient = 37,
                                  int lx = 0, int ly = 276, int lz = 155, float hue = 0.0f) {
    // Filled by position, so the order must follow Shared3dSettings. The fixed 0 is the line
    // thickness and the fixed 1 the point removal. Shared(40, 0) gives 40 frames, loop 0, focal
    // length 200, thickness 10, ambient 37 and light 0/276/155; note the thickness of 10, where
    // the bare struct has 20.
    return Shared3dSettings{frames, loop, focal, thickness, 0, ambient, lx, ly, lz, 1, hue};
}

// Three own rows of rotations about x and z and a distance (Tossing's layout).
std::vector<Field3dDesc> XZDistance(int so, const char* name, int v, const char* token, int label, int high) {
    // Name and token are passed apart, so the distance is kept under "$my$" whatever the script
    // calls it: "max_delta_y" in Tossing, "max_delta" in Punch Left, "max_delta_z" in Punch Wave.
    return {Direction(so), Reverse(0), Int("x_rotations", 1, "$xr$", kXRot, 0, 10, 1),
            Int("z_rotations", 1, "$zr$", kZRot, 0, 10, 2), Int(name, v, token, label, 0, high, 3)};
}
// Direction, reverse, x rotations, a z distance and a switch. The last two parameters rename that
// switch and its label while its token stays "$us$"; Sticks uses this for "use_centering".
std::vector<Field3dDesc> XDistanceScaling(int so, int rs, int x, int mz, int us, const char* usName = "use_scaling",
                                          int usLabel = kScaling) {
    return {Direction(so), Reverse(rs), Int("x_rotations", x, "$xr$", kXRot, 0, 10, 1),
            Int("max_delta_z", mz, "$mz$", kMaxZ, 0, 1000, 2), YesNo(usName, us, "$us$", usLabel, 3)};
}
// Here transparency has the token "$ua$", while other classes keep "use_alpha" under "$us$". A
// token has its meaning within one class, so a value cannot be matched across classes by token.
std::vector<Field3dDesc> YZAlpha(int so, int ua) {
    return {Direction(so), Reverse(0), Int("y_rotations", 1, "$yr$", kYRot, 0, 10, 1),
            Int("z_rotations", 1, "$zr$", kZRot, 0, 10, 2), YesNo("use_alpha", ua, "$ua$", kAlpha, 3)};
}
// One rotation row and one switch whose name the class picks. The token is "$us$" in either case,
// for "use_alpha" in Astroids as for "use_scaling" in Zed Rotor.
std::vector<Field3dDesc> XOwnSwitch(int so, int x, const char* name, int v, int label) {
    return {Direction(so), Reverse(0), Int("x_rotations", x, "$xr$", kXRot, 0, 10, 1),
            YesNo(name, v, "$us$", label, 2)};
}
// Rotations, a z distance, scaling and transparency (the Arch family).
std::vector<Field3dDesc> XZScalingAlpha(int x, int xLabel, int mz, int us, int ua) {
    // The fields stand at indexes 0 to 5 in this order, and Badge changes them by index, so a
    // field inserted here would shift its edits. `xLabel` changes the shown text alone: the
    // variable stays "x_rotations" and the token "$xr$".
    return {Direction(4),
            Reverse(0),
            Int("x_rotations", x, "$xr$", xLabel, 0, 10, 1),
            Int("max_delta_z", mz, "$mz$", kMaxZ, 0, 1000, 2),
            YesNo("use_scaling", us, "$us$", kScaling, 3),
            YesNo("use_alpha", ua, "$ua$", kAlpha, 4)};
}
// A distance under "$mz$", scaling and transparency (the Bullet family).
std::vector<Field3dDesc> DistanceScalingAlpha(int so, const char* name, int v, int label, int us, int ua) {
    // The caller picks the variable and the label of the distance; the token stays "$mz$" for
    // Bullet's "max_delta_x" and Recoiler's "max_delta_y" alike. The limits are 0 to 1000 for the
    // whole family.
    return {Direction(so), Reverse(0), Int(name, v, "$mz$", label, 0, 1000, 1),
            YesNo("use_scaling", us, "$us$", kScaling, 2), YesNo("use_alpha", ua, "$ua$", kAlpha, 3)};
}
// Both own fields are switches, twist at index 2 and transparency at index 3. Rods 2 swaps these
// two by index, so their places matter.
std::vector<Field3dDesc> TwistAlpha(int so, int tw, int ua) {
    return {Direction(so), Reverse(0), YesNo("twist", tw, "$tw$", kTwist, 1),
            YesNo("use_alpha", ua, "$ua$", kAlpha, 2)};
}

// `n` counts from 0 and must stay below 5, as it indexes the three arrays unchecked. User(2) gives
// "$3d3$", "My 3D Effect 3", the number 6016 and the folder of script 3. The class name is the
// same for the five, so the tag or the number has to tell them apart.
Effect3dDesc User(int n) {
    static const char* const kTags[] = {"$3d1$", "$3d2$", "$3d3$", "$3d4$", "$3d5$"};
    static const char* const kNames[] = {"My 3D Effect 1", "My 3D Effect 2", "My 3D Effect 3", "My 3D Effect 4",
                                         "My 3D Effect 5"};
    static const char* const kFolders[] = {"3D Scripts/My Scripts/3D Script 1", "3D Scripts/My Scripts/3D Script 2",
                                           "3D Scripts/My Scripts/3D Script 3", "3D Scripts/My Scripts/3D Script 4",
                                           "3D Scripts/My Scripts/3D Script 5"};
    // Takes the struct's own defaults rather than those of Shared(): 50 frames, loop 1 and
    // thickness 20.
    Effect3dDesc d{"CMy3dEffect", kTags[n], kNames[n], 6014 + n, kFolders[n], Shared3dSettings{}};
    // Has to be set by hand, because a description is Canned by default and would then report a
    // parameter list.
    d.kind = Class3dKind::User;
    return d;
}

std::vector<Effect3dDesc> MakeDescs() {
    // Entries are filled by position: class, tag, shown name, kind number, folder, shared
    // settings, fields, token order, script order, setters, then optionally the hidden shading
    // row. An empty `{}` for an order means the declared order. Letter i of the setters belongs to
    // field i, so a field added in the middle needs its letter at the same place, and any index
    // list has to be renumbered.
    std::vector<Effect3dDesc> d;
    // Tossing and the classes with five own fields.
    d.push_back({"CTossing3d",
                 "$ts3d$",
                 "Tossing",
                 3577,
                 "3D Scripts/Tossing",
                 Shared(40, 0),
                 XZDistance(0, "max_delta_y", 50, "$my$", kMaxY, 500),
                 {},
                 {},
                 "ABCDE"});
    d.push_back({"CTumblingIn3d",
                 "$tu3d$",
                 "Tumbling In",
                 3579,
                 "3D Scripts/Tumbling In",
                 Shared(50, 0),
                 YZAlpha(2, 1),
                 {},
                 {},
                 "ABCDE"});
    // The distance default of 400 lies within the 0 to 1000 of its row, and scaling starts off.
    d.push_back({"CTurning3d",
                 "$tr3d$",
                 "Turning",
                 3581,
                 "3D Scripts/Turning",
                 Shared(50, 0),
                 XDistanceScaling(0, 0, 1, 400, 0),
                 {},
                 {},
                 "ABCDE"});
    d.push_back({"CJumpOutLeft3d",
                 "$jol3d$",
                 "Jump Out Left",
                 6028,
                 "3D Scripts/JumpOutLeft",
                 Shared(40, 0),
                 XZDistance(0, "max_delta", 50, "$my$", kMaxDistance, 500),
                 {},
                 {},
                 "ABCDE"});
    // Has the same settings and fields as Jump Out Left; tag, number and folder make the
    // difference.
    d.push_back({"CPunchLeft3d",
                 "$pl3d$",
                 "Punch Left",
                 6034,
                 "3D Scripts/PunchLeft",
                 Shared(40, 0),
                 XZDistance(0, "max_delta", 50, "$my$", kMaxDistance, 500),
                 {},
                 {},
                 "ABCDE"});
    {
        // The same layout with the distance along z, still under "$my$" and with the limit of 500
        // instead of the 1000 that other "max_delta_z" rows have.
        auto f = XZDistance(0, "max_delta_z", 100, "$my$", kMaxZ, 500);
        d.push_back(
            {"CPunchWave3d", "$pw3d$", "Punch Wave", 6035, "3D Scripts/PunchWave", Shared(40, 0), f, {}, {}, "ABCDE"});
    }
    // One of the two classes whose reverse switch starts at 1; Clockwise is the other.
    d.push_back({"CNewton3d",
                 "$ne3d$",
                 "Roll Over",
                 6042,
                 "3D Scripts/Newton",
                 Shared(50, 0),
                 XDistanceScaling(0, 1, 0, 400, 1),
                 {},
                 {},
                 "ABCDE"});
    d.push_back({"CShuffle3d",
                 "$sh3d$",
                 "Shuffle",
                 6044,
                 "3D Scripts/Shuffle",
                 Shared(30, 0),
                 XDistanceScaling(4, 0, 1, 0, 0),
                 {},
                 {},
                 "ABCDE"});
    // The last switch is "use_centering" with its own label, though its token is still "$us$".
    d.push_back({"CSticks3d",
                 "$st3d$",
                 "Sticks",
                 6038,
                 "3D Scripts/Sticks",
                 Shared(50, 0),
                 XDistanceScaling(2, 0, 8, 400, 0, "use_centering", 3626),
                 {},
                 {},
                 "ABCDE"});
    // Written out because its distance ends at 100 and its rotation row has the plain name
    // "rotations", which the helpers do not offer.
    d.push_back({"CSwarm3d",
                 "$sw3d$",
                 "Swarm",
                 6039,
                 "3D Scripts/Swarm",
                 Shared(75, 0),
                 {Direction(0), Reverse(0), Int("rotations", 4, "$xr$", kRotations, 0, 10, 1),
                  Int("max_delta", 50, "$mz$", kMaxDistance, 0, 100, 2), YesNo("use_alpha", 1, "$us$", kAlpha, 3)},
                 {},
                 {},
                 "ABCDE"});
    d.push_back({"CBackFlip3d",
                 "$bf3d$",
                 "Back Flip",
                 6021,
                 "3D Scripts/BackFlip",
                 Shared(40, 0),
                 YZAlpha(0, 0),
                 {},
                 {},
                 "ABCDE"});
    // The setters skip C: "ABDEF" gives A to the direction, B to "decend", D to the distance, E to
    // transparency and F to scaling. SetOption('C', ...) therefore does nothing here.
    d.push_back({"CAscension3d",
                 "$ac3d$",
                 "Ascension",
                 6052,
                 "3D Scripts/Ascension",
                 Shared(30, 0),
                 {Direction(2), Lead("decend", 0, "$de$", 3718), Int("max_delta_y", 200, "$mz$", kMaxY, 0, 1000, 1),
                  YesNo("use_alpha", 1, "$ua$", kAlpha, 2), YesNo("use_scaling", 0, "$us$", kScaling, 3)},
                 {},
                 {},
                 "ABDEF"});
    // Four own fields.
    d.push_back({"CKrazy3d",
                 "$kr3d$",
                 "Krazy",
                 6029,
                 "3D Scripts/Krazy",
                 Shared(40, 0),
                 {Direction(0), Lead("end_seated", 1, "$rs$", 3624), Int("rotations", 6, "$xr$", kRotations, 0, 10, 1),
                  YesNo("use_scaling", 1, "$us$", kScaling, 2)},
                 {},
                 {},
                 "ABCE"});
    // The variable is "y_rotations" but the token is "$xr$". The setters skip D, so scaling is
    // reached through E.
    d.push_back({"CTornado3d",
                 "$to3d$",
                 "Tornado",
                 6040,
                 "3D Scripts/Tornado",
                 Shared(50, 0),
                 {Direction(2), Reverse(0), Int("y_rotations", 1, "$xr$", kYRot, 0, 10, 1),
                  YesNo("use_scaling", 1, "$us$", kScaling, 2)},
                 {},
                 {},
                 "ABCE"});
    d.push_back({"CAstroids3d",
                 "$as3d$",
                 "Astroids",
                 6020,
                 "3D Scripts/Astroids",
                 Shared(75, 0),
                 XOwnSwitch(4, 1, "use_alpha", 0, kAlpha),
                 {},
                 {},
                 "ABCE"});
    {
        auto f = XOwnSwitch(4, 0, "use_scaling", 0, kScaling);
        // The direction is kept and stored, but neither shown nor handed to the engine.
        f[0].where = Row3d::None;
        // Works together with the line above: one takes the direction out of the rows, the other
        // out of the script's variables. Its token and its setter A remain, so the field must not
        // be removed from the list.
        f[0].script = false;
        d.push_back(
            {"CBoomerang3d", "$bo3d$", "Boomerang", 6022, "3D Scripts/Boomerang", Shared(50, 1), f, {}, {}, "ABCE"});
    }
    // Transparency is kept under "$us$" and set through E, the letter that means scaling in Krazy
    // and Tornado.
    d.push_back({"CElastic3d",
                 "$el3d$",
                 "Elastic",
                 6025,
                 "3D Scripts/Elastic",
                 Shared(75, 0),
                 {Direction(0), Reverse(0), Int("rotations", 1, "$xr$", kRotations, 0, 10, 1),
                  YesNo("use_alpha", 0, "$us$", kAlpha, 2)},
                 {},
                 {},
                 "ABCE"});
    d.push_back({"CZedRotor3d",
                 "$zr3d$",
                 "Zed Rotor",
                 6041,
                 "3D Scripts/ZedRotor",
                 Shared(50, 0),
                 XOwnSwitch(4, 1, "use_scaling", 1, kScaling),
                 {},
                 {},
                 "ABCE"});
    // The classes that depart from the pattern.
    d.push_back({"CClockwise3d",
                 "$cl3d$",
                 "Clockwise",
                 6053,
                 "3D Scripts/Clockwise",
                 Shared(30, 0, 300),
                 {Direction(4), Reverse(1), Int("x_rotations", 1, "$xr$", kYRot, 0, 10, 1),
                  YesNo("use_scaling", 1, "$us$", kScaling, 2), Int("phrase_width", 100, "$pw$", 3719, 0, 200, 3),
                  Int("spacing", 30, "$sp$", 3720, 0, 40, 4), Int("letter_scale", 100, "$ls$", 3721, 0, 200, 5),
                  Int("end_pos", 200, "$ep$", 3722, 0, 360, 6)},
                 {},
                 {},
                 "ABCDEFGH"});
    // The token order {0, 1, 2, 3, 5, 4} stores scaling before "alternate", while the script gets
    // them as declared. The setters follow the declared fields, so "ABCDFE" gives F to "alternate"
    // and E to scaling. The thickness row is hidden, yet the thickness is 20, and this is the one
    // entry with a hue cycle value.
    d.push_back({"CDisco3d",
                 "$di3d$",
                 "Disco Lights",
                 6054,
                 "3D Scripts/Disco",
                 Shared(30, 0, 300, 20, 37, 0, 276, 155, 0.3f),
                 {Direction(0), Reverse(0), Int("beam_spread", 4, "$bs$", 3723, 0, 10, 1),
                  Int("beam_height", 100, "$bh$", 3724, 0, 200, 2), YesNo("alternate", 1, "$al$", 3725, 3),
                  YesNo("use_scaling", 1, "$us$", kScaling, 4)},
                 {0, 1, 2, 3, 5, 4},
                 {},
                 "ABCDFE",
                 kThicknessRow});
    // Has no direction field, so its setters begin with B for reverse at index 0. "invert_wave" is
    // declared second but shown as the fifth own row, after the four numbers.
    d.push_back({"CDragon3d",
                 "$dr3d$",
                 "Dragon",
                 6055,
                 "3D Scripts/Dragon",
                 Shared(60, 1, 300),
                 {Reverse(0), YesNo("invert_wave", 0, "$iw$", 3735, 5), Int("dia", 10, "$di$", 3726, 0, 200, 1),
                  Int("spacing", 10, "$sp$", 3720, 0, 40, 2), Int("end_pos", 200, "$ep$", 3722, 0, 360, 3),
                  Int("wave_height", 30, "$wh$", 3727, 0, 100, 4)},
                 {},
                 {},
                 "BCDEFG"});
    // Declared order and row order differ: scaling comes before height and phrase rotation in the
    // list of fields but is shown last, at row 4. The focal length row is hidden and its value
    // stays 200.
    d.push_back({"CInterface3d",
                 "$in3d$",
                 "Interlace",
                 6056,
                 "3D Scripts/Interlace",
                 Shared(30, 0),
                 {Direction(4), Reverse(0), Int("x_rotations", 1, "$xr$", kXRot, 0, 10, 1),
                  YesNo("use_scaling", 0, "$us$", kScaling, 4), Int("effect_height", 50, "$eh$", 3728, 0, 100, 2),
                  YesNo("rotate_phrase", 1, "$rp$", kRotatePhrase, 3)},
                 {},
                 {},
                 "ABCEFG",
                 kFocalRow});
    {
        // This entry stands between canned ones, so code that walks the table has to look at
        // `kind` and not at the position. It has no fields, and its number 991 is not in the
        // chooser's fixed list.
        Effect3dDesc test{"CTest3d", "$t3d$", "Test 3D", 991, "3D Scripts/Test", Shared3dSettings{}};
        test.kind = Class3dKind::Test;
        d.push_back(test);
    }
    // Light Beam to Zoom 180.
    d.push_back({"CLightBeam3d",
                 "$lb3d$",
                 "Light Beam",
                 6057,
                 "3D Scripts/Light Beam",
                 Shared(30, 0, 200, 10, 37, 20, 0, 0),
                 {Direction(0), Reverse(0), Int("letter_scale", 100, "$ls$", 3721, 0, 400, 1),
                  Int("intensity", 50, "$in$", 3730, 0, 100, 2)},
                 {},
                 {},
                 "ABCD",
                 kThicknessRow});
    // The script order {1, 0, 2, ...} hands over reverse before direction; the tokens keep the
    // declared order. "twist" is declared before "letter_scale" but shown after it, at rows 5 and
    // 4. C is missing from the setters, so D belongs to "dia" and H to "letter_scale".
    d.push_back({"COrbital3d",
                 "$or3d$",
                 "Orbital",
                 6058,
                 "3D Scripts/Orbital",
                 Shared(60, 1, 300),
                 {Direction(4), Reverse(0), Int("dia", 10, "$di$", 3726, 0, 200, 1),
                  Int("spacing", 10, "$sp$", 3720, 0, 40, 2), Int("end_pos", 200, "$ep$", 3722, 0, 360, 3),
                  YesNo("twist", 0, "$tw$", kTwist, 5), Int("letter_scale", 100, "$ls$", 3721, 0, 400, 4)},
                 {},
                 {1, 0, 2, 3, 4, 5, 6},
                 "ABDEFGH"});
    // Three switches and no number among the own rows. Setters C and D, which reach numbers in
    // most other entries, set the two spins here.
    d.push_back({"CRotate1803d",
                 "$ro3d$",
                 "Rotate 180",
                 6059,
                 "3D Scripts/Rotate 180",
                 Shared(30, 0),
                 {Direction(4), Reverse(0), YesNo("x_spin", 0, "$xs$", 3731, 1), YesNo("z_spin", 0, "$zs$", 3732, 2),
                  YesNo("use_alpha", 0, "$us$", kAlpha, 3)},
                 {},
                 {},
                 "ABCDE"});
    // Both index lists are {0, 1, 4, 2, 3}: scaling, declared last, is stored and handed over
    // right after reverse, before wave depth and "jumble". The rows still show it third.
    d.push_back({"CTrailBlazer3d",
                 "$tb3d$",
                 "Trail Blazer",
                 6060,
                 "3D Scripts/Trail Blazer",
                 Shared(30, 1, 300),
                 {Direction(4), Reverse(0), Int("wave_depth", 30, "$wd$", 3733, 0, 100, 1),
                  YesNo("jumble", 0, "$ju$", 3734, 2), YesNo("use_scaling", 1, "$us$", kScaling, 3)},
                 {0, 1, 4, 2, 3},
                 {0, 1, 4, 2, 3},
                 "ABCDE"});
    // Setters C and D are absent, so E sets scaling and F sets "rota", which ends at 5 rather than
    // 10.
    d.push_back({"CTwister3d",
                 "$tw3d$",
                 "Twister",
                 6061,
                 "3D Scripts/Twister",
                 Shared(30, 0),
                 {Direction(4), Reverse(0), YesNo("use_scaling", 1, "$us$", kScaling, 1),
                  Int("rota", 1, "$ro$", 3737, 0, 5, 2)},
                 {},
                 {},
                 "ABEF"});
    // The row numbers reverse the declared order: "rot_phrase" is shown first and transparency
    // second, while E and F follow the declaration.
    d.push_back({"CZoom1803d",
                 "$zm3d$",
                 "Zoom 180",
                 6062,
                 "3D Scripts/Zoom 180",
                 Shared(30, 0),
                 {Direction(4), Reverse(0), YesNo("use_alpha", 0, "$us$", kAlpha, 2),
                  YesNo("rot_phrase", 1, "$rp$", kRotatePhrase, 1)},
                 {},
                 {},
                 "ABEF"});
    // Arch to T-Birds.
    d.push_back({"CArch3d",
                 "$ar3d$",
                 "Arch",
                 6066,
                 "3D Scripts/Arch",
                 Shared(50, 0),
                 XZScalingAlpha(2, kXRot, 1000, 1, 0),
                 {},
                 {},
                 "ABCDEF"});
    {
        auto f = XZScalingAlpha(1, kXRot, 400, 1, 0);
        // Makes room for "strength" at row 3: scaling moves from row 3 to 4 and transparency from
        // 4 to 5. Without this, two fields would claim row 3.
        f[4].row = 4;
        f[5].row = 5;
        // Appended rather than inserted, so the earlier fields keep their indexes and their
        // setters A to F; "strength" gets G and comes last in the declared order.
        f.push_back(Int("strength", 8, "$st$", 3758, 0, 20, 3));
        d.push_back({"CBadge3d", "$ba3d$", "Badge", 6067, "3D Scripts/Badge", Shared(50, 0), f, {}, {}, "ABCDEFG"});
    }
    // Differs from Arch's shading in the ambient share of 30 and the light at 150/180/180.
    d.push_back({"CRetroScope3d",
                 "$rt3d$",
                 "Retroscope",
                 6073,
                 "3D Scripts/Retroscope",
                 Shared(50, 0, 200, 10, 30, 150, 180, 180),
                 XZScalingAlpha(1, kXRot, 400, 1, 0),
                 {},
                 {},
                 "ABCDEF"});
    // The thickness is 16 and remains editable, while the focal length row is left out.
    d.push_back({"CRollin3d",
                 "$rl3d$",
                 "Roll In",
                 6076,
                 "3D Scripts/Rollin",
                 Shared(50, 0, 200, 16, 30, 150, 180, 180),
                 XZScalingAlpha(4, kXRot, 1000, 1, 0),
                 {},
                 {},
                 "ABCDEF",
                 kFocalRow});
    // Passes the kYRot label for a variable that is still "x_rotations", and starts with
    // transparency on.
    d.push_back({"CZoomY3d",
                 "$zy3d$",
                 "ZoomY",
                 6080,
                 "3D Scripts/Zoomy",
                 Shared(50, 0),
                 XZScalingAlpha(4, kYRot, 1000, 1, 1),
                 {},
                 {},
                 "ABCDEF"});
    d.push_back({"CTarzan3d",
                 "$ta3d$",
                 "Tarzan",
                 6078,
                 "3D Scripts/Tarzan",
                 Shared(50, 0),
                 {Direction(4), Reverse(0), Int("x_rotations", 2, "$xr$", kYRot, 0, 10, 1),
                  YesNo("use_scaling", 1, "$us$", kScaling, 2), YesNo("use_alpha", 0, "$ua$", kAlpha, 3)},
                 {},
                 {},
                 "ABCEF"});
    // Lacks both D and E: its one switch is transparency, which F sets as in Arch and Tarzan.
    d.push_back({"CTBirds3d",
                 "$bi3d$",
                 "T-Birds",
                 6079,
                 "3D Scripts/Tbirds",
                 Shared(50, 0),
                 {Direction(0), Reverse(0), Int("x_rotations", 1, "$xr$", kXRot, 0, 10, 1),
                  YesNo("use_alpha", 1, "$ua$", kAlpha, 2)},
                 {},
                 {},
                 "ABCF"});
    // Bullet to Rods 2.
    d.push_back({"CBullet3d",
                 "$bu3d$",
                 "Bullet",
                 6068,
                 "3D Scripts/Bullet",
                 Shared(40, 0, 200, 20),
                 DistanceScalingAlpha(0, "max_delta_x", 400, 3625, 1, 0),
                 {},
                 {},
                 "ABDEF"});
    // The rows of Bullet under another direction default; the thickness is 10 here against
    // Bullet's 20.
    d.push_back({"CHelicopter3d",
                 "$he3d$",
                 "Helicopter",
                 6069,
                 "3D Scripts/Helicopter",
                 Shared(50, 0),
                 DistanceScalingAlpha(4, "max_delta_z", 100, kMaxY, 1, 0),
                 {},
                 {},
                 "ABDEF"});
    // The thickness row is hidden, so the 10 from Shared() is not offered for editing. The light
    // stands at 150/180/180 as in Retroscope, but the ambient share stays 37.
    d.push_back({"CHighway3d",
                 "$hi3d$",
                 "Highway",
                 6070,
                 "3D Scripts/Highway",
                 Shared(50, 0, 200, 10, 37, 150, 180, 180),
                 DistanceScalingAlpha(0, "max_delta_z", 400, kMaxZ, 1, 1),
                 {},
                 {},
                 "ABDEF",
                 kThicknessRow});
    d.push_back({"CRecoiler3d",
                 "$re3d$",
                 "Recoiler",
                 6072,
                 "3D Scripts/Recoiler",
                 Shared(50, 0),
                 DistanceScalingAlpha(4, "max_delta_y", 100, kMaxY, 0, 0),
                 {},
                 {},
                 "ABDEF"});
    // Differs from Highway's own values in the direction alone, 2 instead of 0.
    d.push_back({"CSpiral3d",
                 "$sp3d$",
                 "Spiral",
                 6077,
                 "3D Scripts/Spiral",
                 Shared(50, 0),
                 DistanceScalingAlpha(2, "max_delta_z", 400, kMaxZ, 1, 1),
                 {},
                 {},
                 "ABDEF"});
    // "ABEF" sets twist through E and transparency through F. Rods has the same fields and setters
    // and starts at direction 0 instead of 4.
    d.push_back(
        {"CPulse3d", "$pu3d$", "Pulse", 6071, "3D Scripts/Pulse", Shared(50, 0), TwistAlpha(4, 0, 1), {}, {}, "ABEF"});
    d.push_back(
        {"CRods3d", "$rd3d$", "Rods", 6074, "3D Scripts/Rods", Shared(50, 0), TwistAlpha(0, 0, 1), {}, {}, "ABEF"});
    {
        // The switches are declared the other way round, but stored and handed over twist first.
        auto f = TwistAlpha(0, 1, 1);
        // The row numbers move along with the fields, so twist is still shown first. The lists {0,
        // 1, 3, 2} put twist, now at index 3, back before transparency for tokens and script, and
        // "ABFE" keeps E on twist and F on transparency as in Rods.
        std::swap(f[2], f[3]);
        d.push_back({"CRods23d",
                     "$r23d$",
                     "Rods 2",
                     6075,
                     "3D Scripts/Rods2",
                     Shared(50, 0),
                     f,
                     {0, 1, 3, 2},
                     {0, 1, 3, 2},
                     "ABFE"});
    }
    // Gives the numbers 6014 to 6018, the range in which the chooser looks for installed user
    // scripts.
    for (int n = 0; n < 5; ++n) d.push_back(User(n));
    return d;
}

}  // namespace

// The table is built once, on the first call, and not changed afterwards. Effects and the chooser
// keep pointers into it, so it must stay a static that is never resized; returning a span of a
// fresh vector would leave them dangling.
std::span<const Effect3dDesc> Effect3dDescs() {
    static const std::vector<Effect3dDesc> kDescs = MakeDescs();
    return kDescs;
}

}  // namespace glim
