// Fuzzes the frame reassembly with runs of fragments (a code byte and a
// 15-bit length each, at most 256 of them): a completed frame is exactly the bytes of its first,
// middles and last in order, never more than the limit, every other step
// holds or drops as a model of the rule says, and a loss is reported exactly
// when a piece is dropped or a partial frame given up.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "gui/VYFrameAssembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Step = VYFrameAssembler::Step;
    VYFrameAssembler a;
    std::string model;  // the run held so far
    bool held = false;
    // Pieces are slices of one pattern, each starting where the last ended,
    // so bytes out of order or repeated show.
    static const std::string pattern = [] {
        std::string p(32768 + 251, '\0');
        for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<char>(i % 251);
        return p;
    }();
    size_t next = 0;
    for (size_t at = 0; at + 3 <= size && at < 3 * 256; at += 3) {
        const int fragment = data[at] % 5;  // 4: a code the header never carries
        const int length = (data[at + 1] | data[at + 2] << 8) & 0x7fff;
        const char* piece = pattern.data() + next % 251;
        next += static_cast<size_t>(length);
        const Step step = a.add(fragment, piece, length);
        const bool partial = held;

        Step expected = Step::Dropped;
        if (fragment == 0) {
            expected = Step::Whole;
            held = false;
        } else if (fragment == 3 || ((fragment == 2 || fragment == 1) && held)) {
            if (fragment == 3) model.clear();
            model.append(piece, static_cast<size_t>(length));
            held = model.size() <= static_cast<size_t>(VYFrameAssembler::kMaxFrame);
            expected = !held ? Step::Dropped : fragment == 1 ? Step::Complete : Step::Held;
            if (fragment == 1) held = false;
        } else {
            held = false;
        }
        if (step != expected) abort();
        if (a.lost() != (step == Step::Dropped || (partial && (fragment == 0 || fragment == 3)))) abort();
        if (step == Step::Complete && (a.size() != static_cast<int>(model.size()) ||
                                       model.compare(0, model.size(), a.data(), model.size()) != 0))
            abort();
        if (a.state() != (held ? (fragment == 3 ? 3 : 2) : 0)) abort();
    }
    return 0;
}
