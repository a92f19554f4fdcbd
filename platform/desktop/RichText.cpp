// Rich-text tags of UI texts: <color=..>, <size=..>, <b> and <i> turned into styled runs.
#include "platform/desktop/RichText.h"

#include <cctype>
#include <charconv>

namespace desktop {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts 3, 4, 6 or 8 hex digits after the '#'. On failure out is left untouched, which lets the
// caller try a colour name next.
bool HexColor(std::string_view v, engine::Color& out) {
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4) return false;
    for (char c : v)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    std::string full;
    // The short forms double each digit, so "f80" becomes "ff8800" before FromHex sees it.
    if (v.size() <= 4)
        for (char c : v) full += std::string(2, c);
    else
        full = std::string(v);
    out = engine::Color::FromHex(full);
    return true;
}

// One open tag on the parser's stack. Only the field of style that belongs to the tag is read
// back; its text stays empty.
struct Style {
    enum class Tag { Color, Size, Bold, Italic } tag;
    TextRun style;
};

}  // namespace

bool NamedColor(std::string_view name, engine::Color& out) {
    struct Named {
        const char* name;
        engine::Color color;
    };
    static constexpr Named kNames[] = {
        {"aqua", {0, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.502f, 0, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"teal", {0, 0.502f, 0.502f, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 0.922f, 0.016f, 1}},
    };
    // The table is in lower case, so lowering the name makes the match ignore case.
    std::string n = Lower(name);
    for (auto& k : kNames)
        if (n == k.name) {
            out = k.color;
            return true;
        }
    return false;
}

// Walks the text once, with a stack of the open tags. A tag that is accepted ends the current run
// and changes the style: "a<b>c</b>" gives "a" plain and "c" bold. Tags still open at the end
// simply last until there.
std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Style> stack;
    TextRun current;  // the style in force, with the text gathered under it
    // Empty runs are dropped, so "<b></b>" leaves nothing behind. The style in current is kept;
    // only its text is cleared.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    // Builds the style anew from the whole stack, outermost tag first, so an inner colour or size
    // overrides an outer one and the outer one returns when the inner is popped. Inside
    // <color=red><color=blue> the text is blue, and after one </color> it is red again.
    auto restyle = [&] {
        TextRun s;
        for (auto& st : stack) {
            switch (st.tag) {
                case Style::Tag::Color:
                    s.hasColor = true;
                    s.color = st.style.color;
                    break;
                case Style::Tag::Size:
                    s.size = st.style.size;
                    break;
                case Style::Tag::Bold:
                    s.bold = true;
                    break;
                case Style::Tag::Italic:
                    s.italic = true;
                    break;
            }
        }
        // This also empties the gathered text, so flush has to run before restyle or that text
        // would be lost.
        current = s;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            current.text += text[i++];
            continue;
        }
        size_t close = text.find('>', i + 1);
        // With no '>' left in the text no further tag can be complete, so the rest is taken
        // literally in one go.
        if (close == std::string_view::npos) {
            current.text += text.substr(i);
            break;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!body.empty() && body[0] == '/') {
            std::string name = Lower(body.substr(1));
            Style::Tag want{};
            bool known = true;
            if (name == "color")
                want = Style::Tag::Color;
            else if (name == "size")
                want = Style::Tag::Size;
            else if (name == "b")
                want = Style::Tag::Bold;
            else if (name == "i")
                want = Style::Tag::Italic;
            else
                known = false;
            // A closing tag must match the top of the stack; otherwise handled stays false and the
            // tag falls through to the literal case below.
            if (known && !stack.empty() && stack.back().tag == want) {
                flush();
                stack.pop_back();
                restyle();
                handled = true;
            }
        } else {
            auto eq = body.find('=');
            // Without a '=' eq is npos, and substr then yields the whole body as the name.
            std::string name = Lower(body.substr(0, eq));
            std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            Style st{};
            if (name == "color" && eq != std::string_view::npos) {
                st.tag = Style::Tag::Color;
                handled = HexColor(value, st.style.color) || NamedColor(value, st.style.color);
            } else if (name == "size" && eq != std::string_view::npos) {
                int n = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                st.tag = Style::Tag::Size;
                st.style.size = n;
                // The number must fill the whole value, so "20px" is rejected, as is one too large
                // for an int. Zero is refused too, because a run's size of 0 means the text's own
                // size.
                handled = ec == std::errc() && p == value.data() + value.size() && n > 0;
            } else if ((name == "b" || name == "i") && eq == std::string_view::npos) {
                st.tag = name == "b" ? Style::Tag::Bold : Style::Tag::Italic;
                handled = true;
            }
            if (handled) {
                flush();
                stack.push_back(st);
                restyle();
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so a real tag
            // inside the rejected stretch is still found: in "<x<b>" the "<x" is shown and "<b>"
            // opens bold.
            current.text += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

}  // namespace desktop
