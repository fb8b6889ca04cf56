/*
 * Splits account-service device texts by hand. A list item is split at the literal word "comma"
 * into ten or more parts, with fields separated by "%" inside each part. An add-device answer is
 * split at ";" and then "=".
 */
#include "gui/VYWanDevText.h"

#include <QStringList>

namespace {

// Element n of a part split at "%", empty when missing.
QString element(const QString& part, int n)
{
    const QStringList e = part.split(QLatin1Char('%'), Qt::KeepEmptyParts);
    // A missing element gives an empty string, which the callers turn into 0 or empty bytes.
    return n < e.size() ? e.at(n) : QString();
}

}  // namespace

bool parseWanDevText(const QString& text, VYWanDevText* out)
{
    const QStringList parts = text.split(QStringLiteral("comma"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 10)
        return false;
    // The first part starts with its key; the others with the "%" left over
    // from the separator.
    auto value = [&parts](int i) { return element(parts.at(i), i == 0 ? 2 : 3); };

    VYWanDevText d;
    d.videoType = value(0).toLatin1();
    d.formId = value(1).toInt();
    // The id is read before the alias, so an empty alias can fall back to it.
    d.devid = value(3).toLatin1();
    d.alias = value(2).toLocal8Bit();
    if (d.alias.isEmpty())
        d.alias = d.devid;
    d.count = value(4).toInt();
    if (d.count == 0)
        d.count = 1;
    // The check runs after 0 has become 1, so a count of 65 rejects the whole item.
    if (d.count > kVyMaxDevChannels)
        return false;
    d.type = value(5).toInt();
    d.audioType = value(6).toLatin1();
    d.admin = value(7).toInt();
    d.status = value(8).toInt();
    if (d.status == 1 || d.status == 2)
        d.status = 1;
    d.popedom = value(9).toInt();
    if (out)
        *out = d;
    return true;
}

int parseAddDevResult(const QString& text)
{
    const QString first = text.split(QLatin1Char(';'), Qt::KeepEmptyParts).value(0);
    // For example, "result=1;Count=3;" gives 1. A first item without "=" or with a value that is
    // not a number gives 0.
    return first.split(QLatin1Char('='), Qt::KeepEmptyParts).value(1).toInt();
}
