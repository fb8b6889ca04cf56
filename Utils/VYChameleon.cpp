/*
 * Stores every value as text and converts it on each read. Numbers are written with to_string or a
 * classic-locale stream. Every narrower or wider integer read goes through one signed int parser
 * and is cast from its result. Unsigned long long uses from_chars, double a classic-locale stream,
 * and bool a comparison with "true". Each object holds its own string, so copies share nothing.
 */
#include "Utils/VYChameleon.h"

#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

#include "Utils/dict_detail.h"

namespace {

// Floating-point text in the stream's default notation (six significant
// digits), independent of the process locale.
std::string doubleText(double value) {
    std::ostringstream out;
    // The classic locale keeps the decimal point as '.', so text written here reads back the same
    // way in operator double.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

}  // namespace

VYChameleon::VYChameleon() {}
// A null pointer becomes empty text, which every integer reader turns into 0.
VYChameleon::VYChameleon(const char* text) : m_text(text ? text : "") {}
VYChameleon::VYChameleon(const std::string& text) : m_text(text) {}
VYChameleon::VYChameleon(double value) : m_text(doubleText(value)) {}
VYChameleon::VYChameleon(const VYChameleon& other) : m_text(other.m_text) {}
VYChameleon::~VYChameleon() {}

VYChameleon& VYChameleon::operator=(const VYChameleon& other) {
    m_text = other.m_text;
    return *this;
}
VYChameleon& VYChameleon::operator=(const std::string& text) { return assignText(text); }
// Written as "true" or "false" so that operator bool reads back what was stored.
VYChameleon& VYChameleon::operator=(bool value) { return assignText(value ? "true" : "false"); }
VYChameleon& VYChameleon::operator=(int value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(unsigned short value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(unsigned int value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(long value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(unsigned long value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(unsigned long long value) { return assignText(std::to_string(value)); }
VYChameleon& VYChameleon::operator=(double value) { return assignText(doubleText(value)); }

VYChameleon& VYChameleon::assignText(const std::string& text) {
    m_text = text;
    return *this;
}

VYChameleon::operator int() const {
    return vy_dict::read_c_int(m_text.data(), m_text.data() + m_text.size());
}
// Reads as int and keeps the low 16 bits: "70000" gives 4464.
VYChameleon::operator unsigned short() const { return static_cast<unsigned short>(static_cast<int>(*this)); }
VYChameleon::operator unsigned int() const { return static_cast<unsigned int>(static_cast<int>(*this)); }
// Parsed only with the int reader, so long gets nothing beyond what operator int returns.
VYChameleon::operator long() const { return static_cast<int>(*this); }
// Widened through long, so "-1" becomes the largest unsigned long, with all bits set.
VYChameleon::operator unsigned long() const { return static_cast<unsigned long>(static_cast<long>(*this)); }

VYChameleon::operator unsigned long long() const {
    unsigned long long value = 0;
    const char* begin = m_text.data();
    const auto r = std::from_chars(begin, begin + m_text.size(), value);
    // Too many digits give the maximum instead of 0. Text that starts with a sign or a space fails
    // here and gives 0.
    if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<unsigned long long>::max();
    return r.ec == std::errc() ? value : 0;
}

VYChameleon::operator double() const {
    std::istringstream in(m_text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // A failed read, such as empty text or "abc", gives 0; anything after the number is ignored,
    // so "1.5x" gives 1.5.
    return in.fail() ? 0 : value;
}

VYChameleon::operator bool() const { return m_text == "true"; }
VYChameleon::operator std::string() const { return m_text; }
