// The WAN node of the overlay: owns the node's internet-side endpoints,
// keeps which endpoint reaches which node, links to the service's server,
// and turns every status and command packet of the transports into work on
// one worker thread of its own. Reports go to its listener (the router).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NodeManger/EPEndpointTable.h"
#include "NodeManger/EPNode.h"
#include "NodeManger/EPNodeMangerMessage.h"
#include "NodeManger/EPNoLostEngine.h"
#include "NodeManger/EPNodeMsgQueue.h"
#include "NodeManger/EPPipeTable.h"
#include "NodeManger/EPServerLinks.h"
#include "NodeManger/EPTransportFactory.h"
#include "NodeManger/NoLostDataBug.h"
#include "NodeManger/VYPacketInfo.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"

// The manager is the dispatcher over parts that each keep their own tables
// under their own lock and meet only through their methods:
//   - the links and connection candidates: EPServerLinks (the server
//     link, DstEPMap, SYSRouterMap, the candidates);
//   - the endpoints by EPID: EPEndpointTable;
//   - pipes, routes, the relay and the test buffers: EPPipeTable;
//   - reliable (level-0) delivery: EPNoLostEngine.
// Lock order; a lock is only ever taken after those above it:
//   1. the node lock (recursive), the links' own
//   2. the endpoint table's read/write lock
//   3. the pipe table's lock
//   4. the reliable-delivery engine's lock, then a pipe store's lock
// The pipe table and the engine call nothing outside themselves under their
// locks: they return what to send, and the frames leave from here with no
// lock held. The message queue's lock is a leaf, taken under any of them
// when a transport reports from inside a call. Listener calls, and writers
// waiting for room in a pipe's store, hold none of the manager's locks.
class EPNodeManger : public VYThread, public EPNodeMessage {
public:
    enum {
        CANDIDATE_ADDED = EPServerLinks::CANDIDATE_ADDED,
        CANDIDATE_CONNECTING = EPServerLinks::CANDIDATE_CONNECTING,
        CANDIDATE_REACHABLE = EPServerLinks::CANDIDATE_REACHABLE
    };
    // Fills the list with the host's own IPv4 addresses; -1 when they cannot be read.
    using LocalAddressSource = EPServerLinks::LocalAddressSource;
    // Waits the given milliseconds (the pauses of the UDP pass).
    using PauseFunction = EPServerLinks::PauseFunction;

    // Starts the worker thread. A null factory means the real transports.
    EPNodeManger(EPNodeMangerMessage* listener, u32 ownId, bool block, EPTransportFactory* factory = nullptr);
    ~EPNodeManger() override;
    EPNodeManger(const EPNodeManger&) = delete;
    EPNodeManger& operator=(const EPNodeManger&) = delete;

    // The server link, called on the login thread.
    void SetMonHostInfoList(const char* text, u16 len);
    void DelSysConnect();
    bool CreateLocalSrv();
    u32 CreateTempUDPEP();  // a WAN UDP endpoint on any port, outside the local list
    void AddSysConDstIDList(u32 id) { m_links.AddSysConDstIDList(id); }

    // Connection candidates.
    void SetConPriority(int priority) { m_links.SetConPriority(priority); }
    bool AddRemoteHostInfo(const _VYHOSTInfo& host, u16 state, u16 dataId, u32 dst, u32 EPID);
    // Starts the destination's candidates; a final failure found at once is
    // reported on the calling thread before it returns.
    bool CommitRemoteHostInfo(u32 dst, bool lanFirst);
    // A shared local endpoint beside the server link's, tried by every UDP
    // candidate; UDP first from then on.
    bool CreateProxySrv(_VYHOSTInfo& local) { return m_links.CreateProxySrv(local); }

    // One frame to the server (types 2 and 3, or id 0) or into a pipe; on
    // the caller's thread. -1 when it cannot be sent.
    int WritePipeData(const _VYPacketInfo& info, char* data, u16 len);
    // A router message (bencode text): to the server once this node has a
    // client's id (65535 or more), else looped back to the listener.
    void SendDataToRouter(const std::string& text);

    u32 FindSYSRouterMap(u32 id) { return m_links.FindSYSRouterMap(id); }
    u32 GetSelfVYID() const { return m_nSelfVYID; }
    u32 GetServerID() const { return m_links.ServerId(); }
    // A copy of the destination's candidates (empty without a list).
    std::vector<HostInfoStruct> GetCandidates(u32 dst) { return m_links.GetCandidates(dst); }
    // Where the local-address report reads the host's addresses.
    void SetLocalAddressSource(LocalAddressSource source) { m_links.SetLocalAddressSource(std::move(source)); }
    // How the UDP pass waits; VYSleep unless a test puts its clock here.
    void SetPause(PauseFunction pause) { m_links.SetPause(std::move(pause)); }
    // How long a level-0 writer waits for room in its pipe's store (0: it
    // fails at once); 600000 ms unless a test shortens it.
    void SetNoLostWaitLimit(u32 ms) { m_noLost.SetWaitLimit(ms); }
    // Writers waiting for room in the pipe's store (diagnostics).
    int GetNoLostWaitingWriters(u32 pipe) { return m_noLost.WaitingWriters(pipe); }

    // Transport intake: queue and return.
    void OnUpdateEPStatus(u32 nodeId, u32 EPID, u16 status) override;
    void OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* data, u16 len) override;

    // What the worker thread runs for one queued status or command packet
    // (`data` holds the head, the payload and the queue's NUL). Public so
    // that a test or a fuzzer can drive them on its own thread.
    void DoEPNodeStutas(u32 nodeId, u32 EPID, u16 status);
    void DoEPNodeCmd(u32 EPID, _RTSHead& head, char* data, u16 len);
    // One received pipe frame (head and payload), `tag` its stream channel:
    // passed on along its route, then taken here when the pipe ends here.
    void DoMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len);

protected:
    void ThreadMain() override;

private:
    // Link statuses.
    void DoConSuccess(u32 EPID, u32 nodeId);
    void DoConnected(u32 EPID, u32 nodeId);
    void DoConFail(u32 EPID, u32 nodeId);
    void DoDisConnect(u32 EPID, u32 nodeId);
    void DoConOut(u32 EPID, u32 nodeId);
    void DoConWarn(u32 EPID, u32 nodeId);
    void Report(u32 id, u16 status);

    // The server link and its packets.
    void DoOCommand(u32 EPID, _RTSHead& head, char* data, u16 len);
    void DoLoginAccepted(_RTSHead& head, char* data, u16 len);
    void DoLoginReleased(_RTSHead& head, char* data, u16 len);
    void DoRouterText(u32 EPID, bool fromServer, _RTSHead& head, char* data, u16 len);
    bool AcceptRouterCommand(u32 EPID, bool fromServer, const VYCmdPacket& message);
    void DoVYOKCommand(u32 EPID, _RTSHead& head, char* payload, u16 len);
    void DoIBCmd(_RTSHead& head, char* payload, u16 len);
    void DoRspStun(u32 EPID, char* payload, u32 len);
    void DoRouterMessae(u32 mainCmd, VYCmdPacket& command);
    void PassUp(_RTSHead& head, char* data, u16 len);

    // Reachability test results.
    void DoTestConnect(const char* text, u16 len);

    // Router-ordered connections.
    bool RouterConnect(VYCmdPacket& command);
    bool AddOutRemoteHostInfo(u32 dst, VYCmdPacket& command, u32 tempEPID);
    bool AddMCURemoteHostInfo(u32 dst, VYCmdPacket& command, u32 tempEPID);
    bool AddRouterAddresses(u32 dst, VYCmdPacket& command, u32 tempEPID, const std::string& prefix);
    void RouterDisConnect(VYCmdPacket& command);
    void RouterNatIPTryConnect(VYCmdPacket& command);

    // The login answer's hand-over to the transports and the router.
    void SetSelVYIDToLocalEP();
    int InitLocalAdder();
    void ReportMyLocalInfo();

    // Reports to the router.
    void NotifyRouter(int mainCmd, u32 other);
    void NotifyRouterConDisConnect(u32 peer);
    void NotifyRouterSysConChange(u32 server);
    void NotifyRouterConFail(u32 dst);

    // Final failures the links noted, reported once the locks are released.
    void ReportFailures();  // caller holds no lock

    // Pipes, routes and the relay: the pipe table decides, these send.
    int WritePipeFrame(const _VYPacketInfo& info, char* data, u16 len);
    bool AddEPToPIPE(u32 down, u32 up, u32 pipe, u32 route);
    bool EPDoAddPipe(u32 pipe, u32 neighbour);
    bool EPDoRemPipe(u32 pipe, u32 neighbour);
    bool SetPipeOption(u16 code, u32 pipe, u32 neighbour);
    void ReleasePipe(u32 pipe, const PipeLeave& left);
    void OnReceiveMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len);
    void OnReceiveTestBufMediaData(char* aggregate, u16 len);

    // Router commands for pipes and the run route.
    void RunPIPE(VYCmdPacket& command);
    void StopPIPE(VYCmdPacket& command);
    void SetPipeRunRountID(VYCmdPacket& command);
    bool RouterAddPipe(VYCmdPacket& command);
    bool ForwardRouterAddPipe(VYCmdPacket& command, u32 pipe, u32 up);
    bool RouterRemPipe(VYCmdPacket& command);
    void NotifyRounterAddSuccess(u32 source, u32 pipe, u32 dst, u32 route);
    void NotifyRounterAddFail(u32 source, u32 pipe, u32 dst, u32 route);
    void NotifyRounterAdd(int mainCmd, u32 source, u32 pipe, u32 dst, u32 route);

    // The relay.
    bool SendDataToEP(u32 node, u16 channel, _RTSHead& head, char* payload, u16 len);
    void ProxyMedia(u16 channel, _RTSHead& head, char* payload, u16 len);

    // Reliable (level-0) delivery: the engine's sends and deliveries.
    NoLostData NoLostDataBufProcess(u16 channel, _RTSHead& head, char* payload, u16 len);
    void OnReceiveNoLostData(u16 tag, _RTSHead& head, char* frame, u16 len);
    void ReSendNoLostDataBufProess(u32 pipe, u32 route);
    void DelDstVYIDFromPipeNoLostDataBuf(VYCmdPacket& command);
    void SendNoLost(const NoLostSend& send);

    EPEndpointTable m_endpoints;
    std::vector<std::string> m_localAddrs;  // worker thread only
    EPNodeMangerMessage* m_listener;
    std::atomic<u32> m_nSelfVYID;
    bool m_block;
    EPServerLinks m_links;  // its lock is the node lock
    EPNodeMsgQueue m_queue;
    std::atomic<bool> m_running;
    VYEvent m_wake;
    EPPipeTable m_pipes;
    EPNoLostEngine m_noLost;
    // Callers inside WritePipeData; the destructor waits until they have left.
    std::atomic<int> m_writersInside;
};
