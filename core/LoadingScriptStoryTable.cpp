// The intro story's animation schedule, page by page.
#include "core/LoadingScriptStoryTable.h"

namespace story {
namespace {

using M = Motion;

// Times the entrance of 69 images on seven pages: a row gives page, image, fade, motion and delay,
// and Schedule() hands the whole table out as a read-only view. Rows run by page and then by
// image, not by delay: on page index 1, image 4 waits 0.45 s but image 5 waits 0.25 s. The rows of
// a page match its entry in kImages, such as 13 for page index 1. All motions belong to images 0
// to 3; the later images fade in over 0.3 s without moving, and a Pop has no fade.
constexpr Step kSchedule[] = {
    // Page 1 / 7
    {0, 0, 0, M::Pop, 0},
    {0, 1, 0.5f, M::FromRight, 1},
    {0, 2, 0.5f, M::ShrinkIn, 2},
    {0, 3, 0.5f, M::FromLeft, 3},
    {0, 4, 0.3f, M::None, 0.25f},
    {0, 5, 0.3f, M::None, 1.25f},
    {0, 6, 0.3f, M::None, 2.25f},
    {0, 7, 0.3f, M::None, 3.25f},
    // Page 2 / 7
    {1, 0, 0.5f, M::FromLeft, 0},
    {1, 1, 0.5f, M::FromRight, 1},
    {1, 2, 0, M::Pop, 2},
    {1, 3, 0.5f, M::ShrinkIn, 3},
    {1, 4, 0.3f, M::None, 0.45f},
    {1, 5, 0.3f, M::None, 0.25f},
    {1, 6, 0.3f, M::None, 1.25f},
    {1, 7, 0.3f, M::None, 1.45f},
    {1, 8, 0.3f, M::None, 2.25f},
    {1, 9, 0.3f, M::None, 2.45f},
    {1, 10, 0.3f, M::None, 3.25f},
    {1, 11, 0.3f, M::None, 3.45f},
    {1, 12, 0.3f, M::None, 3.65f},
    // Page 3 / 7
    {2, 0, 0.5f, M::ShrinkIn, 0},
    {2, 1, 0.5f, M::FromAbove, 1},
    {2, 2, 0.5f, M::FromRight, 2},
    {2, 3, 0, M::Pop, 3},
    {2, 4, 0.3f, M::None, 0.25f},
    {2, 5, 0.3f, M::None, 0.45f},
    {2, 6, 0.3f, M::None, 0.65f},
    {2, 7, 0.3f, M::None, 1.45f},
    {2, 8, 0.3f, M::None, 1.25f},
    {2, 9, 0.3f, M::None, 2.25f},
    {2, 10, 0.3f, M::None, 2.45f},
    {2, 11, 0.3f, M::None, 3.05f},
    {2, 12, 0.3f, M::None, 3.25f},
    {2, 13, 0.3f, M::None, 3.65f},
    // Page 4 / 7
    {3, 0, 0, M::Pop, 0},
    {3, 1, 0.5f, M::FromBelow, 1},
    {3, 2, 0.5f, M::ShrinkIn, 2},
    {3, 3, 0.5f, M::FromAbove, 3},
    {3, 4, 0.3f, M::None, 0.25f},
    {3, 5, 0.3f, M::None, 1.25f},
    {3, 6, 0.3f, M::None, 1.45f},
    {3, 7, 0.3f, M::None, 2.25f},
    {3, 8, 0.3f, M::None, 3.25f},
    {3, 9, 0.3f, M::None, 3.45f},
    // Page 5 / 7
    {4, 0, 0.5f, M::FromRight, 0},
    {4, 1, 0.5f, M::ShrinkIn, 1},
    {4, 2, 0.5f, M::FromBelow, 2},
    {4, 3, 0.5f, M::ShrinkIn, 3},
    {4, 4, 0.3f, M::None, 0.25f},
    {4, 5, 0.3f, M::None, 1.25f},
    {4, 6, 0.3f, M::None, 2.25f},
    {4, 7, 0.3f, M::None, 3.25f},
    // Page 6 / 7
    {5, 0, 0.5f, M::FromBelow, 0},
    {5, 1, 0.5f, M::FromLeft, 1},
    {5, 2, 0, M::Pop, 2},
    {5, 3, 0.5f, M::FromAbove, 3},
    {5, 4, 0.3f, M::None, 1.25f},
    {5, 5, 0.3f, M::None, 1.45f},
    {5, 6, 0.3f, M::None, 2.25f},
    {5, 7, 0.3f, M::None, 3.25f},
    // Page 7 / 7
    {6, 0, 0.5f, M::FromAbove, 0},
    {6, 1, 0, M::Pop, 1},
    {6, 2, 0.5f, M::None, 2},
    {6, 3, 0.5f, M::None, 2},
    {6, 4, 0.3f, M::None, 0.25f},
    {6, 5, 0.3f, M::None, 1.25f},
    {6, 6, 0.3f, M::None, 2.25f},
    {6, 7, 0.3f, M::None, 2.75f},
};

}  // namespace

// The span points into a constexpr array with static storage, so it stays valid for the whole run
// and the caller owns nothing. Its length comes from the array, so a new row needs no count
// changed here.
std::span<const Step> Schedule() { return kSchedule; }

}  // namespace story
