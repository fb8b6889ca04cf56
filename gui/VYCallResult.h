// The result of an account call as the camera service reports it
// ("devid=<id>;flag=<n>;"), read by position.
#pragma once

#include <QString>

struct VYCallResult {
    QString devid;  // empty when the text has not exactly two ";"
    int flag = -1;  // 0 when the flag is not a number
};

VYCallResult parseCallResult(const QString& text);
