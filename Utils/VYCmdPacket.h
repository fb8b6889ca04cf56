// Key/value message of the transports and the overlay: one Dict with typed
// setters, a VYChameleon getter and the two text forms.
#pragma once

#include <string>

#include "Utils/VYChameleon.h"
#include "Utils/bencode.h"

class VYCmdPacket {
public:
    VYCmdPacket();
    // Parses all bytes of text: bencode first, then the compact form; a text
    // in neither form gives an empty packet.
    explicit VYCmdPacket(const std::string& text);
    VYCmdPacket(const VYCmdPacket& other);
    VYCmdPacket& operator=(const VYCmdPacket& other);
    virtual ~VYCmdPacket();

    // Numbers are stored as signed 32-bit decimal text; an empty key is refused.
    void SetParam(const std::string& key, int value);
    void SetParam(const std::string& key, unsigned int value);
    void SetParam(const std::string& key, long value);
    void SetParam(const std::string& key, unsigned long value);
    void SetParam(const std::string& key, const std::string& value);

    // Empty text for an absent key or a list; a nested dictionary as its
    // bencode text when that is at most 8159 bytes.
    VYChameleon GetParam(const std::string& key) const;

    std::string PacketToString() const;         // bencode; empty when it cannot be written
    std::string PacketToCompactString() const;  // compact; empty when it cannot be written

private:
    Dict* m_dict;
};
