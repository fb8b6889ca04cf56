// The recording fake's events driven by lines on standard input, its
// callbacks printed as client_node prints the real library's (see
// callback_lines.h), for clientapi_contract. Each line is one event, its
// fields separated by tabs; after the event's callbacks have run it prints
// DONE. Numbers are decimal, flags 0 or 1.
//   presence  devid userType handle count status
//   account   code
//   registered  ok
//   list      (group formid parent name | device devid alias type formid count admin status popedom)...
//   online    devid online
//   call      code devid flag
//   added     result count type devid alias
//   answer    code ok
//   alarm     devid
//   wifi      (sid enc stype)...
//   sd        listCount (name id size)...
//   email     devid wan lParam port count ioin sderror sdmove entype sender receiver server user password
//   ftp       devid wan lParam port server user password codetype
//   quit      (end of input does the same)
#include <stdlib.h>

#include <iostream>
#include <string>
#include <vector>

#include "callback_lines.h"
#include "clientapi/clientapi.h"
#include "clientapi/fake/clientapi_fake.h"
#include "support/say.h"

namespace fake = clientapi_fake;

namespace {

class Fields {
public:
    explicit Fields(const std::string& line) {
        size_t from = 0;
        for (;;) {
            size_t tab = line.find('\t', from);
            fields_.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
    }
    bool More() const { return at_ < fields_.size(); }
    std::string S() { return More() ? fields_[at_++] : std::string(); }
    int I() { return atoi(S().c_str()); }

private:
    std::vector<std::string> fields_;
    size_t at_ = 0;
};

bool Event(const std::string& kind, Fields& f) {
    if (kind == "presence") {
        std::string devid = f.S(), type = f.S();
        int handle = f.I(), count = f.I();
        fake::LanPresence(devid, type, handle, count, f.I());
    } else if (kind == "account") {
        fake::AccountResult(f.I());
    } else if (kind == "registered") {
        fake::MonitorRegistered(f.I() != 0);
    } else if (kind == "list") {
        std::vector<fake::TreeItem> items;
        while (f.More()) {
            if (f.S() == "group") {
                int formid = f.I(), parent = f.I();
                items.push_back(fake::TreeItem::Group(formid, parent, f.S()));
            } else {
                std::string devid = f.S(), alias = f.S();
                int type = f.I(), formid = f.I(), count = f.I(), admin = f.I(), status = f.I();
                items.push_back(fake::TreeItem::Device(devid, alias, type, formid, count, admin, status, f.I()));
            }
        }
        fake::DeviceList(items);
    } else if (kind == "online") {
        std::string devid = f.S();
        fake::DeviceOnline(devid, f.I() != 0);
    } else if (kind == "call") {
        int code = f.I();
        std::string devid = f.S();
        fake::CallState(code, devid, f.I());
    } else if (kind == "added") {
        int result = f.I(), count = f.I(), type = f.I();
        std::string devid = f.S();
        fake::DeviceAdded(result, count, type, devid, f.S());
    } else if (kind == "answer") {
        int code = f.I();
        fake::Answer(code, f.I() != 0);
    } else if (kind == "alarm") {
        fake::Alarm(f.S());
    } else if (kind == "wifi") {
        std::vector<fake::WifiNetwork> networks;
        while (f.More()) {
            fake::WifiNetwork n;
            n.sid = f.S();
            n.enc = f.S();
            n.stype = f.S();
            networks.push_back(n);
        }
        fake::WifiList(networks);
    } else if (kind == "sd") {
        int total = f.I();
        std::vector<fake::SdFile> files;
        while (f.More()) {
            fake::SdFile file;
            file.name = f.S();
            file.id = f.I();
            file.size = f.I();
            files.push_back(file);
        }
        fake::SdPage(files, total);
    } else if (kind == "email") {
        std::string devid = f.S();
        bool wan = f.I() != 0;
        int lParam = f.I();
        fake::AlarmEmail e;
        e.port = f.I();
        e.count = f.I();
        e.ioin = f.I();
        e.sderror = f.I();
        e.sdmove = f.I();
        e.entype = f.I();
        e.sender = f.S();
        e.receiver = f.S();
        e.server = f.S();
        e.user = f.S();
        e.password = f.S();
        fake::AlarmEmailAnswer(devid, e, wan, lParam);
    } else if (kind == "ftp") {
        std::string devid = f.S();
        bool wan = f.I() != 0;
        int lParam = f.I();
        fake::Ftp settings;
        settings.port = f.I();
        settings.server = f.S();
        settings.user = f.S();
        settings.password = f.S();
        settings.codetype = f.S();
        fake::FtpAnswer(devid, settings, wan, lParam);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main() {
    vy_InitLAN(nullptr, callback_lines::Lan);
    vy_InitWAN(nullptr, callback_lines::Wan);
    InitGetWifiSid(nullptr, callback_lines::Wifi);
    InitAlarmInfo(nullptr, callback_lines::Alarm);
    InitSdFile(nullptr, callback_lines::SdFile);
    Say("READY");
    for (std::string line; std::getline(std::cin, line);) {
        Fields fields(line);
        std::string kind = fields.S();
        if (kind == "quit") break;
        if (!Event(kind, fields)) Say("UNKNOWN %s", kind.c_str());
        fake::Drain();
        Say("DONE");
    }
    fake::Reset();
    return 0;
}
