// The "key=value;" texts the client API hands to the GUI, read by position,
// and the texts the dialogs send back, filled from a template.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class SettingsText {
public:
    // Items split at ";" (empty ones kept); a value is all after the item's
    // first "=", with "^equal" and "^scolon" (and, with colonEscapes,
    // "^colon") turned back into "=", ";" and ":".
    explicit SettingsText(const QString& text, bool colonEscapes = false);
    static SettingsText fromUtf8(const char* text);  // null reads as empty

    int count() const { return m_items.size(); }
    QString key(int index) const;    // "" when missing
    QString value(int index) const;  // "" when missing
    int number(int index) const;     // 0 when missing or not a number

    // The records of a WiFi list, each ended by ":".
    static QVector<SettingsText> records(const QString& list);

    // Fills %1..%99 of a template in one pass (a value is never scanned for
    // placeholders), writing "=" and ";" in values as "^equal" and "^scolon".
    // False, with out untouched, when a value would read back differently.
    static bool fill(const QString& format, const QStringList& values, QString* out);
    static bool writable(const QString& value);

private:
    QStringList m_items;
    bool m_colonEscapes;
};
