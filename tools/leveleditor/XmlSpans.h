#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where an element lies in the text of an XML document, byte by byte, so that one element
/// can be rewritten and every other byte of the file kept as it was.
struct XmlSpan {
    struct Attribute {
        std::string name;
        std::size_t valueBegin = 0;  ///< first byte of the value, inside the quotes
        std::size_t valueEnd = 0;    ///< past its last byte
    };

    std::string name;
    std::size_t begin = 0;        ///< the '<' of the start tag
    std::size_t startTagEnd = 0;  ///< past the start tag's '>'
    std::size_t endTagBegin = 0;  ///< the '<' of the end tag (startTagEnd for an empty element)
    std::size_t end = 0;          ///< past the end tag
    bool selfClosing = false;     ///< written "<name … />"
    std::vector<Attribute> attributes;
    std::vector<XmlSpan> children;

    /// The value of attribute `index` as written (entities are not decoded).
    std::string_view value(std::string_view text, std::size_t index) const {
        const Attribute& a = attributes[index];
        return text.substr(a.valueBegin, a.valueEnd - a.valueBegin);
    }
};

/// The spans of a document's root element and everything under it; nothing when the text is
/// not a well-nested document (the level and target readers then refuse it too).
std::optional<XmlSpan> scanXmlRoot(std::string_view text);

/// The blanks that start the line `position` lies on, when only blanks stand before it there;
/// empty otherwise.
std::string lineIndent(std::string_view text, std::size_t position);
/// The line break the document uses ("\r\n" or "\n").
std::string lineBreakOf(std::string_view text);
