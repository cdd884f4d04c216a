// A set of named shader values (floats, ints, colours, vectors, textures).
// Materials hold one; property blocks are one on their own, attached to a
// renderer to override its material's values for that renderer only.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

using MaterialValue = std::variant<float, int, Color, Vec4, std::shared_ptr<Texture>>;

class MaterialProperties {
public:
    MaterialProperties() = default;
    MaterialProperties(const MaterialProperties&) = default;
    // Assignment keeps the version growing, so replacing a set of values is
    // always seen as a change.
    MaterialProperties& operator=(const MaterialProperties& other);

    // Setters replace any value of that name, whatever its kind.
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetColor(const std::string& name, Color value);
    void SetVector(const std::string& name, Vec4 value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value);

    // Getters convert between float and int, and return the fallback when the
    // name is absent or of another kind.
    float GetFloat(const std::string& name, float fallback = 0) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    bool HasProperty(const std::string& name) const { return _values.count(name) != 0; }
    bool IsEmpty() const { return _values.empty(); }
    void Clear();
    const std::map<std::string, MaterialValue>& Values() const { return _values; }
    // Grows at every change, for redraw detection.
    uint64_t Version() const { return _version; }

protected:
    void Touch() { ++_version; }

private:
    std::map<std::string, MaterialValue> _values;
    uint64_t _version = 1;
};

// What a renderer carries to override its material: Get copies the block out,
// Set replaces it, and it stays when the renderer's material is swapped.
using MaterialPropertyBlock = MaterialProperties;

} // namespace engine
