// Fuzzes the settings-text reader and checks that every value the writer
// accepts reads back unchanged.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "gui/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const SettingsText t(text);
    // The loop runs from -1 to count() inclusive, so one position past each end is read along with
    // the real ones. The results are dropped because only a crash counts as a finding here.
    for (int i = -1; i <= t.count(); ++i) {
        t.key(i);
        t.value(i);
        t.number(i);
    }
    for (const SettingsText& r : SettingsText::records(text))
        for (int i = 0; i < r.count(); ++i) r.value(i);

    QString out;
    // When fill accepts the text, the first value must read back unchanged. There are three items
    // because the template's trailing ';' leaves an empty last one.
    if (SettingsText::fill(QStringLiteral("k=%1;v=%2;"), {text, QStringLiteral("x")}, &out)) {
        const SettingsText back(out);
        if (back.count() != 3 || back.value(0) != text || back.value(1) != QLatin1String("x")) abort();
    }
    return 0;
}
