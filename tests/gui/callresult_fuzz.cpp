// Fuzzes the reader of account call results: any text gives a result, a
// text without exactly two ";" gives none, and what the settings writer
// makes of an id reads back unchanged.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "gui/SettingsText.h"
#include "gui/VYCallResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const VYCallResult r = parseCallResult(text);
    if (text.count(QLatin1Char(';')) != 2 && (!r.devid.isEmpty() || r.flag != -1)) abort();

    QString out;
    if (SettingsText::fill(QStringLiteral("devid=%1;flag=%2;"), {text, QStringLiteral("7")}, &out)) {
        const VYCallResult back = parseCallResult(out);
        if (back.devid != text || back.flag != 7) abort();
    }
    return 0;
}
