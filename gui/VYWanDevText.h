#pragma once
// Readers of the account service's device texts: one item of the account's
// device list ("DevFlag%equal%H264%comma%formid%equal%1%comma%...") and the
// answer to an added camera ("result=1;Count=...;").

#include <QByteArray>
#include <QString>

// One device of the account's list, as the service wrote it.
struct VYWanDevText {
    QByteArray videoType;  // Latin-1
    int formId = 0;
    QByteArray alias;      // local 8-bit; the device id when the text has none
    QByteArray devid;      // Latin-1
    int count = 1;         // 0 reads as 1
    int type = 0;
    QByteArray audioType;  // Latin-1
    int admin = 0;
    int status = 0;        // 1 and 2 read as 1
    int popedom = 0;
};

// Most channels one device may bring into the trees.
constexpr int kVyMaxDevChannels = 64;

// False for a text with fewer than ten parts (a group item, a damaged text)
// and for a channel count beyond kVyMaxDevChannels.
bool parseWanDevText(const QString& text, VYWanDevText* out);

// The value of the first "key=value" item; 0 when it has none.
int parseAddDevResult(const QString& text);
