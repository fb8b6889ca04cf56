// Fuzzes the readers of the account service's device texts: any text is a
// device or not, a device never brings more channels than allowed, and a
// device written from values free of the separators reads back unchanged.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <QStringList>

#include "gui/VYWanDevText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<int>(size));
    parseAddDevResult(text);

    VYWanDevText d;
    if (parseWanDevText(text, &d)) {
        if (d.count == 0 || d.count > kVyMaxDevChannels) abort();
        if (d.status == 2) abort();
        if (d.alias.isEmpty() && !d.devid.isEmpty()) abort();
    }

    // The same bytes as an alias between well-formed fields.
    const QString alias = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QStringList pairs = {"DevFlag%equal%H264", "formid%equal%3", "alias%equal%" + alias,
                               "devid%equal%AB1234567", "Count%equal%4", "type%equal%2", "audio%equal%G726",
                               "admin%equal%1", "status%equal%2", "popedom%equal%1"};
    VYWanDevText back;
    const bool ok = parseWanDevText(pairs.join(QStringLiteral("%comma%")), &back);
    if (!alias.contains(QLatin1String("comma")) && !alias.contains(QLatin1Char('%'))) {
        const QByteArray expected = alias.isEmpty() ? QByteArray("AB1234567") : alias.toLocal8Bit();
        if (!ok || back.alias != expected || back.devid != "AB1234567" || back.count != 4 || back.status != 1
            || back.formId != 3 || back.admin != 1)
            abort();
    }
    return 0;
}
