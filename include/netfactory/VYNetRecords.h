// Address records handed to a transport. Plain values: copying copies the
// numbers and each text up to its NUL, never past its field.
#pragma once

#include <string.h>

#include <string>

#include "Utils/VYLog.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetCodes.h"

enum { VY_HOST_TEXT_SIZE = 255 };

// Copies text into a field of `size` bytes: at most size - 1 bytes and a NUL.
inline void VYCopyHostText(char* field, size_t size, const char* text) {
    size_t n = 0;
    if (text) {
        while (n + 1 < size && text[n] != '\0') ++n;
        memcpy(field, text, n);
    }
    memset(field + n, 0, size - n);
}

struct _VYEPInfo {
    // For Run the local address to bind (empty or "0.0.0.0": any); otherwise
    // the peer's name or dotted IPv4 address.
    char host[VY_HOST_TEXT_SIZE];
    u16 port;      // host order; 0 for Run lets the socket layer choose
    u16 protocol;  // a VYNetProto code
    u16 reserved;  // read by no transport

    _VYEPInfo() : port(0), protocol(VYNetProto::WANUDP), reserved(0) { memset(host, 0, sizeof(host)); }
    _VYEPInfo(const _VYEPInfo& other) { *this = other; }
    _VYEPInfo& operator=(const _VYEPInfo& other) {
        if (this != &other) {
            VYCopyHostText(host, sizeof(host), other.host);
            port = other.port;
            protocol = other.protocol;
            reserved = other.reserved;
        }
        return *this;
    }

    void SetHost(const std::string& text) { VYCopyHostText(host, sizeof(host), text.c_str()); }
};

struct _VYHOSTInfo : _VYEPInfo {
    char idText[VY_HOST_TEXT_SIZE];     // decimal own id read by the TCP transports
    char otherText[VY_HOST_TEXT_SIZE];  // carried by the overlay, read by no transport

    _VYHOSTInfo() {
        memset(idText, 0, sizeof(idText));
        memset(otherText, 0, sizeof(otherText));
    }
    _VYHOSTInfo(const _VYHOSTInfo& other) : _VYEPInfo(other) { CopyTexts(other); }
    _VYHOSTInfo& operator=(const _VYHOSTInfo& other) {
        if (this != &other) {
            _VYEPInfo::operator=(other);
            CopyTexts(other);
        }
        return *this;
    }

private:
    void CopyTexts(const _VYHOSTInfo& other) {
        VYCopyHostText(idText, sizeof(idText), other.idText);
        VYCopyHostText(otherText, sizeof(otherText), other.otherText);
    }
};

// Copies a host record that names a port and a host; the extra texts only
// where the source has them, so a target keeps its own otherwise.
inline void VYEqualHostInfo(_VYHOSTInfo* target, _VYHOSTInfo* source) {
    if (!target || !source) return;
    if (source->port == 0 || source->host[0] == '\0') {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "EqualHostInfo no port!.");
        return;
    }
    if (source->idText[0] != '\0') VYCopyHostText(target->idText, sizeof(target->idText), source->idText);
    if (source->otherText[0] != '\0') VYCopyHostText(target->otherText, sizeof(target->otherText), source->otherText);
    target->_VYEPInfo::operator=(*source);
}
