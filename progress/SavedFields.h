// A way for polymorphic saved records (gifts, gift parts, objectives) to list
// their fields once, for any cereal archive: each record walks its fields
// through a SavedFields visitor, which the archive adapter reads or writes.
#pragma once

#include "engine/base/WallClock.h"
#include "progress/SaveFormat.h"
#include "progress/VirtualMoneyPayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odlet {

class SavedFields {
public:
    virtual ~SavedFields() = default;
    virtual void Int(int& value) = 0;
    virtual void Bool(bool& value) = 0;
    virtual void String(std::string& value) = 0;
    virtual void Instant(engine::SystemTime& value) = 0;
    virtual void Payouts(std::vector<VirtualMoneyPayout>& value) = 0;

    // An enumeration as its value; outside [0, count) the file is damaged.
    template <class Enum>
    void EnumValue(Enum& value, int count) {
        int raw = static_cast<int>(value);
        Int(raw);
        if (raw < 0 || raw >= count) throw cereal::Exception("Enumeration value out of range");
        value = static_cast<Enum>(raw);
    }
};

// SavedFields over one cereal archive, reading or writing.
template <class Archive>
class ArchiveFields final : public SavedFields {
public:
    explicit ArchiveFields(Archive& ar) : _ar(ar) {}
    void Int(int& value) override { _ar(value); }
    void Bool(bool& value) override { _ar(value); }
    void String(std::string& value) override { save_format::String(_ar, value); }
    void Instant(engine::SystemTime& value) override { save_format::Instant(_ar, value); }
    void Payouts(std::vector<VirtualMoneyPayout>& value) override { save_format::List(_ar, value); }

private:
    Archive& _ar;
};

} // namespace odlet
