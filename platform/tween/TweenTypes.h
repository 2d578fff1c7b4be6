#pragma once
// Small vocabulary types of the tween library.

namespace engine {

/// How a looping tween goes on after each cycle.
enum class LoopType : int {
    Restart,      ///< Every cycle starts again from the start value.
    Yoyo,         ///< Cycles alternate forward and backward.
    Incremental,  ///< Every cycle continues from where the last ended (Fast rotations, shakes
                  ///< and sequences restart instead).
};

/// How a rotation tween reaches its end.
enum class RotateMode : int {
    Fast,           ///< To the end orientation the shortest way (end given as Euler degrees).
    FastBeyond360,  ///< Euler angles interpolated as numbers, so (0,0,0) to (0,720,0) turns twice.
    WorldAxisAdd,   ///< Adds the angles about the world axes (always relative).
    LocalAxisAdd,   ///< Adds the angles about the object's own axes (always relative; a spin).
};

/// The curve a path tween follows through its waypoints.
enum class PathType : int {
    Linear,      ///< Straight segments.
    CatmullRom,  ///< A smooth curve through every waypoint.
};

}  // namespace engine
