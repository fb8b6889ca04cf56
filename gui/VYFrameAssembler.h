// Puts a video frame together from the fragments a camera cuts it into
// (first, any number of middles, last), for the tile and the recorder alike.
// A camera that cuts at its payload size sends first+last for a frame of one
// to two payloads and more middles for larger ones: every in-order run is
// one frame. A run that breaks, or grows past the limit, loses only its own
// frame, and says so: frames that follow may need it. The tile and the
// recorder share the limit, so the recorder loses no frame the tile shows.
#pragma once

#include <cstddef>
#include <memory>

class VYFrameAssembler {
public:
    static constexpr int kMaxFrame = 204800;

    // Fragment codes of the media header.
    enum Fragment { kWhole = 0, kLast = 1, kMiddle = 2, kFirst = 3 };

    enum class Step {
        Held,     // kept; the frame is not complete yet
        Complete, // the frame is in data() and size() until the next call
        Whole,    // the piece is a whole frame of its own; any partial one is dropped
        Dropped,  // the piece and any partial frame are lost
    };

    // One piece of `length` bytes (at least `length` readable at `data`).
    Step add(int fragment, const char* data, int length);
    // True when the last add() lost a frame or part of one: the piece was
    // dropped, or a partial frame was given up for a new first or whole one.
    bool lost() const { return m_lost; }

    char* data() { return m_buffer.get(); }
    int size() const { return m_length; }
    // 0 nothing held, 3 a first fragment held, 2 also middles.
    int state() const { return m_state; }

    // Drops a partial frame; the buffer stays for the next one.
    void reset();
    // Also gives the buffer back.
    void release();

private:
    Step take(int fragment, const char* data, int length);
    bool append(const char* data, int length);

    std::unique_ptr<char[]> m_buffer; // kMaxFrame bytes, made at the first first fragment
    int m_length = 0;
    int m_state = 0;
    bool m_lost = false;
};
