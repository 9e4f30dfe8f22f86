/*
 * Writes a record as JSON by appending to one string, and reads it back through nlohmann::json. On
 * the way in, the Read helpers throw a ShapeError at a value of the wrong shape, and FromJson
 * turns that into false and a message. The key names are spelled out in both AppendJson and
 * FromJson, so a new member has to be added to both or it will not survive a save and load.
 */
#include "game/core/UserData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

void AppendInt(std::string& out, int value) {
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes eleven, so ec needs
    // no check.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// Shortest text that reads back to the same single, never in exponent form, always with a point.
void AppendSingle(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0.0f;  // JSON has no text for these
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // After a failed conversion the buffer holds nothing usable, so a zero is written to keep the
    // JSON valid.
    if (ec != std::errc()) {
        out.append("0.0");
        return;
    }
    out.append(buffer, end);
    // to_chars writes a whole value without a point: 2.0f comes out as "2" and is stored as "2.0",
    // while 0.25f already has its point and is left alone.
    if (std::string_view(buffer, end - buffer).find('.') == std::string_view::npos) out.append(".0");
}

void AppendBool(std::string& out, bool value) { out.append(value ? "true" : "false"); }

// An empty vector gives [], and the values 1, 0, 0 give [1,0,0].
void AppendArray(std::string& out, const std::vector<int>& values) {
    out.push_back('[');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out.push_back(',');
        AppendInt(out, values[i]);
    }
    out.push_back(']');
}

void AppendGrid(std::string& out, const std::vector<std::vector<int>>& rows) {
    out.push_back('[');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) out.push_back(',');
        AppendArray(out, rows[i]);
    }
    out.push_back(']');
}

// Carries the message from any depth of a nested array straight to FromJson, so the helpers can
// return plain values instead of a status.
struct ShapeError {
    std::string what;
};

// A number such as 3000000000 or 1.0 is refused rather than cut or rounded, and the message names
// the key and quotes the value.
int ReadInt(const nlohmann::json& v, const char* key) {
    if (v.is_number_integer()) {
        const auto wide = v.get<long long>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
            return static_cast<int>(wide);
    }
    if (v.is_number_unsigned() && v.get<unsigned long long>() <= std::numeric_limits<int>::max())
        return static_cast<int>(v.get<unsigned long long>());
    throw ShapeError{std::string("\"") + key + "\" is not a 32-bit integer: " + v.dump()};
}

std::vector<int> ReadArray(const nlohmann::json& v, const char* key) {
    if (!v.is_array()) throw ShapeError{std::string("\"") + key + "\" is not an array"};
    std::vector<int> out;
    out.reserve(v.size());
    for (auto& item : v) out.push_back(ReadInt(item, key));
    return out;
}

// A rectangular two-level array, as the record has always been stored.
std::vector<std::vector<int>> ReadGrid(const nlohmann::json& v, const char* key) {
    if (!v.is_array()) throw ShapeError{std::string("\"") + key + "\" is not an array"};
    std::vector<std::vector<int>> out;
    out.reserve(v.size());
    for (auto& row : v) {
        out.push_back(ReadArray(row, key));
        // Each new row is measured against the first, which sets the width: [[1,2],[3]] fails at
        // its second row, while [] and [[]] pass.
        if (out.back().size() != out.front().size())
            throw ShapeError{std::string("\"") + key + "\" has rows of different lengths"};
    }
    return out;
}

}  // namespace

// The length must be at least 1, since the first element is written without a check. A length of 3
// gives 1, 0, 0.
std::vector<int> UserData::FirstOnly(int length) {
    std::vector<int> out(length, 0);
    out[0] = 1;
    return out;
}

// One row per facility and one column per slot, so a cell is reached as [facility][slot].
std::vector<std::vector<int>> UserData::Grid(int value) {
    return std::vector<std::vector<int>>(GameConstants::kFacilities, std::vector<int>(GameConstants::kFacilitySlots, value));
}

void UserData::AppendJson(std::string& out) const {
    // Each later key literal brings its own leading comma, so a member added after this one needs
    // it too.
    out.append("{\"level\":");
    AppendInt(out, level);
    out.append(",\"balloonCount\":");
    AppendInt(out, balloonCount);
    out.append(",\"useBusModel\":");
    AppendInt(out, useBusModel);
    out.append(",\"peopleCount\":");
    AppendInt(out, peopleCount);
    out.append(",\"money\":");
    AppendInt(out, money);
    out.append(",\"gateMoney\":");
    AppendInt(out, gateMoney);
    out.append(",\"inPark\":");
    AppendBool(out, inPark);
    out.append(",\"busUnlockProgress\":");
    AppendSingle(out, busUnlockProgress);
    out.append(",\"ownBus\":");
    AppendArray(out, ownBus);
    out.append(",\"isCanBuyBus\":");
    AppendArray(out, isCanBuyBus);
    out.append(",\"firstTip\":");
    AppendBool(out, firstTip);
    out.append(",\"facilityRemain\":");
    AppendGrid(out, facilityRemain);
    out.append(",\"moneyRemain\":");
    AppendArray(out, moneyRemain);
    out.append(",\"staffState\":");
    AppendGrid(out, staffState);
    out.push_back('}');
}

std::string UserData::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

bool UserData::FromJson(std::string_view text, UserData& into, std::string& error) {
    // The last two arguments mean no callback and no exceptions: malformed text yields a discarded
    // value to test instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (root.is_null()) return true;  // a record saved as nothing: the fresh one stands
    if (!root.is_object()) {
        error = "not a record: " + std::string(root.type_name());
        return false;
    }
    try {
        // nlohmann::json keeps object keys sorted, so members are applied alphabetically and not
        // in stored order: a bad "level" stops the loop with balloonCount already set and money
        // untouched.
        for (auto& [key, v] : root.items()) {
            const char* k = key.c_str();
            if (key == "level") into.level = ReadInt(v, k);
            else if (key == "balloonCount") into.balloonCount = ReadInt(v, k);
            else if (key == "useBusModel") into.useBusModel = ReadInt(v, k);
            else if (key == "peopleCount") into.peopleCount = ReadInt(v, k);
            else if (key == "money") into.money = ReadInt(v, k);
            else if (key == "gateMoney") into.gateMoney = ReadInt(v, k);
            else if (key == "inPark" || key == "firstTip") {
                // A stored 0 or 1 is refused, only true and false pass; the line below then picks
                // which of the two flags is set.
                if (!v.is_boolean()) throw ShapeError{"\"" + key + "\" is not a boolean"};
                (key == "inPark" ? into.inPark : into.firstTip) = v.get<bool>();
            } else if (key == "busUnlockProgress") {
                // Whole numbers are accepted too, so 0 reads the same as 0.0.
                if (!v.is_number()) throw ShapeError{"\"busUnlockProgress\" is not a number"};
                into.busUnlockProgress = v.get<float>();
            } else if (key == "ownBus") into.ownBus = ReadArray(v, k);
            else if (key == "isCanBuyBus") into.isCanBuyBus = ReadArray(v, k);
            else if (key == "facilityRemain") into.facilityRemain = ReadGrid(v, k);
            else if (key == "moneyRemain") into.moneyRemain = ReadArray(v, k);
            else if (key == "staffState") into.staffState = ReadGrid(v, k);
        }
    } catch (const ShapeError& shape) {
        error = shape.what;
        return false;
    }
    return true;
}

}  // namespace game
