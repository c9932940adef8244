/*
 * Turns a frame list into XML text: a sheet element with the texture's name and size, holding one
 * frame element per frame in the order given. The printer adds attributes to the element opened
 * last, so they are pushed before a child opens or the element closes.
 */
#include "tools/formats/FrameListWriter.h"

#include <tinyxml2.h>

#include "tools/formats/NumberText.h"

namespace formats {

std::string writeFrameList(const FrameListDesc& sheet) {
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("sheet");
    printer.PushAttribute("texture", sheet.texture.c_str());
    printer.PushAttribute("width", sheet.width);
    printer.PushAttribute("height", sheet.height);
    for (const FrameDesc& frame : sheet.frames) {
        printer.OpenElement("frame");
        printer.PushAttribute("name", frame.name.c_str());
        printer.PushAttribute("x", frame.x);
        printer.PushAttribute("y", frame.y);
        printer.PushAttribute("w", frame.w);
        printer.PushAttribute("h", frame.h);
        const bool trimmed =
            frame.originalW != 0 || frame.originalH != 0 || frame.offsetX != 0 || frame.offsetY != 0;
        // One nonzero trim field is enough to write all four attributes. With w 30, offsetX 2 and
        // originalW 0, the frame gets originalW 30, since 0 stands for the kept size.
        if (trimmed) {
            printer.PushAttribute("offsetX", numberText(frame.offsetX).c_str());
            printer.PushAttribute("offsetY", numberText(frame.offsetY).c_str());
            printer.PushAttribute("originalW", frame.originalW != 0 ? frame.originalW : frame.w);
            printer.PushAttribute("originalH", frame.originalH != 0 ? frame.originalH : frame.h);
        }
        printer.CloseElement();
    }
    printer.CloseElement();
    // CStrSize counts the closing null, which must stay out of the string.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

}  // namespace formats
