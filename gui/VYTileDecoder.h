// The decoding half of a video tile, without a screen or a thread: it
// reassembles fragmented frames, makes the decoder for the stream from the
// codec and resolution tables, decodes, and turns each result into a picture
// that owns its pixels. The tile runs it on its decode thread under its
// decoder lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include <QImage>

#include "camtCode/VYCodecFactoryEx.h"
#include "gui/VYFrameAssembler.h"
#include "gui/VYGuiRecords.h"

class VYTileDecoder {
public:
    static constexpr int kFrameBufSize = VYFrameAssembler::kMaxFrame;
    static constexpr int kResolutions = 11; // also the index reported without a record

    struct Picture {
        QImage image;
        int64_t stamp = 0; // stamp of the frame (or its first fragment) that made it
    };

    VYTileDecoder();
    ~VYTileDecoder();
    VYTileDecoder(const VYTileDecoder&) = delete;
    VYTileDecoder& operator=(const VYTileDecoder&) = delete;

    // Handles one frame; its payload stays with the caller. True when the
    // frame completed a picture, which is then in `out`.
    bool process(const _CamtData& frame, int64_t stamp, Picture& out);

    // Fills the creation record from a codec and resolution index as the
    // first frame would; -1 when there is no record yet.
    int initCreateParam(short codec, unsigned index);

    // Back to a fresh tile: no decoder, no records, no reassembly buffer.
    void reset();

    // The factory's codec type for a stream codec, or `current` when the
    // table does not know it.
    static int codecType(short codec, int current);
    // Nominal size of a resolution index; false outside the table.
    static bool resolutionSize(short index, unsigned& width, unsigned& height);

    unsigned frameWidth() const { return m_iFrameWidth; }
    unsigned frameHeight() const { return m_iFrameHeight; }
    // The creation record's resolution index, kResolutions without a record.
    // Readable from any thread.
    unsigned resolutionIndex() const { return m_resolution.load(); }
    bool hasDecoder() const { return m_pVDec != nullptr; }
    bool resetPending() const { return m_bResetDecoder; }
    int fragState() const { return m_assembler.state(); }

private:
    void fillCreateParam(const _CamtData& frame);
    bool decodeInput(char* input, int length, int64_t stamp, Picture& out);
    QImage* freeImage(int width, int height);

    VYCodecFactoryEx m_codecFactory;
    VYFrameAssembler m_assembler;
    std::unique_ptr<VDec> m_pVDec;
    std::unique_ptr<VDecCreateParam> m_pCreateParam;
    std::unique_ptr<VDecParam> m_pDecParam;
    // Pictures handed out, written again once only this holds them.
    static constexpr int kImages = 3;
    QImage m_images[kImages];
    int m_nextImage = 0;
    bool m_bResetDecoder = false;
    int64_t m_assemblyStamp = 0; // stamp of the first fragment held
    unsigned m_iFrameWidth = 0;
    unsigned m_iFrameHeight = 0;
    std::atomic<unsigned> m_resolution{kResolutions};
};
