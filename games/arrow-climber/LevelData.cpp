/*
 * Turns level text into piece records and back. Read parses the whole text first, then walks
 * pieces, rings and spikes through a Reader, whose helpers return null or false on a fault and
 * leave the message in its error field; Read copies that message and stops. Write builds the text
 * line by line with the same keys, ending list elements with a comma that is taken off again when
 * the list closes. ParseType and TypeName share one set of ring names, so both directions agree.
 */
#include "games/arrow-climber/LevelData.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Brenwold {

using nlohmann::json;

CircleModel::CircleModel(float x, float y, const std::string& typeName) : position(x, y) {
    auto type = ParseType(typeName);
    if (!type) throw std::invalid_argument("no ring type named " + typeName);
    circleType = *type;
}

// Compares an upper-case copy with TypeName of the values 0 to 3, so "circle_2" gives CIRCLE_2.
// The loop needs the enum to stay numbered from 0 without gaps; a fifth type needs a higher bound
// here.
std::optional<CircleModel::CircleType> CircleModel::ParseType(std::string_view name) {
    std::string upper(name);
    // toupper is undefined for negative values other than EOF, and a byte above 127 can be
    // negative as a plain char, hence the cast.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < 4; ++i)
        if (upper == TypeName(CircleType(i))) return CircleType(i);
    return std::nullopt;
}

const char* CircleModel::TypeName(CircleType type) {
    switch (type) {
        case CircleType::CIRCLE_1: return "CIRCLE_1";
        case CircleType::CIRCLE_2: return "CIRCLE_2";
        case CircleType::CIRCLE_3: return "CIRCLE_3";
        case CircleType::CIRCLE_4: return "CIRCLE_4";
    }
    return "CIRCLE_1";
}

namespace LevelJson {

namespace {

// Reading: each step names where it is, so that the first fault names its key.
struct Reader {
    std::string error;

    // The result points into the parsed document and is valid as long as that lives. An empty
    // `where` means the top level, so a missing key is then reported by its bare name.
    const json* Member(const json& object, const std::string& where, const char* key) {
        if (!object.is_object()) {
            error = (where.empty() ? std::string("the level") : where) + ": expected an object";
            return nullptr;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            error = (where.empty() ? std::string() : where + ".") + key + ": missing";
            return nullptr;
        }
        return &*it;
    }
    bool Float(const json& object, const std::string& where, const char* key, float& out) {
        const json* v = Member(object, where, key);
        if (!v) return false;
        const std::string at = (where.empty() ? std::string() : where + ".") + key;
        if (!v->is_number()) {
            error = at + ": expected a number, got " + v->dump();
            return false;
        }
        // A number can be valid JSON and still too large for a float: 1e39 becomes infinite here
        // and is refused below.
        out = float(v->get<double>());
        if (!std::isfinite(out)) {
            error = at + ": " + v->dump() + " is out of range";
            return false;
        }
        return true;
    }
    const json* Array(const json& object, const std::string& where, const char* key) {
        const json* v = Member(object, where, key);
        if (v && !v->is_array()) {
            error = where + "." + key + ": expected a list";
            return nullptr;
        }
        return v;
    }
    bool Position(const json& object, const std::string& where, engine::Vec2& out) {
        const json* p = Member(object, where, "Position");
        // Stops at the first failure, so a position with both numbers wrong is reported for x.
        return p && Float(*p, where + ".Position", "x", out.x) && Float(*p, where + ".Position", "y", out.y);
    }
};

void Line(std::string& s, int tabs, const std::string& text) {
    // The break comes before the text, so the string ends with the line's last character and
    // DropComma can find a comma there.
    s += '\n';
    s.append(size_t(tabs), '\t');
    s += text;
}

// Closing a list drops the comma after its last element.
void DropComma(std::string& s) {
    if (!s.empty() && s.back() == ',') s.pop_back();
}

void WritePosition(std::string& s, engine::Vec2 p) {
    Line(s, 5, "\"Position\":");
    Line(s, 6, "{");
    Line(s, 7, " \"x\": " + Number(p.x) + ", ");
    Line(s, 7, " \"y\": " + Number(p.y));
    // The comma stays, because "Type" or "Scale" follows the position in both callers.
    Line(s, 6, "},");
}

}  // namespace

bool Read(const std::string& text, std::vector<std::shared_ptr<LevelPieceModel>>& out, std::string& error) {
    // Emptied at once and filled at the very end, so a failed read leaves no pieces from this text
    // or an earlier one.
    out.clear();
    // With exceptions off, a syntax error yields a discarded value instead of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    Reader r;
    const json* pieces = r.Array(doc, "", "LevelPieces");
    if (!pieces) {
        error = r.error;
        return false;
    }
    std::vector<std::shared_ptr<LevelPieceModel>> models;
    for (size_t k = 0; k < pieces->size(); ++k) {
        const json& pj = (*pieces)[k];
        const std::string at = "LevelPieces[" + std::to_string(k) + "]";
        auto m = std::make_shared<LevelPieceModel>();
        // The place in the file serves as the piece's identity, which still holds after the list
        // is reordered.
        m->levelPieceIndex = int(k);
        const json* circles = nullptr;
        const json* spikes = nullptr;
        if (!r.Float(pj, at, "TopBorder", m->topBorderY) || !r.Float(pj, at, "BottomBorder", m->bottomBorderY) ||
            !(circles = r.Array(pj, at, "Circles")) || !(spikes = r.Array(pj, at, "Spikes"))) {
            error = r.error;
            return false;
        }
        for (size_t i = 0; i < circles->size(); ++i) {
            const json& cj = (*circles)[i];
            const std::string ca = at + ".Circles[" + std::to_string(i) + "]";
            engine::Vec2 p;
            if (!r.Position(cj, ca, p)) {
                error = r.error;
                return false;
            }
            const json* type = r.Member(cj, ca, "Type");
            if (!type) {
                error = r.error;
                return false;
            }
            // A type that is no string, such as 2, takes the same error path as an unknown name.
            auto parsed = type->is_string() ? CircleModel::ParseType(type->get<std::string>()) : std::nullopt;
            if (!parsed) {
                error = ca + ".Type: " + type->dump() + " is none of CIRCLE_1, CIRCLE_2, CIRCLE_3, CIRCLE_4";
                return false;
            }
            m->circles.emplace_back(p.x, p.y, *parsed);
        }
        for (size_t i = 0; i < spikes->size(); ++i) {
            const json& sj = (*spikes)[i];
            const std::string sa = at + ".Spikes[" + std::to_string(i) + "]";
            engine::Vec2 p;
            float scale = 0;
            if (!r.Position(sj, sa, p) || !r.Float(sj, sa, "Scale", scale)) {
                error = r.error;
                return false;
            }
            // The spike's shadow is placed by dividing by its scale.
            if (scale == 0) {
                error = sa + ".Scale: a spike cannot have a scale of 0";
                return false;
            }
            m->spikes.emplace_back(p.x, p.y, scale);
        }
        models.push_back(std::move(m));
    }
    out = std::move(models);
    return true;
}

std::string Number(float value) {
    char buf[32];
    // Seven digits hide the rounding of a float: 0.1f is about 0.10000000149 as a double and is
    // written as 0.1.
    std::snprintf(buf, sizeof buf, "%.7G", double(value));
    return buf;
}

std::string Write(const std::vector<LevelPieceModel>& pieces) {
    std::string s = "{";
    Line(s, 1, "\"LevelPieces\":");
    Line(s, 1, "[");
    s += '\n';
    for (const LevelPieceModel& p : pieces) {
        Line(s, 2, "{");
        Line(s, 3, "\"TopBorder\" : " + Number(p.topBorderY) + ", \n");
        Line(s, 3, "\"BottomBorder\" : " + Number(p.bottomBorderY) + ", \n");
        Line(s, 3, "\"Circles\":");
        Line(s, 3, "[");
        for (const CircleModel& c : p.circles) {
            Line(s, 4, "{");
            WritePosition(s, c.position);
            Line(s, 5, std::string("\"Type\": \"") + CircleModel::TypeName(c.circleType) + "\"");
            Line(s, 4, "},");
        }
        // An empty list ends in "[" here, so nothing is dropped.
        DropComma(s);
        Line(s, 3, "],");
        Line(s, 3, "\"Spikes\":");
        Line(s, 3, "[");
        for (const SpikeModel& k : p.spikes) {
            Line(s, 4, "{");
            WritePosition(s, k.position);
            Line(s, 5, "\"Scale\": " + Number(k.scale));
            Line(s, 4, "},");
        }
        DropComma(s);
        Line(s, 3, "]");
        Line(s, 2, "},");
    }
    DropComma(s);
    Line(s, 1, "]");
    s += "\n}\n";
    return s;
}

}  // namespace LevelJson

}  // namespace Brenwold
