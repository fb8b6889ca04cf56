// Arbitrary control packets from a handful of addresses into the LAN
// connection control, with the pending and peer checks and the clock's
// steps in between; what it passes up goes through the transport's own
// dispatch. Sends go nowhere. The in-band search rewrite of the broadcast
// transport gets the same bytes as text.
//
// Input: records of [op][address][length u16][bytes]; op 0 feeds a packet
// (from its head on), 1 a pending check, 2 a peer check, 3 a command (12 or
// 16 by the low bit of address), 4 enters a peer as the overlay does (the
// bytes as its tag), 5 moves the clock on by 3 s, 6 reads the bytes as an
// in-band command text.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "NetFactory/VYInband.h"
#include "NetFactory/VYUDPLan.h"
#include "NetFactory/VYUDPLanBH.h"
#include "support/step_clock.h"

namespace {

class QuietLan : public VYUDPLan {
public:
    QuietLan() : VYUDPLan(nullptr, 1, 1) {}
    void TranslateData(const char*, u16, const char*, u16) override {}
};

class Owner : public VYUDPControlOwner {
public:
    explicit Owner(QuietLan& lan) : m_lan(lan) {}
    u32 GetOwnVYID() override { return 1; }
    void TranslateData(const char*, u16, const char*, u16) override {}
    // Statuses would start stream managers and their threads: left out here.
    void StatusUpdate(u32, u32, u16, const std::string&, u16, u32) override {}
    void ReachOnePacket(u16, _RTSHead&, char*, u16, const char*, u16) override {}
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override {
        m_lan.DoSelfMsg(head, data, count, ip, port);
    }
    void RemoveRTSession(const std::string& ip, u16 port) override { m_lan.RemoveRTSession(ip, port); }

private:
    QuietLan& m_lan;
};

const char* const kHosts[] = {"10.0.0.1", "10.0.0.2", "127.0.0.1", "0.0.0.0"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLan lan;
    Owner owner(lan);
    StepClock clock;
    VYUDPLanBH bh(&owner, &clock);
    _LANEPInfo trying;  // a link being opened, for the answers to find
    trying.host = kHosts[0];
    trying.port = 4000;
    trying.tag = "t";
    const u16 lanIndex = bh.AddUDPLANode(trying);
    {
        VYAutoLock lock(bh.TableLock());
        _LANEPInfo* node = bh.FindUDPLANode(lanIndex);
        node->state = LANNODE_TRYING;
        node->index = 0x123;
    }
    bh.AddLeqUDPData(VYTP_TRY, trying.host, trying.port, true);

    size_t at = 0;
    while (at + 4 <= size) {
        const uint8_t op = data[at] % 7;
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
        case 4: {
            _LANEPInfo node;
            node.host = host;
            node.port = port;
            node.tag.assign(bytes, n);
            bh.AddUDPLANode(node);
            break;
        }
        case 5: clock.now += 3000; break;
        case 6: {
            VYCmdPacket answer, up;
            VYInbandCommand(std::string(bytes, n), address, answer, up);
            break;
        }
        }
    }
    return 0;
}
