/*
 * Reads an XML file together with the spans of its elements, and writes a changed text back as a
 * whole file. Both functions report failure through their return value and put the message in
 * `error`, which must not be null. A path where nothing exists opens as an empty EditedXml.
 */
#include "tools/leveleditor/EditedFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<EditedXml> openXmlForEditing(const std::string& path, std::string* error) {
    EditedXml file;
    std::error_code exists;
    if (!std::filesystem::exists(path, exists))
        return file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path + "; check its permissions";
        return std::nullopt;
    }
    file.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    file.root = scanXmlRoot(file.text);
    if (!file.root) {
        *error = path +
                 " is not well-formed XML, so the editor could not keep it byte for byte; mend it by "
                 "hand first";
        return std::nullopt;
    }
    return file;
}

bool writeFileSafely(const std::string& path, const std::string& text, std::string* error) {
    const std::string temporary = path + ".saving";
    {
        // The block closes the stream before the rename below, so the whole text has left it by
        // then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            *error = "cannot write " + temporary + "; check the folder is writable";
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        *error = "cannot replace " + path + ": " + renamed.message();
        return false;
    }
    return true;
}
