// Camera audio frames of any length and content into the listen side of the
// audio bridge: decoded, bounded and read back without a fault.
#include <cstddef>
#include <cstdint>

#include "gui/RepletQIODevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const kCodecs[] = {"PCM", "G726", "G711", "AAC"};
    RepletQIODevice device(nullptr);
    device.setAudioType(kCodecs[data[0] % 4]);
    device.start(2);
    size_t at = 1;
    char out[700];
    while (at < size) {
        // One length byte, then up to that many bytes of frame.
        const size_t want = data[at++] * 4u;
        const size_t n = want < size - at ? want : size - at;
        const qint64 waiting = device.listenWriteData(reinterpret_cast<const char*>(data + at), qint64(n));
        if (waiting < 0 || waiting > RepletQIODevice::kMaxPlayBytes)
            __builtin_trap();
        at += n;
        if (n % 3 == 0)
            device.read(out, sizeof out);
    }
    device.stop();
    return 0;
}
