/*
 * Reads and builds the semicolon-separated key=value texts. The constructor splits the text into
 * items, and key and value cut each item at its first "=". value undoes the caret escapes through
 * unescape, and "^colon" is undone only for records of a WiFi list. fill goes the other way: it
 * puts values into %n placeholders and escapes "=" and ";", after writable has turned away any
 * value the reader would not give back unchanged.
 */
#include "gui/SettingsText.h"

namespace {

bool at(const QString& s, int pos, const QLatin1String& word) {
    // A position equal to the string size gives an empty reference, which never starts with a
    // non-empty word.
    return QStringRef(&s, pos, s.size() - pos).startsWith(word);
}

// As the compact reader: "^", any "zuzu" fillers, then the escape word; a
// "^" before anything else stays, its fillers dropped.
QString unescape(const QString& raw, bool colonEscapes) {
    // Text with no caret comes back unchanged.
    if (!raw.contains(QLatin1Char('^'))) return raw;
    QString out;
    out.reserve(raw.size());
    int p = 0;
    while (p < raw.size()) {
        if (raw[p] != QLatin1Char('^')) {
            out += raw[p++];
            continue;
        }
        ++p;
        while (at(raw, p, QLatin1String("zuzu"))) p += 4;
        if (at(raw, p, QLatin1String("equal"))) {
            out += QLatin1Char('=');
            p += 5;
        } else if (at(raw, p, QLatin1String("scolon"))) {
            out += QLatin1Char(';');
            p += 6;
        } else if (colonEscapes && at(raw, p, QLatin1String("colon"))) {
            out += QLatin1Char(':');
            p += 5;
        } else {
            // Fillers already passed stay dropped: "^zuzux" reads "^x".
            out += QLatin1Char('^');
        }
    }
    return out;
}

int trailingBackslashes(const QString& s) {
    int n = 0;
    // Counts only the run at the end: "a\b\\" gives 2.
    for (int i = s.size() - 1; i >= 0 && s[i] == QLatin1Char('\\'); --i) ++n;
    return n;
}

}  // namespace

SettingsText::SettingsText(const QString& text, bool colonEscapes)
    : m_items(text.split(QLatin1Char(';'))), m_colonEscapes(colonEscapes) {}

SettingsText SettingsText::fromUtf8(const char* text) {
    return SettingsText(text ? QString::fromUtf8(text) : QString());
}

QString SettingsText::key(int index) const {
    if (index < 0 || index >= m_items.size()) return QString();
    const QString& item = m_items[index];
    const int eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? item : item.left(eq);
}

QString SettingsText::value(int index) const {
    if (index < 0 || index >= m_items.size()) return QString();
    const QString& item = m_items[index];
    const int eq = item.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : unescape(item.mid(eq + 1), m_colonEscapes);
}

int SettingsText::number(int index) const {
    bool ok = false;
    const int n = value(index).toInt(&ok);
    return ok ? n : 0;
}

QVector<SettingsText> SettingsText::records(const QString& list) {
    QStringList parts = list.split(QLatin1Char(':'));
    // A list ending in ":" would leave a final empty part: "a:b:" gives two records, and an empty
    // list gives none.
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    QVector<SettingsText> out;
    out.reserve(parts.size());
    for (const QString& part : parts) out.append(SettingsText(part, true));
    return out;
}

bool SettingsText::writable(const QString& value) {
    if (trailingBackslashes(value) % 2 == 1) return false;  // it would escape the ";" after it
    // Any caret followed by a filler or an escape word is refused, since reading would turn it
    // into something else: "a^equal" is refused, while "a^b" passes.
    for (int p = value.indexOf(QLatin1Char('^')); p >= 0; p = value.indexOf(QLatin1Char('^'), p + 1)) {
        if (at(value, p + 1, QLatin1String("zuzu")) || at(value, p + 1, QLatin1String("equal")) ||
            at(value, p + 1, QLatin1String("scolon")))
            return false;
    }
    return true;
}

bool SettingsText::fill(const QString& format, const QStringList& values, QString* out) {
    // Every value is checked before anything is written, so that out stays untouched on failure.
    for (const QString& v : values)
        if (!writable(v)) return false;
    QString text;
    text.reserve(format.size() + 16 * values.size());
    int p = 0;
    while (p < format.size()) {
        const QChar c = format[p];
        int digits = 0;
        int n = 0;
        if (c == QLatin1Char('%')) {
            // The longest of one or two digits that names a value.
            for (int k = 1; k <= 2 && p + k < format.size() && format[p + k].isDigit(); ++k) {
                const int m = n * 10 + format[p + k].digitValue();
                if (m < 1 || m > values.size()) break;
                n = m;
                digits = k;
            }
        }
        if (digits == 0) {
            text += c;
            ++p;
            continue;
        }
        // The value is copied in without being scanned again, so a "%" in it stays literal.
        for (const QChar v : values[n - 1]) {
            if (v == QLatin1Char('='))
                text += QLatin1String("^equal");
            else if (v == QLatin1Char(';'))
                text += QLatin1String("^scolon");
            else
                text += v;
        }
        // Steps over the "%" and the digits it used.
        p += 1 + digits;
    }
    *out = text;
    return true;
}
