#include "engine/resources/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Line and column of a byte offset, for a message a person can follow to the fault.
std::string Where(const std::string& text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Offset of the first bracket that opens a level deeper than kMaxJsonDepth, or npos. Checked on the
// text before parsing, so no recursive walk (compiling, dumping for a message) meets such a value.
std::size_t TooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

}  // namespace

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (const std::size_t deep = TooDeepAt(text); deep != std::string::npos) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " + Where(text, deep);
        return false;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = "not valid JSON at " + Where(text, e.byte > 0 ? e.byte - 1 : 0);
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Well-formed but not representable, such as a number too large for a double.
        error = std::string("cannot read the JSON: ") + e.what();
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace engine
