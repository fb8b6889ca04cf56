// Arbitrary control packets from a handful of addresses into the WAN
// connection control, with timer passes and clock steps in between; what it
// passes up goes through the transport's own dispatch. Sends go nowhere.
//
// Input: records of [op][address][length u16][bytes]; op 0 feeds a packet
// (from its head on), 1 a pending pass, 2 a keep-alive pass, 3 a command
// (12 or 16 by the low bit of address), 4 hands the bytes to the dispatch
// directly, 5 moves the clock on by 30 s.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "NetFactory/VYUDPCenter.h"
#include "NetFactory/VYUDPCenterBH.h"
#include "support/step_clock.h"

namespace {

class QuietCenter : public VYUDPCenter {
public:
    QuietCenter() : VYUDPCenter(nullptr, 7, 3, 0) {}
    void TranslateData(const char*, u16, const char*, u16) override {}
};

class Owner : public VYUDPCenterBHOwner {
public:
    explicit Owner(QuietCenter& wan) : m_wan(wan) {}
    u32 GetOwnVYID() override { return 7; }
    u16 GetMyNatPort() override { return 0; }
    void TranslateData(const char*, u16, const char*, u16) override {}
    // Statuses would start stream managers and their threads: left out here.
    void StatusUpdate(u32, u32, u16, const std::string&, u16, u32) override {}
    void ReachOnePacket(u16, _RTSHead&, char*, u16, const char*, u16) override {}
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override {
        m_wan.DoSelfMsg(head, data, count, ip, port);
    }
    void RemoveRTSession(const std::string& ip, u16 port) override { m_wan.RemoveRTSession(ip, port); }

private:
    QuietCenter& m_wan;
};

const char* const kHosts[] = {"10.0.0.1", "10.0.0.2", "127.0.0.1", "0.0.0.0"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietCenter wan;
    Owner owner(wan);
    StepClock clock;
    VYUDPCenterBH bh(&owner, &clock);
    _WANEPInfo trying;  // a link being opened, for the answers to find
    trying.host = kHosts[0];
    trying.port = 4000;
    trying.vyid = 50;
    trying.index = 0x123;
    trying.state = WANNODE_TRYING;
    bh.AddUDPNode(trying);
    bh.AddLeqUDPData(VYTP_TRY, trying.host, trying.port, true);

    size_t at = 0;
    while (at + 4 <= size) {
        const uint8_t op = data[at] % 6;
        const uint8_t address = data[at + 1];
        const size_t length = data[at + 2] | (data[at + 3] << 8);
        at += 4;
        const size_t n = length < size - at ? length : size - at;
        const char* bytes = reinterpret_cast<const char*>(data + at);
        at += n;
        const std::string host = kHosts[address % 4];
        const u16 port = static_cast<u16>(4000 + (address >> 2) % 3);
        switch (op) {
        case 0: {
            VYUDPData item(bytes, static_cast<u16>(n), host, port, VYUDPCMD_PACKET);
            bh.DowithUDPData(&item);
            break;
        }
        case 1: bh.CheckLeqPacket(); break;
        case 2: bh.CheckChildren(2); break;
        case 3: {
            VYUDPData item(nullptr, 0, host, port, (address & 1) ? VYNETS_KEEPLIVE : VYNETS_WARN);
            bh.DowithUDPCmd(&item);
            break;
        }
        case 4:
            if (n >= VY_RTS_HEAD_SIZE && n <= VY_TP_MAX_SIZE) {
                std::string run(bytes, n);
                run.push_back('\0');
                _RTSHead head;
                head.Unpack(&run[0]);
                wan.DoSelfMsg(head, &run[0], static_cast<u16>(run.size()), host, port);
            }
            break;
        case 5: clock.now += 30000; break;
        }
    }
    return 0;
}
