// Peer input for both ends of a stream: data packets into the receiver,
// control texts into the sender and the receiver, with the sender stepping
// and resending in between. Records: kind, u16 length, bytes.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "VYNStream/StreamControl.h"
#include "VYNStream/VYNStreamIn.h"
#include "VYNStream/VYNStreamOut.h"

namespace {

struct Sink : VYNStreamInMsg, VYNStreamOutMsg {
    void OnInStatusUpdate(u16) override {}
    void OnOutStatusUpdate(u16) override {}
    void OnTranslateData(char*, u16) override {}
    void OnReachOnePacket(u16, _RTSHead& head, char* frame, u16 len) override {
        // the frame must lie where it says
        volatile char last = frame[len - 1];
        (void)last;
        (void)head;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Sink sink;
    VYNStreamIn in(&sink, 4, 1, 2);
    VYNStreamOut out(&sink, 4, 1, 2);
    out.SetPauseFunction([](int) {});
    out.SetDstPotoVer(2);
    in.Run(0);
    out.Run(0);
    u32 now = 1000;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const u8 kind = data[pos];
        const size_t len = data[pos + 1] | (static_cast<size_t>(data[pos + 2]) << 8);
        pos += 3;
        const size_t n = len < size - pos ? len : size - pos;
        std::vector<char> bytes(data + pos, data + pos + n);
        pos += n;
        switch (kind % 4) {
        case 0:
            in.SetDataBuf(bytes.data(), static_cast<u16>(bytes.size()), now);
            break;
        case 1:
            vy_stream::DispatchStreamControl(bytes.data(), static_cast<u16>(bytes.size()), 2, &out, &in);
            break;
        case 2: {
            _RTSHead head;
            out.PushDataBuf(static_cast<u16>(kind >> 2), head, bytes.data(), static_cast<int>(bytes.size()));
            break;
        }
        default:
            now += n > 0 ? static_cast<u8>(bytes[0]) * 10u : 1u;
            out.CheckNStreamOut(now);
            break;
        }
    }
    return 0;
}
