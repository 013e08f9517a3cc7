#pragma once
// One description of a settings object's stored properties serves writing,
// reading and comparing: the object lists its properties, in stream order, to a
// visitor, which writes them or applies a read value to the one named.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/graphic_values.h"

namespace report {

// An enumeration property seen as the index of its identifier.
struct EnumRef {
    void* target;
    int (*get)(const void* target);
    void (*set)(void* target, int value);

    template <class E>
    static EnumRef To(E& value) {
        return {&value, [](const void* t) { return static_cast<int>(*static_cast<const E*>(t)); },
                [](void* t, int v) { *static_cast<E*>(t) = static_cast<E>(v); }};
    }
};

class PropertyVisitor {
public:
    virtual ~PropertyVisitor() = default;

    // omitWhenZero: the property is stored only when it is not 0.
    virtual void integer(std::string_view name, std::int32_t& value, bool omitWhenZero = false) = 0;
    virtual void byte(std::string_view name, std::uint8_t& value) = 0;
    virtual void boolean(std::string_view name, bool& value) = 0;
    // An enumeration value as the index of its identifier; not stored when it equals omitValue.
    virtual void identifier(std::string_view name, EnumRef value, std::span<const std::string_view> idents,
                            int omitValue) = 0;
    // A cp1253 text of at most maxBytes bytes (longer texts read are cut).
    virtual void text(std::string_view name, std::string& value, std::size_t maxBytes) = 0;
    virtual void color(std::string_view name, TColor& value) = 0;
    virtual void charset(std::string_view name, std::uint8_t& value) = 0;
    virtual void fontStyle(std::string_view name, std::uint8_t& value) = 0;
    // The binary record of a picture ("Data"), stored only when the picture holds a graphic.
    virtual void pictureData(std::string_view name, PictureRecord& value) = 0;
    // A nested object whose properties are named "name.property".
    virtual void object(std::string_view name, const std::function<void(PropertyVisitor&)>& visit) = 0;

    template <class E>
    void enumeration(std::string_view name, E& value, std::span<const std::string_view> idents,
                     std::optional<E> omit = std::nullopt) {
        identifier(name, EnumRef::To(value), idents, omit ? static_cast<int>(*omit) : -1);
    }

    void font(std::string_view name, FontRecord& font);
    void picture(std::string_view name, PictureRecord& picture);
};

}  // namespace report
