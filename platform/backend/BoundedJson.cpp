// Reading JSON texts that come from outside: bounded in size and in nesting depth before they are parsed.
#include "platform/backend/BoundedJson.h"

namespace backend::json {

bool WithinBounds(std::string_view text, size_t maxBytes, std::string* why) {
    if (text.size() > maxBytes) {
        if (why) *why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                if (why) *why = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace backend::json
