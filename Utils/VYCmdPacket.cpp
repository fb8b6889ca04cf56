/*
 * Wraps one owned Dict, created in every constructor and destroyed in the destructor. Copies build
 * a fresh Dict and copy the entries into it, so two packets never share one. Setters store values
 * through the Dict functions. GetParam maps each stored kind to a VYChameleon, and the two text
 * forms encode the whole Dict.
 */
#include "Utils/VYCmdPacket.h"

#include <vector>

#include "Utils/cpacket.h"

namespace {
// A nested dictionary is handed out as text only up to this length.
const u32 kMaxNestedText = 8159;
}

VYCmdPacket::VYCmdPacket() : m_dict(DictCreate(nullptr, 0)) {}

VYCmdPacket::VYCmdPacket(const std::string& text) : m_dict(DictCreate(text.data(), text.size())) {}

// Starts from an empty Dict so that copy_dict has a target to fill.
VYCmdPacket::VYCmdPacket(const VYCmdPacket& other) : m_dict(DictCreate(nullptr, 0)) {
    copy_dict(m_dict, other.m_dict);
}

VYCmdPacket& VYCmdPacket::operator=(const VYCmdPacket& other) {
    if (this != &other) copy_dict(m_dict, other.m_dict);
    return *this;
}

VYCmdPacket::~VYCmdPacket() { DictDestroy(m_dict); }

void VYCmdPacket::SetParam(const std::string& key, int value) { DictSetInt(m_dict, key.c_str(), value); }

void VYCmdPacket::SetParam(const std::string& key, unsigned int value) {
    // Unsigned and long values are cast to int, so 4294967295 is stored as -1, read back as "-1",
    // and returns 4294967295 through operator unsigned int.
    DictSetInt(m_dict, key.c_str(), static_cast<int>(value));
}

void VYCmdPacket::SetParam(const std::string& key, long value) {
    DictSetInt(m_dict, key.c_str(), static_cast<int>(value));
}

void VYCmdPacket::SetParam(const std::string& key, unsigned long value) {
    DictSetInt(m_dict, key.c_str(), static_cast<int>(value));
}

void VYCmdPacket::SetParam(const std::string& key, const std::string& value) {
    DictSetStr(m_dict, key.c_str(), value.c_str());
}

VYChameleon VYCmdPacket::GetParam(const std::string& key) const {
    const Any* value = dict_get(m_dict, key.c_str());
    if (!value) return VYChameleon();
    switch (value->kind) {
    case ANY_STR: return VYChameleon(value->str.bytes);
    // An integer is returned as its decimal text so that any VYChameleon reader can convert it.
    case ANY_INT: return VYChameleon(std::to_string(value->integer));
    case ANY_DICT: {
        const u32 length = dict_sum_encoded_size(&value->dict);
        // The size is measured first, so an oversized nested dictionary gives empty text without
        // being encoded.
        if (length > kMaxNestedText) return VYChameleon();
        // One byte beyond the measured length is allocated, then the string is trimmed to the
        // count that encode_dict returns.
        std::string text(length + 1, '\0');
        text.resize(static_cast<size_t>(encode_dict(&text[0], text.size(), &value->dict)));
        return VYChameleon(text);
    }
    default: return VYChameleon();
    }
}

std::string VYCmdPacket::PacketToString() const {
    char* text = nullptr;
    // DictEncodeAlloc allocates the text and DictEncodeFree always releases it; a null text or a
    // length of 0 or below gives an empty string.
    const int length = DictEncodeAlloc(&text, m_dict);
    std::string result(text ? text : "", length > 0 ? static_cast<size_t>(length) : 0);
    DictEncodeFree(text);
    return result;
}

std::string VYCmdPacket::PacketToCompactString() const {
    const u32 size = DictEncodedSizeOld(m_dict);
    // Sized for what can be written; DictEncodeOld still reports what cannot.
    std::vector<char> buffer(size > 0 ? size : DictEncodedSize(m_dict));
    // A length of 0 or below gives an empty string.
    const int length = DictEncodeOld(buffer.data(), buffer.size(), m_dict);
    return std::string(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
}
