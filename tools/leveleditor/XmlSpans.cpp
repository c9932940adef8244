/*
 * Finds where the elements and attribute values of an XML text begin and end, without decoding
 * them. A Scanner moves one position forward through the text: document skips what surrounds the
 * root, element reads a tag and calls itself for each child, and an empty optional carries a
 * failure up to the caller. The offsets hold only for the text that was scanned. Two helpers
 * supply the indent and line break for text to be inserted.
 */
#include "tools/leveleditor/XmlSpans.h"

#include <cctype>

namespace {

// Deeper nesting than this is no level or target file: refused rather than recursed into.
constexpr int kDeepestNesting = 64;

// Bytes from 0x80 up are accepted, so UTF-8 names pass. The cast matters because isalnum is
// undefined for negative values.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    std::optional<XmlSpan> document() {
        skipMisc();
        if (!at("<"))
            return std::nullopt;
        std::optional<XmlSpan> root = element(0);
        if (!root)
            return std::nullopt;
        skipMisc();
        // The root must be followed by nothing but blanks, comments and the like; a second element
        // or stray text refuses the document.
        return pos == text.size() ? root : std::nullopt;
    }

private:
    // Near the end of the text substr gives a shorter view, so the comparison fails instead of
    // reading past the end.
    bool at(std::string_view word) const { return text.substr(pos, word.size()) == word; }

    bool skipPast(std::string_view word) {
        const std::size_t found = text.find(word, pos);
        if (found == std::string_view::npos)
            return false;
        pos = found + word.size();
        return true;
    }

    void skipBlanks() {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
    }

    // Blanks, the declaration, comments, processing instructions and a doctype.
    void skipMisc() {
        if (at("\xEF\xBB\xBF"))
            pos += 3;
        for (;;) {
            skipBlanks();
            if (at("<?")) {
                // An unclosed construct leaves the position on its '<'. The document is then
                // refused: before the root because no name follows the '<', after it because text
                // remains.
                if (!skipPast("?>"))
                    return;
            } else if (at("<!--")) {
                if (!skipPast("-->"))
                    return;
            } else if (at("<!")) {
                if (!skipPast(">"))
                    return;
            } else {
                return;
            }
        }
    }

    std::string name() {
        const std::size_t start = pos;
        while (pos < text.size() && isNameChar(text[pos]))
            ++pos;
        return std::string(text.substr(start, pos - start));
    }

    // Must be called with the position on a '<'. On success the position is just past the element.
    std::optional<XmlSpan> element(int depth) {
        if (depth > kDeepestNesting)
            return std::nullopt;
        XmlSpan span;
        span.begin = pos++;
        span.name = name();
        if (span.name.empty())
            return std::nullopt;
        for (;;) {
            skipBlanks();
            if (at("/>")) {
                pos += 2;
                span.selfClosing = true;
                span.startTagEnd = span.endTagBegin = span.end = pos;
                return span;
            }
            if (at(">")) {
                ++pos;
                break;
            }
            XmlSpan::Attribute attribute;
            attribute.name = name();
            skipBlanks();
            if (attribute.name.empty() || !at("="))
                return std::nullopt;
            ++pos;
            skipBlanks();
            if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\''))
                return std::nullopt;
            const char quote = text[pos++];
            attribute.valueBegin = pos;
            // Only the quote that opened the value closes it, so "it's" is one value. In <a
            // b="12"/> the value begins at 6 and ends at 8.
            const std::size_t close = text.find(quote, pos);
            if (close == std::string_view::npos)
                return std::nullopt;
            attribute.valueEnd = close;
            pos = close + 1;
            span.attributes.push_back(std::move(attribute));
        }
        span.startTagEnd = pos;
        for (;;) {
            const std::size_t next = text.find('<', pos);
            if (next == std::string_view::npos)
                return std::nullopt;
            pos = next;
            // Comments, CDATA sections and processing instructions are stepped over whole, since a
            // '<' inside them starts no element. Plain text is skipped without being recorded.
            if (at("<!--")) {
                if (!skipPast("-->"))
                    return std::nullopt;
            } else if (at("<![CDATA[")) {
                if (!skipPast("]]>"))
                    return std::nullopt;
            } else if (at("<?")) {
                if (!skipPast("?>"))
                    return std::nullopt;
            } else if (at("</")) {
                span.endTagBegin = pos;
                pos += 2;
                // The end tag must name the element still open, so <a><b></a></b> is refused.
                if (name() != span.name)
                    return std::nullopt;
                skipBlanks();
                if (!at(">"))
                    return std::nullopt;
                span.end = ++pos;
                return span;
            } else {
                std::optional<XmlSpan> child = element(depth + 1);
                if (!child)
                    return std::nullopt;
                span.children.push_back(std::move(*child));
            }
        }
    }

    std::string_view text;
    std::size_t pos = 0;
};

}  // namespace

std::optional<XmlSpan> scanXmlRoot(std::string_view text) {
    return Scanner(text).document();
}

std::string lineIndent(std::string_view text, std::size_t position) {
    std::size_t start = position;
    while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t'))
        --start;
    // Something other than blanks stands earlier on the line, so there is no indent to copy.
    if (start > 0 && text[start - 1] != '\n')
        return {};
    return std::string(text.substr(start, position - start));
}

std::string lineBreakOf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    // The first line break decides for the whole text, and a text without one gets "\n". The test
    // for newline > 0 keeps the index from going below zero.
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}
