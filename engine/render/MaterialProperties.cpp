// Named shader values.
#include "engine/render/MaterialProperties.h"

#include <algorithm>

namespace engine {

// Stores shader values by name in one map of variants, with a version number that tells readers
// when to look again. Every write raises the version, even one that stores the same value. Reads
// look the name up once, convert between closely related kinds, and otherwise hand back the
// fallback. Copy construction keeps the version as it is, while assignment moves it on.
MaterialProperties& MaterialProperties::operator=(const MaterialProperties& other) {
    // Version 3 taking the values of version 7 ends at 8, and so does 7 taking those of 3, so a
    // reader that remembers either number sees a change.
    uint64_t next = std::max(_version, other._version) + 1;
    _values = other._values;
    _version = next;
    return *this;
}

void MaterialProperties::SetFloat(const std::string& name, float value) {
    _values[name] = value;
    ++_version;
}
void MaterialProperties::SetInt(const std::string& name, int value) {
    _values[name] = value;
    ++_version;
}
void MaterialProperties::SetColor(const std::string& name, Color value) {
    _values[name] = value;
    ++_version;
}
void MaterialProperties::SetVector(const std::string& name, Vec4 value) {
    _values[name] = value;
    ++_version;
}

// A null texture is stored like any other: HasProperty then says true while GetTexture gives null.
void MaterialProperties::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    // A mesh samples it with its own UVs at any size: only the canvas's
    // images draw a picture smaller than its own size.
    if (value) value->KeepOwnSize();
    _values[name] = std::move(value);
    ++_version;
}

float MaterialProperties::GetFloat(const std::string& name, float fallback) const {
    auto it = _values.find(name);
    if (it == _values.end()) return fallback;
    if (auto f = std::get_if<float>(&it->second)) return *f;
    if (auto i = std::get_if<int>(&it->second)) return float(*i);
    return fallback;
}

// A stored float loses its fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
int MaterialProperties::GetInt(const std::string& name, int fallback) const {
    auto it = _values.find(name);
    if (it == _values.end()) return fallback;
    if (auto i = std::get_if<int>(&it->second)) return *i;
    if (auto f = std::get_if<float>(&it->second)) return int(*f);
    return fallback;
}

// A vector serves as a colour component by component, x as red through w as alpha; GetVector does
// the reverse.
Color MaterialProperties::GetColor(const std::string& name, Color fallback) const {
    auto it = _values.find(name);
    if (it == _values.end()) return fallback;
    if (auto c = std::get_if<Color>(&it->second)) return *c;
    if (auto v = std::get_if<Vec4>(&it->second)) return {v->x, v->y, v->z, v->w};
    return fallback;
}

Vec4 MaterialProperties::GetVector(const std::string& name, Vec4 fallback) const {
    auto it = _values.find(name);
    if (it == _values.end()) return fallback;
    if (auto v = std::get_if<Vec4>(&it->second)) return *v;
    if (auto c = std::get_if<Color>(&it->second)) return {c->r, c->g, c->b, c->a};
    return fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(const std::string& name) const {
    auto it = _values.find(name);
    if (it == _values.end()) return nullptr;
    if (auto t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
    return nullptr;
}

void MaterialProperties::Clear() {
    _values.clear();
    ++_version;
}

} // namespace engine
