// Rich-text tags of UI texts: <color=..>, <size=..>, <b> and <i> turned into styled runs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace desktop {

struct TextRun {
    std::string text;
    bool hasColor = false;  // false: the Text's own colour
    engine::Color color;
    int size = 0;  // 0: the Text's own font size
    bool bold = false, italic = false;
};

// Splits a text into runs. Tags open and close in nesting order; a tag that is not understood, or a closing
// tag that does not close the innermost open one, is shown as it is written.
std::vector<TextRun> ParseRichText(std::string_view text);

// The named colours a <color=name> tag may use; false for an unknown name.
bool NamedColor(std::string_view name, engine::Color& out);

}  // namespace desktop
