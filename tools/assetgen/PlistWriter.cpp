/*
 * Builds a property list in one string: the constructor writes the header, each element adds an
 * indented line, and finish() closes the document and hands the string over. The caller must put a
 * key before each value in a dictionary and match every begin with its end, as nothing here checks
 * this.
 */
#include "PlistWriter.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

PlistWriter::PlistWriter() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void PlistWriter::line(const std::string& text) {
    // depth_ starts at 1, so the outermost element gets no tab. It must not fall below 1, since a
    // negative count would turn into a huge size_t.
    out_.append(static_cast<size_t>(depth_ - 1), '\t');
    out_ += text;
    out_ += '\n';
}

std::string PlistWriter::escape(const std::string& text) {
    std::string out;
    // Read as unsigned so that UTF-8 bytes from 0x80 up are not taken for control characters; they
    // pass unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            if (c < 0x20 && c != '\t' && c != '\n') {
                out += "&#" + std::to_string(static_cast<int>(c)) + ";";
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

void PlistWriter::beginDict() {
    line("<dict>");
    ++depth_;
}

void PlistWriter::endDict() {
    // Lowered before writing, so the closing tag lines up with its opening tag.
    --depth_;
    line("</dict>");
}

void PlistWriter::beginArray() {
    line("<array>");
    ++depth_;
}

void PlistWriter::endArray() {
    --depth_;
    line("</array>");
}

void PlistWriter::key(const std::string& name) {
    line("<key>" + escape(name) + "</key>");
}

void PlistWriter::string(const std::string& value) {
    line("<string>" + escape(value) + "</string>");
}

void PlistWriter::integer(long value) {
    line("<integer>" + std::to_string(value) + "</integer>");
}

void PlistWriter::real(double value) {
    // Short, exact-looking text: whole numbers without a fraction, others to 4 places.
    char text[64];
    if (std::floor(value) == value && std::abs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.4f", value);
        std::string s = text;
        // 0.25 is printed as "0.2500" and shortened to "0.25". Four places also hide float
        // rounding: 0.9f becomes "0.9".
        while (s.back() == '0') {
            s.pop_back();
        }
        line("<real>" + s + "</real>");
        return;
    }
    line(std::string("<real>") + text + "</real>");
}

void PlistWriter::boolean(bool value) {
    line(value ? "<true/>" : "<false/>");
}

std::string PlistWriter::finish() {
    out_ += "</plist>\n";
    // out_ is a member, so without std::move the whole text would be copied.
    return std::move(out_);
}

} // namespace assetgen
