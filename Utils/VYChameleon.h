// A value held as text and converted on use, so a caller reads a key once
// and takes it as whatever integer width or text it needs.
#pragma once

#include <string>

class VYChameleon {
public:
    VYChameleon();
    VYChameleon(const char* text);
    VYChameleon(const std::string& text);
    VYChameleon(double value);
    VYChameleon(const VYChameleon& other);
    virtual ~VYChameleon();

    VYChameleon& operator=(const VYChameleon& other);
    VYChameleon& operator=(const std::string& text);
    VYChameleon& operator=(bool value);
    VYChameleon& operator=(int value);
    VYChameleon& operator=(unsigned short value);
    VYChameleon& operator=(unsigned int value);
    VYChameleon& operator=(long value);
    VYChameleon& operator=(unsigned long value);
    VYChameleon& operator=(unsigned long long value);
    VYChameleon& operator=(double value);

    // Integer readers read the text as atoi does (0 for empty text); the
    // unsigned 32-bit one takes the signed result as unsigned ("-1" gives
    // 4294967295) and the 16-bit one keeps the low 16 bits.
    operator unsigned short() const;
    operator unsigned int() const;
    operator int() const;
    operator long() const;
    operator unsigned long() const;
    operator unsigned long long() const;  // 0 unless the text begins with a digit
    operator double() const;
    operator bool() const;  // true only for the text "true"
    operator std::string() const;

private:
    VYChameleon& assignText(const std::string& text);

    std::string m_text;
};
