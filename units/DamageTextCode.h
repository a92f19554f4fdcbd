// The floating combat labels by text code: their words in both languages, size and colour.
#pragma once
#include <span>
#include <string>

#include "platform/engine/Math.h"

// One label of the table. A label with a value reads prefix + value + suffix; one without shows its words
// alone.
struct DamageTextRow {
    int code;
    const char* korean;
    const char* english;
    bool withValue;
    const char* suffix;
    unsigned char r, g, b;
};

namespace DamageTextCode {

// Every label of the table, by rising code.
std::span<const DamageTextRow> Rows();
// The row of a code, or nullptr for a code the table does not list.
const DamageTextRow* Find(int code);

// What a label shows for a value: the code's words in Korean or English, or "-" + value for an unlisted code.
std::string Text(int code, int value, bool korean);
// Font size by code range: 50 for 1 to 19 and 201 to 209, 30 for 1001, 40 for everything else.
int FontSize(int code);
// The code's own colour, or the colour of its range for an unlisted code.
engine::Color Colour(int code);

}  // namespace DamageTextCode
