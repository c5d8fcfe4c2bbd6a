#pragma once
// Every 3D engine we ship with the way its name says the letters move: "3D" carries the effect in
// a clip of ten frames, and the letters are seen at two frames of it. The player stops its clips
// at these frames; the generator's poses for them are checked against the motion.

namespace glim::test {

// The motion from the early frame to the late one, as words of a pose value and its sign:
//   xrot yrot zrot   turns about an axis (degrees): a growing xrot brings the top of a letter
//                    nearer the eye, a growing yrot its right side, and a growing zrot turns
//                    it clockwise on the stage
//   tx ty tz         moves (pixels; y grows downwards, z away from the eye)
//   xscale yscale zscale, alpha
//   light            the light's angles or the ambient share
//   reach            the distance from the letter's place in the plane of the stage
//   sweep            the sense in which the letter turns about its place: + clockwise on the stage
//   wave             the letters stand at other heights at each frame (a wave runs through them)
// A sign is + (grows), - (shrinks) or ~ (changes, either way: a wobble, an orbit, a bounce). One
// sign holds for every letter (each moves that way or holds still, and one at least moves); two
// signs give the "3" and the "D" their own. A value no word names holds still.
struct Engine3dMotion {
    const char* tag;
    int early = 3, late = 10;  // frames, from 1
    const char* motion = "";
};
inline constexpr int kMotionFrames3d = 10;

// Each engine's clips are made kMotionFrames3d long: the effects that bring their letters in show
// them on their way at frame 3 and arrived at frame 10; the ones that loop are seen at two points
// of their round (Dragon's wave lifts the "D" to its crest over the first frames, so its round is
// seen after the crest). Roll Over and Clockwise take their letters out by default. What rolls
// turns the way it travels, as a wheel does: its top goes ahead of it.
inline constexpr Engine3dMotion kEngineMotions3d[] = {
    {"$ts3d$", 3, 10, "xrot- zrot- ty+ tz-"},                              // tossed up, spun, lands nearer
    {"$tu3d$", 3, 10, "yrot- zrot- tz- alpha+"},                           // tumbles in out of the distance
    {"$tr3d$", 3, 10, "xrot- tz-"},                                        // turns about x, comes forward
    {"$jol3d$", 3, 10, "xrot- zrot- tx+ ty+"},                             // jumps out of the left, lands
    {"$pl3d$", 3, 10, "xrot- zrot+ tx+ tz-"},                              // punched in from the left
    {"$pw3d$", 3, 10, "xrot- zrot- tz+"},                                  // punched at the eye, and back
    {"$ne3d$", 3, 10, "xrot- ty~ tz+ yscale-"},                            // rolls over, away from the eye
    {"$sh3d$", 3, 10, "xrot- tx-+"},                                       // dealt in from both sides
    {"$st3d$", 3, 10, "xrot- ty+ tz-"},                                    // sticks spin, fall into line
    {"$sw3d$", 3, 10, "zrot- tx~ ty~ reach- tz- alpha+"},                  // swarm round, settle
    {"$bf3d$", 3, 10, "yrot+ zrot+ ty+"},                                  // flips, lands
    {"$ac3d$", 3, 10, "yrot- ty- alpha+"},                                 // rises into place
    {"$kr3d$", 3, 10, "xrot- yrot- zrot+ tz- xscale- yscale-"},            // spins every which way
    {"$to3d$", 3, 10, "yrot- tx~ ty+ tz- xscale+ yscale+"},                // whirls down about y
    {"$as3d$", 3, 10, "xrot- zrot- tx~ ty~ reach- tz-"},                   // fly in from all sides
    {"$bo3d$", 1, 4, "yrot+ tx- tz+"},                                     // thrown out, curving away
    {"$el3d$", 3, 10, "tx~ reach- xscale~"},                               // springs in, bounces
    {"$zr3d$", 3, 10, "zrot- tz- xscale- yscale-"},                        // rotor blades about z
    {"$cl3d$", 3, 10, "yrot+ tx~ ty~ reach+ sweep+ xscale- yscale-"},      // sweeps out clockwise
    {"$di3d$", 3, 10, "light~ yrot-+ ty+ xscale+ yscale+"},                // beams sweep, letters step in
    {"$dr3d$", 5, 9, "xrot~ ty~ tz~ wave"},                                // a wave along the back
    {"$in3d$", 3, 10, "xrot-+ yrot- ty-+"},                                // from below and above
    {"$t3d$", 1, 4, "yrot+"},                                              // turns about y
    {"$lb3d$", 3, 10, "light~ tz- xscale+ yscale+"},                       // a beam sweeps, letters grow
    {"$or3d$", 1, 4, "tx~ tz~"},                                           // orbit
    {"$ro3d$", 3, 10, "yrot-"},                                            // half a turn about y
    {"$tb3d$", 1, 4, "ty~ tz~ xscale~ yscale~ wave"},                      // along a running wave
    {"$tw3d$", 3, 10, "yrot- zrot- tz- xscale+ yscale+"},                  // twist about y
    {"$zm3d$", 3, 10, "yrot- zrot- tz-"},                                  // zoom in, half a turn
    {"$ar3d$", 3, 10, "xrot- ty+ tz- xscale+ yscale+"},                    // in along an arch
    {"$ba3d$", 3, 10, "xrot- zrot~ tz- xscale- yscale-"},                  // forward, wobbling
    {"$rt3d$", 3, 10, "xrot+ tx~ tz- xscale+ yscale+"},                    // swings in from behind
    {"$rl3d$", 3, 10, "xrot+ ty- tz- xscale+ yscale+"},                    // rolls in towards the eye
    {"$zy3d$", 3, 10, "yrot- tz- yscale- alpha+"},                         // zooms in about y
    {"$ta3d$", 3, 10, "yrot- tx+ ty+ xscale+ yscale+"},                    // swings in on a rope
    {"$bi3d$", 3, 10, "xrot- ty+ tz- alpha+"},                             // fly in in formation
    {"$bu3d$", 3, 10, "xrot- tx- xscale-"},                                // shot in, spinning
    {"$he3d$", 3, 10, "yrot- ty+ xscale+ yscale+"},                        // blades spin down
    {"$hi3d$", 3, 10, "xrot- ty- tz- xscale- alpha+"},                     // along a highway
    {"$re3d$", 3, 10, "xrot- ty~"},                                        // recoils, settles
    {"$sp3d$", 3, 10, "zrot- tx~ ty~ reach- tz- xscale+ yscale+ alpha+"},  // spirals in
    {"$pu3d$", 2, 10, "xscale~ yscale~ zscale~ tz~ alpha+"},               // swells and shrinks
    {"$rd3d$", 3, 10, "xrot- tz- zscale- alpha+"},                         // rods shrink into letters
    {"$r23d$", 3, 10, "xrot- yrot- tz- zscale- alpha+"},                   // the same, about y
};

}  // namespace glim::test
