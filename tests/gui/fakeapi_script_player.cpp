// Linked into the fake-API program only. When VY_FAKE_API_SCRIPT names a
// script, the LAN cameras it lists answer the presence query, and a camera
// whose video is requested plays its clip: the file's packets, read with
// libavformat and paced at the clip's rate, reach the program as video
// callbacks with fragments and key flags, the clip repeating until exit.
//
// Script lines: "lan <device id> <user type> <clip file>", the user type as
// a camera's presence carries it ("H264" gives H264 video and G726 sound);
// empty lines and lines starting with "#" are skipped.
extern "C" {
#include <libavformat/avformat.h>
}

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clientapi/fake/clientapi_fake.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Camera {
    std::string devid;
    std::string userType;
    std::string clip;
    int handle = 0;
};

constexpr int kFragment = 16 * 1024;  // bytes per fragment of a large frame
constexpr short kCodecH264 = 4;
constexpr short kKeyFrame = 2;

std::vector<Camera> readScript(const char* path)
{
    std::vector<Camera> cameras;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        Camera c;
        if (!(words >> kind) || kind[0] == '#' || kind != "lan")
            continue;
        if (words >> c.devid >> c.userType >> c.clip) {
            c.handle = int(cameras.size()) + 1;
            cameras.push_back(c);
        }
    }
    return cameras;
}

class Player {
public:
    explicit Player(std::vector<Camera> cameras) : m_cameras(std::move(cameras))
    {
        m_watch = std::thread([this] { watch(); });
    }
    ~Player()
    {
        m_run = false;
        if (m_watch.joinable())
            m_watch.join();
        for (std::thread& t : m_streams)
            t.join();
    }

private:
    // Follows the fake's call log: presence answers once the LAN callback
    // is registered, a stream per LAN video request.
    void watch()
    {
        std::size_t seen = 0;
        bool announced = false;
        while (m_run) {
            const std::vector<std::string> calls = clientapi_fake::Calls();
            for (; seen < calls.size(); ++seen) {
                const std::string& c = calls[seen];
                if (!announced && c.rfind("vy_InitLAN(", 0) == 0) {
                    announced = true;
                    for (const Camera& cam : m_cameras)
                        clientapi_fake::LanPresence(cam.devid, cam.userType, cam.handle, 1, 1);
                } else if (c.rfind("vy_LanRefresh(", 0) == 0 && announced) {
                    for (const Camera& cam : m_cameras)
                        clientapi_fake::LanPresence(cam.devid, cam.userType, cam.handle, 1, 1);
                } else if (c.rfind("vy_DoLanInvite(\"", 0) == 0) {
                    startStream(c);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // vy_DoLanInvite("<call id>",<handle>,"<video>",<channel>)
    void startStream(const std::string& call)
    {
        const std::size_t idEnd = call.find('"', 16);
        if (idEnd == std::string::npos)
            return;
        const std::string callid = call.substr(16, idEnd - 16);
        const int handle = std::atoi(call.c_str() + idEnd + 2);
        for (const Camera& cam : m_cameras)
            if (cam.handle == handle)
                m_streams.emplace_back([this, callid, clip = cam.clip] { stream(callid, clip); });
    }

    void stream(const std::string& callid, const std::string& clip)
    {
        while (m_run) {
            AVFormatContext* fmt = nullptr;
            if (avformat_open_input(&fmt, clip.c_str(), nullptr, nullptr) < 0) {
                std::fprintf(stderr, "script player: cannot open %s\n", clip.c_str());
                return;
            }
            std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(
                fmt, [](AVFormatContext* f) { avformat_close_input(&f); });
            if (avformat_find_stream_info(fmt, nullptr) < 0)
                return;
            const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
            if (index < 0)
                return;
            AVStream* st = fmt->streams[index];
            AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
            if (rate.num <= 0 || rate.den <= 0)
                rate = AVRational{25, 1};
            const auto period = std::chrono::nanoseconds(int64_t(1e9 * rate.den / rate.num));
            std::unique_ptr<AVPacket, void (*)(AVPacket*)> pkt(av_packet_alloc(),
                                                               [](AVPacket* p) { av_packet_free(&p); });
            auto next = Clock::now();
            unsigned instance = 0;
            while (m_run && av_read_frame(fmt, pkt.get()) >= 0) {
                if (pkt->stream_index == index)
                    sendFrame(callid, pkt.get(), instance++);
                av_packet_unref(pkt.get());
                next += period;
                std::this_thread::sleep_until(next);
            }
        }
    }

    static void sendFrame(const std::string& callid, const AVPacket* pkt, unsigned instance)
    {
        const short type = (pkt->flags & AV_PKT_FLAG_KEY) ? kKeyFrame : 0;
        const char* data = reinterpret_cast<const char*>(pkt->data);
        const int size = pkt->size;
        if (size <= kFragment) {
            clientapi_fake::FireVideo(callid.c_str(), instance, data, size, 5, kCodecH264, 0, type, 0);
            return;
        }
        for (int off = 0; off < size; off += kFragment) {
            const int n = std::min(kFragment, size - off);
            const short fragment = off == 0 ? 3 : (off + n == size ? 1 : 2);
            clientapi_fake::FireVideo(callid.c_str(), instance, data + off, n, 5, kCodecH264, 0, type, fragment);
        }
    }

    std::vector<Camera> m_cameras;
    std::atomic<bool> m_run{true};
    std::thread m_watch;
    std::vector<std::thread> m_streams;  // created on the watch thread only
};

Player* g_player = nullptr;

void stopPlayer()
{
    delete g_player;
    g_player = nullptr;
}

void startPlayer()
{
    const QByteArray script = qgetenv("VY_FAKE_API_SCRIPT");
    if (script.isEmpty())
        return;
    std::vector<Camera> cameras = readScript(script.constData());
    std::fprintf(stderr, "script player: %zu LAN camera(s)\n", cameras.size());
    g_player = new Player(std::move(cameras));
    qAddPostRoutine(stopPlayer);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startPlayer)
