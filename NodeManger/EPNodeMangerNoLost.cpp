// Reliable (level-0) pipe delivery, as far as the rest of the manager
// reaches it. No pipe has a reliable buffer on this node: a level-0 write
// finds none, acknowledgements, resends and destination changes find
// nothing to act on, and a level-0 frame that ends here is not taken.
#include "NodeManger/EPNodeManger.h"
#include "Utils/VYLog.h"

char* EPNodeManger::NoLostDataBufProcess(u16 channel, _RTSHead& head, char* payload, u16 len) {
    (void)channel, (void)payload, (void)len;
    LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "no reliable buffer for pipe %u", head.id);
    return nullptr;
}

bool EPNodeManger::AddDstVYIDToPipeNoLostDatabuf(u32 pipe, u32 dst) {
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "pipe %u: destination %u not registered", pipe, dst);
    return false;
}

void EPNodeManger::OnReceiveNoLostData(_RTSHead& head, char* frame, u16 len) {
    (void)frame;
    LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "level-0 frame of pipe %u (%u bytes) dropped", head.id,
              static_cast<unsigned>(len));
}

void EPNodeManger::AckNoLostDataBufProcess(u8 dataId, u32 acknowledger, u32 pipe) {
    (void)dataId, (void)acknowledger, (void)pipe;
}

void EPNodeManger::ReSendNoLostDataBufProess(u32 pipe, u32 route) { (void)pipe, (void)route; }

void EPNodeManger::DelDstVYIDFromPipeNoLostDataBuf(VYCmdPacket& command) { (void)command; }

void EPNodeManger::ClearPipeNoLostDataBuf() {}
