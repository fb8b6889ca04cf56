// Fuzzes the MAC read from a network text and the device id split off an
// account settings answer.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "gui/VYSettingsAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    vyMacOfNetworkText(text);
    QString id, body;
    if (vySplitAccountAnswer(text, &id, &body)) {
        // The body is a prefix ending at the last ";", and the id is not empty.
        if (id.isEmpty() || !text.startsWith(body) || !body.endsWith(QLatin1Char(';')) ||
            text.indexOf(QLatin1Char(';'), body.size()) != -1)
            abort();
    }
    return 0;
}
