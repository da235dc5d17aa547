#pragma once

#include <string>

namespace assetgen {

// Writes an XML property list as text, one element at a time. Dictionaries and arrays are
// opened and closed explicitly; indentation follows the nesting.
class PlistWriter {
  public:
    PlistWriter();

    void beginDict();
    void endDict();
    void beginArray();
    void endArray();
    // Keys and strings are escaped; control characters become character references.
    void key(const std::string& name);
    void string(const std::string& value);
    void integer(long value);
    void real(double value);
    void boolean(bool value);

    // Closes the document; the writer must not be used afterwards.
    std::string finish();

  private:
    void line(const std::string& text);
    static std::string escape(const std::string& text);

    std::string out_;
    int depth_ = 1;
};

} // namespace assetgen
