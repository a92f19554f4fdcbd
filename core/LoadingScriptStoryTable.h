// The intro story's pages: how many images each has and when and how each image animates in.
#pragma once
#include <array>
#include <span>

namespace story {

inline constexpr int kPages = 7;
// Images of the page objects, by page index.
inline constexpr std::array<int, kPages> kImages = {8, 13, 14, 10, 8, 8, 8};

// How an image moves in. A fade comes on top of it when the step has one.
enum class Motion {
    None,
    Pop,        // from scale 0 to 1.1 in 0.5 s, bounce-out
    ShrinkIn,   // from scale 1.5 to 1.1 in 0.5 s
    FromRight,  // from world x 1 to 0 in 0.5 s
    FromLeft,   // from world x -1 to 0
    FromAbove,  // from 1 above its place back to it
    FromBelow,  // from 1 below its place back to it
};

struct Step {
    int page;    // page index, 0 to 6
    int image;   // child of the page object
    float fade;  // seconds of the fade from alpha 0 to 1; 0 for none
    Motion motion;
    float delay;  // seconds after the page is shown
};

// Every animated image of every page, in page order.
std::span<const Step> Schedule();

}  // namespace story
