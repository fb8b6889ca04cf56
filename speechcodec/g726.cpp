/*
 * Implements G.726 ADPCM: each 16-bit sample is cut to 14 bits and predicted from adapted pole and
 * zero coefficients, and the prediction error is quantized to a 2-5 bit code on a logarithmic
 * scale. Encoder and decoder then run the same reconstruction and adaptation in codeStep and
 * update, so the two G726State records stay in step. g726_init, or G726_Init which mallocs the
 * state, must run first: it binds the rate's tables through template instantiation and stores the
 * per-sample coder pointers. g726_encode and g726_decode pack codes most significant bit first
 * through bit_acc and bit_count, which carry leftover bits between calls. The C wrappers feed them
 * through 256-sample stack blocks.
 */
#include "speechcodec/g726.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Quantizer decision levels, reconstruction log magnitudes, scale-factor
// multipliers (already scaled by 32) and speed-control values per code word.
const int16_t qtab_726_16[1] = {261};
// Indexed by the whole code word, sign included; code c and (2 * qsize + 1) - c are the same level
// with opposite sign, so every table is mirrored.
const int16_t g726_16_dqlntab[4] = {116, 365, 365, 116};
const int32_t g726_16_witab[4] = {-704, 14048, 14048, -704};
const int16_t g726_16_fitab[4] = {0x000, 0xE00, 0xE00, 0x000};

const int16_t qtab_726_24[3] = {8, 218, 331};
const int16_t g726_24_dqlntab[8] = {-2048, 135, 273, 373, 373, 273, 135, -2048};
const int32_t g726_24_witab[8] = {-128, 960, 4384, 18624, 18624, 4384, 960, -128};
const int16_t g726_24_fitab[8] = {0x000, 0x200, 0x400, 0xE00, 0xE00, 0x400, 0x200, 0x000};

const int16_t qtab_726_32[7] = {-124, 80, 178, 246, 300, 349, 400};
const int16_t g726_32_dqlntab[16] = {-2048, 4, 135, 213, 273, 323, 373, 425,
                                     425, 373, 323, 273, 213, 135, 4, -2048};
const int32_t g726_32_witab[16] = {-384, 576, 1312, 2048, 3584, 6336, 11360, 35904,
                                   35904, 11360, 6336, 3584, 2048, 1312, 576, -384};
const int16_t g726_32_fitab[16] = {0x000, 0x000, 0x000, 0x200, 0x200, 0x200, 0x600, 0xE00,
                                   0xE00, 0x600, 0x200, 0x200, 0x200, 0x000, 0x000, 0x000};

const int16_t qtab_726_40[15] = {-122, -16, 68, 139, 198, 250, 298, 339,
                                 378, 413, 445, 475, 502, 528, 553};
const int16_t g726_40_dqlntab[32] = {-2048, -66, 28, 104, 169, 224, 274, 318,
                                     358, 395, 429, 459, 488, 514, 539, 566,
                                     566, 539, 514, 488, 459, 429, 395, 358,
                                     318, 274, 224, 169, 104, 28, -66, -2048};
const int32_t g726_40_witab[32] = {448, 448, 768, 1248, 1280, 1312, 1856, 3200,
                                   4512, 5728, 7008, 8960, 11456, 14080, 16928, 22272,
                                   22272, 16928, 14080, 11456, 8960, 7008, 5728, 4512,
                                   3200, 1856, 1312, 1280, 1248, 768, 448, 448};
const int16_t g726_40_fitab[32] = {0x000, 0x000, 0x000, 0x000, 0x000, 0x200, 0x200, 0x200,
                                   0x200, 0x200, 0x400, 0x600, 0x800, 0xA00, 0xC00, 0xC00,
                                   0xC00, 0xC00, 0xA00, 0x800, 0x600, 0x400, 0x200, 0x200,
                                   0x200, 0x200, 0x200, 0x000, 0x000, 0x000, 0x000, 0x000};

// Index of the highest set bit, -1 for 0.
// Hot helpers are forced inline: each runs several times per sample.
#define G726_HOT [[gnu::always_inline]] inline

// v | 1 keeps __builtin_clz away from zero, where its result is undefined, and the - (v == 0) term
// turns that case into -1. Worked: 5 gives 31 - 29 = 2.
G726_HOT int top_bit(unsigned int v)
{
    return 31 - __builtin_clz(v | 1) - (v == 0);
}

// The floating-point multiply of G.726: a coefficient times a value in the
// 4-bit exponent, 6-bit mantissa form.
G726_HOT int fmult(int an, int srn)
{
    // Written without branches (selects and masks): the shift directions
    // depend on the data and mispredict. Shift counts stay below 20.
    const int anmag = an > 0 ? an : ((-an) & 0x1FFF);
    // Worked: an = 100, srn = 702 (floatForm of 1000): top 6, anexp 1, anmant 6400 >> 7 = 50; srn
    // has exponent 10 and mantissa 62; wanexp 1 + 10 - 13 = -2, wanmant (50 * 62 + 48) >> 4 = 196,
    // result 196 >> 2 = 49.
    const int top = top_bit(static_cast<unsigned>(anmag));
    const int anexp = top - 5;
    const int anmant = anmag == 0 ? 32 : (anmag << 6) >> (top + 1);
    const int wanexp = anexp + ((srn >> 6) & 0xF) - 13;
    const int wanmant = (anmant * (srn & 0x3F) + 0x30) >> 4;
    const int up = (wanmant << (wanexp & 15)) & 0x7FFF;
    const int down = wanmant >> ((-wanexp) & 31);
    const int retval = wanexp >= 0 ? up : down;
    const int negative = (an ^ srn) >> 31;  // all ones when the signs differ
    // XOR with all ones and subtracting -1 negates, so the product takes the combined sign; a
    // negative srn is a floatForm value below zero.
    return (retval ^ negative) - negative;
}

G726_HOT int predictor_zero(const G726State* s)
{
    int sezi = 0;
    for (int i = 0; i < 6; ++i)
        sezi += fmult(s->b[i] >> 2, s->dq[i]);
    return sezi;
}

G726_HOT int predictor_pole(const G726State* s)
{
    return fmult(s->a[1] >> 2, s->sr[1]) + fmult(s->a[0] >> 2, s->sr[0]);
}

G726_HOT int step_size(const G726State* s)
{
    // yl settles at 64 times the slow scale factor, so the shift brings it to yu's scale.
    const int yl = s->yl >> 6;
    const int dif = s->yu - yl;
    const int al = s->ap >> 2;
    // Rounded toward zero either way; 0 for no difference.
    const int mixed = yl + ((dif * al + (dif < 0 ? 0x3F : 0)) >> 6);
    // Worked: yl >> 6 = 544, yu = 1000, ap = 128 gives al 32, dif 456, mixed 544 + (456 * 32 >> 6)
    // = 772; from ap 256 upward yu is used alone.
    return s->ap >= 256 ? s->yu : mixed;
}

// Number of table entries not above `val`.
G726_HOT int quan(int val, const int16_t* table, int size)
{
    int i = 0;
    while (i < size && val >= table[i])
        ++i;
    return i;
}

// d: difference signal; y: scale factor; size: entries of the decision
// table. Rates with an odd number of quantizer levels (all but 16 kbit/s)
// never send the all-zero code word: the smallest positive step goes out as
// the largest code, which decodes to the same zero difference.
G726_HOT int quantize(int d, int y, const int16_t* table, int size, bool noZeroCode)
{
    const int dqm = d < 0 ? -d : d;
    // The exponent goes to bits 7 and up with seven mantissa bits below it; magnitudes 0 and 1
    // both give exponent 0 and dl 0.
    const int exp = top_bit(static_cast<unsigned>(dqm >> 1)) + 1;
    const int mant = ((dqm << 7) >> exp) & 0x7F;
    const int dl = (exp << 7) + mant;
    const int dln = dl - (y >> 2);
    // Worked at 32 kbit/s: d = 100, y = 544 gives exp 6, mant 72, dl 840, dln 704; all seven
    // levels are reached, so i = 7 and the code is 7, or 15 - 7 = 8 for d = -100.
    const int i = quan(dln, table, size);
    const int positive = (i == 0 && noZeroCode) ? (size << 1) + 1 : i;
    return d < 0 ? (size << 1) + 1 - i : positive;
}

// Quantized difference from its log magnitude; negative results carry the
// sign in bit 15 (sign-magnitude, like the recommendation).
G726_HOT int reconstruct(bool sign, int dqln, int y)
{
    const int dql = dqln + (y >> 2);
    // A negative sum lies below the smallest step: zero magnitude, with the sign kept as -0x8000.
    if (dql < 0)
        return sign ? -0x8000 : 0;
    const int dex = (dql >> 7) & 15;
    const int dqt = 128 + (dql & 127);
    const int dq = (dqt << 7) >> (14 - dex);
    // dq = 5 with the sign becomes -32763: below zero, yet its low 15 bits still read 5, which is
    // how codeStep and update recover sign and magnitude.
    return sign ? dq - 0x8000 : dq;
}

G726_HOT int16_t floatForm(int mag, bool negative)
{
    // Worked: 1000 gives exp 10 and mantissa 64000 >> 10 = 62, so 640 + 62 = 702; 0 gives 0x20.
    int exp = top_bit(static_cast<unsigned>(mag)) + 1;
    if (exp > 15)
        exp = 15;  // the exponent field has four bits
    const int f = mag == 0 ? 0x20 : (exp << 6) + ((mag << 6) >> exp);
    // f stays below 0x400, so subtracting 0x400 makes the value negative while bits 0-9, the ones
    // fmult reads, are unchanged.
    return static_cast<int16_t>(negative ? f - 0x400 : f);
}

G726_HOT void update(G726State* s, int y, int wi, int fi, int dq, int sr, int dqsez)
{
    // pk0 is the sign of the partial reconstruction; the pole updates compare it with the previous
    // two.
    const int pk0 = dqsez < 0 ? 1 : 0;
    const int mag = dq & 0x7FFF;

    // Transition detector.
    const int ylint = s->yl >> 15;
    const int ylfrac = (s->yl >> 10) & 0x1F;
    // Worked with the initial yl 34816: ylint 1, ylfrac 2, thr1 34 << 1 = 68, dqthr (68 + 34) >> 1
    // = 51; a transition also needs td from the previous sample.
    const int thr1 = (32 + ylfrac) << ylint;
    const int thr2 = ylint > 9 ? 31 << 10 : thr1;
    const int dqthr = (thr2 + (thr2 >> 1)) >> 1;
    const bool tr = (s->td != 0) & (mag > dqthr);

    // Quantizer scale factor adaptation.
    int yu = y + ((wi - y) >> 5);
    // yu moves 1/32 of the way toward this code's multiplier and is held within 544..5120; yl then
    // gains yu - yl/64 and so settles at 64 times yu.
    if (yu < 544)
        yu = 544;
    else if (yu > 5120)
        yu = 5120;
    s->yu = static_cast<int16_t>(yu);
    s->yl += yu + ((-s->yl) >> 6);

    // Adaptive predictor coefficients.
    int a2p = 0;
    // On a transition every coefficient restarts at zero, and a2p stays 0 for the tone test below.
    if (tr) {
        s->a[0] = s->a[1] = 0;
        for (int i = 0; i < 6; ++i)
            s->b[i] = 0;
    } else {
        const int pks1 = pk0 ^ s->pk[0];
        // a2 first leaks by 1/128; the step and its limits apply only when dqsez is nonzero,
        // otherwise only the leak is kept.
        a2p = s->a[1] - (s->a[1] >> 7);
        // Selects rather than branches: the signs flip with the signal.
        const int fa1 = pks1 ? s->a[0] : -s->a[0];
        const int stepped = a2p + (fa1 < -8191 ? -0x100 : fa1 > 8191 ? 0xFF : fa1 >> 5);
        const bool differ = (pk0 ^ s->pk[1]) != 0;
        const int low = differ ? -12160 : -12416;
        const int high = differ ? 12416 : 12160;
        // Inside the window the ±0x80 step keeps the result within -12288..12288, and outside it
        // the value is pinned to an end, so a2 never leaves that range.
        const int limited = stepped <= low    ? -12288
                            : stepped >= high ? 12288
                                              : stepped + (differ ? -0x80 : 0x80);
        a2p = dqsez != 0 ? limited : a2p;
        s->a[1] = static_cast<int16_t>(a2p);

        // a1 leaks by 1/256, steps +192 when the current and previous signs agree and -192 when
        // not, and is bounded by ±(15360 - a2).
        int a1 = s->a[0] - (s->a[0] >> 8);
        a1 += dqsez == 0 ? 0 : pks1 == 0 ? 192 : -192;
        const int a1ul = 15360 - a2p;
        if (a1 < -a1ul)
            a1 = -a1ul;
        else if (a1 > a1ul)
            a1 = a1ul;
        s->a[0] = static_cast<int16_t>(a1);

        // Zero coefficients leak by 1/512 at 40 kbit/s and 1/256 otherwise; each steps 128 up when
        // dq and its past difference share a sign, down when not, and not at all for a zero
        // magnitude.
        const int leak = s->code_bits == 5 ? 9 : 8;
        const int step = mag != 0 ? 128 : 0;
        for (int i = 0; i < 6; ++i) {
            int b = s->b[i] - (s->b[i] >> leak);
            b += ((dq ^ s->dq[i]) >= 0) ? step : -step;
            // A 16-bit register, as in the recommendation.
            s->b[i] = static_cast<int16_t>(b);
        }
    }

    // The history shifts one place and the newest difference enters in floating form.
    for (int i = 5; i > 0; --i)
        s->dq[i] = s->dq[i - 1];
    s->dq[0] = floatForm(mag, dq < 0);

    s->sr[1] = s->sr[0];
    const int16_t srf = floatForm(sr >= 0 ? sr : -sr, sr < 0);
    // A reconstruction at or below -32768 is stored as 0x20 - 0x400, the negative form of a zero
    // magnitude.
    s->sr[0] = sr > -32768 ? srf : static_cast<int16_t>(0x20 - 0x400);

    s->pk[1] = s->pk[0];
    s->pk[0] = static_cast<int16_t>(pk0);

    // Tone detector.
    s->td = (!tr && a2p < -11776) ? 1 : 0;

    // Adaptation speed control.
    s->dms = static_cast<int16_t>(s->dms + ((fi - s->dms) >> 5));
    // dms follows F by 1/32 per sample and dml follows 4F by 1/128, so dms times 4 compares with
    // dml directly.
    s->dml = static_cast<int16_t>(s->dml + (((fi << 2) - s->dml) >> 7));
    int ap = s->ap;
    // Fast when the scale factor is small, a tone is seen, or the averages differ by at least
    // dml/8; ap then moves 1/16 toward 0x200, otherwise 1/16 toward 0, and a transition resets it
    // to 256 so step_size uses yu alone.
    const bool fast = (y < 1536) | (s->td == 1) | (std::abs(s->dms * 4 - s->dml) >= (s->dml >> 3));
    ap += fast ? (0x200 - ap) >> 4 : (-ap) >> 4;
    if (tr)
        ap = 256;
    s->ap = static_cast<int16_t>(ap);
}

// Per-rate constants bound as template arguments, so each rate's coder is compiled with its own
// tables.
struct RateTables {
    const int16_t* qtab;
    int qsize;
    const int16_t* dqln;
    const int32_t* wi;
    const int16_t* fi;
    int magMask;     // mask of the quantized difference's magnitude
    bool noZeroCode;  // an odd number of quantizer levels
};

const RateTables kRate16 = {qtab_726_16, 1, g726_16_dqlntab, g726_16_witab, g726_16_fitab, 0x3FFF, false};
const RateTables kRate24 = {qtab_726_24, 3, g726_24_dqlntab, g726_24_witab, g726_24_fitab, 0x3FFF, true};
const RateTables kRate32 = {qtab_726_32, 7, g726_32_dqlntab, g726_32_witab, g726_32_fitab, 0x3FFF, true};
// qsize 1, 3, 7 and 15 give code masks 3, 7, 15 and 31, matching code_bits 2 to 5.
const RateTables kRate40 = {qtab_726_40, 15, g726_40_dqlntab, g726_40_witab, g726_40_fitab, 0x7FFF, true};

// One step shared by encoder and decoder. With `sample` set, the code is
// chosen for it first; returns the code (encoding) or the reconstructed
// 14-bit signal (decoding).
template <const RateTables& T>
G726_HOT int codeStep(G726State* s, int* code, const int* sample)
{
    // sez is the zero section alone and se adds both poles, each halved from the fmult sums.
    const int sezi = predictor_zero(s);
    const int sez = sezi >> 1;
    const int se = (sezi + predictor_pole(s)) >> 1;
    const int y = step_size(s);
    if (sample != nullptr)
        *code = quantize(*sample - se, y, T.qtab, T.qsize, T.noZeroCode);
    // Masks the code to its width, so stray high bits of a passed code are dropped.
    const int i = *code & ((T.qsize << 1) + 1);
    const int signBit = T.qsize + 1;  // the top bit of the code word
    const int dq = reconstruct((i & signBit) != 0, T.dqln[i], y);
    // A negative dq holds its magnitude in the low bits, which are masked off and subtracted;
    // magMask keeps 15 bits at 40 kbit/s and 14 below.
    const int sr = dq < 0 ? se - (dq & T.magMask) : se + dq;
    // The reconstruction without the pole part; its sign and zero test drive the pole adaptation.
    const int dqsez = sr + sez - se;
    update(s, y, T.wi[i], T.fi[i], dq, sr, dqsez);
    return sr;
}

template <const RateTables& T>
G726_HOT int encodeSample(G726State* s, int sample)
{
    // Takes the 16-bit input to the 14-bit range the quantizer works on; decodeSample multiplies
    // by 4 and clamps to int16.
    const int sl = sample >> 2;
    int code = 0;
    codeStep<T>(s, &code, &sl);
    return code;
}

template <const RateTables& T>
G726_HOT int decodeSample(G726State* s, int code)
{
    const int sr = codeStep<T>(s, &code, nullptr) * 4;
    return sr > 32767 ? 32767 : sr < -32768 ? -32768 : sr;
}

bool validType(int type)
{
    // Types 2..5 times 8000 give exactly the four supported rates.
    return type >= 2 && type <= 5;
}

const char kUnsupported[] = "encode to unsupported audio format, exit !\n";

}  // namespace

G726State* g726_init(G726State* s, int rate)
{
    // A null state or an unknown rate returns null before the state is touched.
    if (s == nullptr)
        return nullptr;
    G726Encoder enc;
    G726Decoder dec;
    switch (rate) {
    case 16000: enc = encodeSample<kRate16>; dec = decodeSample<kRate16>; break;
    case 24000: enc = encodeSample<kRate24>; dec = decodeSample<kRate24>; break;
    case 32000: enc = encodeSample<kRate32>; dec = decodeSample<kRate32>; break;
    case 40000: enc = encodeSample<kRate40>; dec = decodeSample<kRate40>; break;
    default: return nullptr;
    }
    // The memset zeroes the coefficients, averages, ap, td and the bit packing; the fields set
    // after it get their starting values.
    std::memset(s, 0, sizeof(*s));
    s->rate = rate;
    // 16000 gives 2 bits per code and 40000 gives 5.
    s->code_bits = rate / 8000;
    // 64 times 544, matching the initial yu.
    s->yl = 34816;
    s->yu = 544;
    // 32 is floatForm(0), so both histories start as zero magnitudes.
    for (int16_t& v : s->dq)
        v = 32;
    s->sr[0] = s->sr[1] = 32;
    s->encoder = enc;
    s->decoder = dec;
    return s;
}

namespace {

// The per-rate loops work on a local copy of the state: stores through the
// output pointers could alias it and would reload it after every sample.
template <const RateTables& T>
int encodeBlock(G726State* state, uint8_t* out, const int16_t* samples, int count)
{
    G726State local = *state;
    G726State* s = &local;
    const int bits = s->code_bits;
    uint32_t acc = s->bit_acc;
    int pending = s->bit_count;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const int code = encodeSample<T>(s, samples[i]);
        // Only the low pending bits of acc matter; older ones shift out of the 32-bit word. Worked
        // at 2 bits: codes 1, 2, 3, 0 leave 0x6C to write, the first code in the top bits.
        acc = (acc << bits) | static_cast<uint32_t>(code);
        pending += bits;
        // With at most 5 bits per code a sample completes at most one byte; the leftover bits
        // return to the state.
        if (pending > 7) {
            out[written++] = static_cast<uint8_t>(acc >> (pending - 8));
            pending -= 8;
        }
    }
    s->bit_acc = acc;
    s->bit_count = pending;
    *state = local;
    return written;
}

template <const RateTables& T>
int decodeBlock(G726State* state, int16_t* samples, const uint8_t* in, int length)
{
    G726State local = *state;
    G726State* s = &local;
    const int bits = s->code_bits;
    const uint32_t mask = (1u << bits) - 1;
    uint32_t acc = s->bit_acc;
    int pending = s->bit_count;
    int used = 0;
    int written = 0;
    for (;;) {
        // One new byte always covers a code of at most 5 bits; the loop ends once the input is
        // used up and fewer bits than one code remain, and those stay pending.
        if (pending < bits) {
            if (used >= length)
                break;
            acc = (acc << 8) | in[used++];
            pending += 8;
        }
        const int code = static_cast<int>((acc >> (pending - bits)) & mask);
        pending -= bits;
        samples[written++] = static_cast<int16_t>(decodeSample<T>(s, code));
    }
    s->bit_acc = acc;
    s->bit_count = pending;
    *state = local;
    return written;
}

}  // namespace

int g726_encode(G726State* s, uint8_t* out, const int16_t* samples, int count)
{
    // The 16 kbit/s coder is recognized by its function pointer and gets the inlined block loop;
    // other rates call through the stored pointer and work on the state in place.
    if (s->encoder == encodeSample<kRate16>)
        return encodeBlock<kRate16>(s, out, samples, count);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const int code = s->encoder(s, samples[i]);
        s->bit_acc = (s->bit_acc << s->code_bits) | static_cast<uint32_t>(code);
        s->bit_count += s->code_bits;
        if (s->bit_count > 7) {
            out[written++] = static_cast<uint8_t>(s->bit_acc >> (s->bit_count - 8));
            s->bit_count -= 8;
        }
    }
    return written;
}

int g726_decode(G726State* s, int16_t* samples, const uint8_t* in, int length)
{
    if (s == nullptr) {
        std::fputs("s is NULL\n", stderr);
        return -1;
    }
    if (s->decoder == decodeSample<kRate16>)
        return decodeBlock<kRate16>(s, samples, in, length);
    const uint32_t mask = (1u << s->code_bits) - 1;
    int used = 0;
    int written = 0;
    for (;;) {
        if (s->bit_count < s->code_bits) {
            if (used >= length)
                break;
            s->bit_acc = (s->bit_acc << 8) | in[used++];
            s->bit_count += 8;
        }
        const int code = static_cast<int>((s->bit_acc >> (s->bit_count - s->code_bits)) & mask);
        s->bit_count -= s->code_bits;
        samples[written++] = static_cast<int16_t>(s->decoder(s, code));
    }
    return written;
}

G726State* G726_Init(void*, int type)
{
    if (!validType(type)) {
        std::fputs(kUnsupported, stderr);
        return nullptr;
    }
    // malloc plus placement new, so the owner can release it with free; g726_init cannot reject
    // the rate here because type was checked.
    void* mem = std::malloc(sizeof(G726State));
    if (mem == nullptr)
        return nullptr;
    G726State* s = new (mem) G726State;
    return g726_init(s, type * 8000);
}

int PCM2G726(int type, G726State* s, const char* pcm, char* code, int bytes, int)
{
    if (s == nullptr) {
        std::fprintf(stderr, "empty g726 struct info, g726 init failed or error !, %s, %d\n", "PCM2G726", 62);
        return -1;
    }
    if (pcm == nullptr || code == nullptr || bytes <= 0) {
        std::fputs("empty data or transmit failed, exit !\n", stderr);
        return -1;
    }
    // type is only range-checked; the rate stored in the state decides the coding.
    if (!validType(type)) {
        std::fputs(kUnsupported, stderr);
        return -1;
    }
    // The byte buffer need not be aligned for int16_t: convert in blocks.
    int16_t block[256];
    // Samples are copied into an aligned block of up to 256 first; written moves the output on
    // because pending bits can change each block's byte count.
    const int count = bytes / 2;
    int written = 0;
    for (int done = 0; done < count;) {
        const int n = count - done < 256 ? count - done : 256;
        std::memcpy(block, pcm + 2 * done, static_cast<size_t>(n) * 2);
        written += g726_encode(s, reinterpret_cast<uint8_t*>(code) + written, block, n);
        done += n;
    }
    return written;
}

int G726_2PCM(int type, G726State* s, const char* code, char* pcm, int bytes, int)
{
    if (s == nullptr) {
        std::fprintf(stderr, "empty g726 struct info, or g726 decoder init failed !, %s, %d\n", "G726_2PCM", 117);
        return -1;
    }
    if (code == nullptr || pcm == nullptr || bytes <= 0) {
        std::fputs("empty data or transmit failed, exit !\n", stderr);
        return -1;
    }
    if (!validType(type)) {
        std::fputs(kUnsupported, stderr);
        return -1;
    }
    // One byte holds at most four codes and pending bits are fewer than one
    // code, so 64 bytes give at most 256 samples.
    int16_t block[256];
    const auto* in = reinterpret_cast<const uint8_t*>(code);
    int samples = 0;
    for (int done = 0; done < bytes;) {
        const int n = bytes - done < 64 ? bytes - done : 64;
        const int got = g726_decode(s, block, in + done, n);
        // Samples land at the running sample count, two bytes each, again by memcpy because pcm
        // may be unaligned.
        std::memcpy(pcm + 2 * static_cast<size_t>(samples), block, static_cast<size_t>(got) * 2);
        samples += got;
        done += n;
    }
    // A sample count; pcm holds twice that many bytes.
    return samples;
}
