// A TCP session reading arbitrary bytes, cut into arbitrary reads: frames,
// control packets, registration answers and stream packets alike. Byte 0
// chooses raw mode (bit 0) and whether registration answers count (bit 1).
#include <fcntl.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/socket.h>
#include <unistd.h>

#include "NetFactory/VYTCPSession.h"
#include "Utils/VYRTSHead.h"

namespace {

// Reads every byte it is given, so an out-of-bounds range shows up.
class Owner : public VYTCPSessionMessage {
public:
    void OnTCPReceiveDataBuf(u32, u16, _RTSHead&, char* data, u16 length) override {
        if (length < VY_RTS_HEAD_SIZE) __builtin_trap();
        Touch(data, length);
    }
    void OnTCPReceiveDataBuf(u32, u32, char* data, u16 length) override { Touch(data, length); }

    volatile unsigned sum = 0;

private:
    void Touch(const char* data, u16 length) {
        for (u16 i = 0; i < length; ++i) sum += static_cast<unsigned char>(data[i]);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    Owner owner;
    {
        // No net factory exists here: the session is driven by hand.
        VYTCPSession session(&owner, fds[0], 1, 5, 0, (data[0] & 1) != 0, (data[0] & 2) != 0);
        size_t at = 1;
        unsigned cut = data[0];
        while (at < size) {
            cut = cut * 1103515245u + 12345u;
            const size_t piece = 1 + (cut >> 16) % 700;
            const size_t n = piece < size - at ? piece : size - at;
            const ssize_t written = write(fds[1], data + at, n);
            if (written > 0) at += static_cast<size_t>(written);
            session.OnRead();
            if (session.IsDisconnected()) break;
        }
        for (int i = 0; i < 4 && !session.IsDisconnected(); ++i) session.OnRead();
    }
    close(fds[1]);
    return 0;
}
