// The WAN handler of service type 337: every answer and push of the monitor
// service, dispatched by "MainCmd" and turned into GUI callbacks; the control
// permission gate and the sharing callback.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "clientapi/text_values.h"

using namespace clientapi_detail;

namespace {

// kEqual and kComma take the place of '=' and ',' between keys and values in the tree-item texts
// of code 102, so a value cannot break the text apart.
constexpr char kEqual[] = "%equal%";
constexpr char kComma[] = "%comma%";
// Lists longer than this are read only this far.
constexpr int kMaxItems = 1000;
// The fixed buffers whose size the length argument of 103 and 111 names.
constexpr int kDevAddText = 2048;
// Code 103 and code 111 report these sizes as their length argument, so the GUI gets the buffer
// size rather than the text length.
constexpr int kShareUserText = 1048;

// A missing key reads as an empty string, so callers can build a std::string without checking for
// null.
std::string Str(Dict* dict, const char* key) { return DictGetStrEx(dict, key, ""); }

using clientapi_text::Escaped;

// snprintf into a buffer of `size` bytes: longer texts are cut, as the GUI
// expects.
template <class... A>
std::string Format(size_t size, const char* format, A... args) {
    // snprintf writes at most size-1 characters and a NUL, so data() is always a terminated
    // string; with size 64, a 100-character result keeps its first 63.
    std::vector<char> buffer(size);
    snprintf(buffer.data(), size, format, args...);
    return buffer.data();
}

// The text with its NUL in a buffer of `buffer` bytes at least: where the
// length names a fixed buffer (2048 of 103, 1048 of 111), a reader may
// take that many bytes.
std::vector<char> Buffered(const char* text, size_t buffer) {
    // n counts the terminator. The copy takes whichever is larger, n or buffer, and is
    // zero-filled: a 30-character text with buffer 2048 gives 2048 bytes with zeros after the
    // 31st, and with buffer 0 it gives exactly 31.
    size_t n = strlen(text) + 1;
    std::vector<char> copy(n > buffer ? n : buffer, '\0');
    memcpy(copy.data(), text, n);
    return copy;
}

// The WAN callback gets a writable pointer to a local copy that lives only during the call. The
// length is whatever the caller passes, not the text size, so callers choose between 0, 2, the
// text size or a buffer size.
void Wan(int code, const std::string& text, int length, size_t buffer = 0) {
    std::vector<char> copy = Buffered(text.c_str(), buffer);
    slots().wan.Call(code, copy.data(), length);
}

// The share answers go to the sharing callback when one is registered.
void Share(int code, const char* text, int length, int lParam, size_t buffer = 0) {
    // A null text stays null, so the sharing callback can receive (code, null, 0, 0).
    std::vector<char> copy;
    if (text) copy = Buffered(text, buffer);
    char* p = text ? copy.data() : nullptr;
    // Only when the sharing slot's Call returns false do the same code, text and length go to the
    // WAN callback; lParam is not passed on in that case.
    if (!slots().any.Call(code, p, length, lParam)) slots().wan.Call(code, p, length);
}

// Flag 1 gives "1" and any other flag gives "0"; the length 2 counts the terminator.
void YesNo(int code, int flag) { Wan(code, flag == 1 ? "1" : "0", 2); }

// The video type of a device: "userType", or "DevFlag" when that is above 100.
int DeviceType(Dict* dict) {
    // A userType of 3 gives 3, and a userType of 150 gives the answer's "DevFlag" instead.
    int type = DictGetInt(dict, "userType");
    return type > 100 ? DictGetInt(dict, "DevFlag") : type;
}

struct CodecNames {
    char video[64] = {0};
    char audio[64] = {0};
};

CodecNames Codecs(int type) {
    CodecNames names;
    GetDevType(names.video, names.audio, type);
    return names;
}

// For example, devid "A1" with flag 2 gives "devid=A1;flag=2;" when escaping leaves the id
// unchanged. The whole text is cut to 63 characters.
std::string CallResultText(const std::string& devid, int flag) {
    return Format(64, "devid=%s;flag=%d;", Escaped(devid).c_str(), flag);
}

std::string DevAddResultText(int result, int count, const CodecNames& codecs, const std::string& devid,
                             const std::string& alias) {
    return Format(kDevAddText, "result=%d;Count=%d;DevFlag=%s;audio=%s;devid=%s;alias=%s;", result, count,
                  Escaped(codecs.video).c_str(), Escaped(codecs.audio).c_str(), Escaped(devid).c_str(),
                  Escaped(alias).c_str());
}

std::string ShareUserText(const std::string& user, int popedom) {
    return Format(kShareUserText, "user=%s;popedom=%d;", Escaped(user).c_str(), popedom);
}

// Counts above 1000 are clamped. Zero or a negative count makes every loop over the items run no
// times.
int ItemCount(Dict* dict) {
    int count = DictGetInt(dict, "Count");
    return count > kMaxItems ? kMaxItems : count;
}

// The item "ValueN<i>" decoded; null when absent.
Dict* Item(Dict* dict, int i) {
    // Items are stored under the keys ValueN0, ValueN1, and so on. Each one holds its own
    // dictionary text, and the caller must DictDestroy the result.
    std::string key = "ValueN" + std::to_string(i);
    const char* text = DictGetStr(dict, key.c_str());
    return text ? DictCreate(text, strlen(text)) : nullptr;
}

// The device id comes from "To", or from "id" when "To" is absent. Nothing is sent without an
// event, an id and a registered WAN callback, and that includes the alarm branch, which uses a
// different slot.
void OnMonRsNotefy(Dict* answer, const std::string& text) {
    const char* event = DictGetStr(answer, "event");
    const char* devid = DictGetStr(answer, "To");
    if (!devid) devid = DictGetStr(answer, "id");
    if (!event || !devid || !slots().wan.Registered()) return;
    std::string id = devid;
    if (strcmp(event, "eventOnline") == 0) {
        Wan(WanSysCode::DevOnline, id, static_cast<int>(id.size()));
    } else if (strcmp(event, "eventOffline") == 0) {
        Wan(WanSysCode::DevOffline, id, static_cast<int>(id.size()));
    } else if (strcmp(event, "alarm") == 0) {
        // The alarm callback gets code 302, the device id and two zeros.
        slots().alarm.Call(static_cast<int>(ClientCode::Alarm), id.c_str(), 0, 0);
    } else if (strcmp(event, "eventInviteStatus") == 0) {
        // The whole answer is logged in masked form before it is parsed.
        fprintf(stderr, "%s\n", MaskedText(text.c_str(), text.size()).c_str());
        int flag = DictGetInt(answer, "Flag");
        // Flag 19 gives state 1, flag 20 gives state 2, and any other flag sends nothing.
        int state = flag == 19 ? 1 : flag == 20 ? 2 : 0;
        if (state != 0) {
            std::string result = CallResultText(id, state);
            Wan(WanSysCode::InviteStatus, result, static_cast<int>(result.size()));
        }
    } else if (strcmp(event, "eventInbandDesc") == 0) {
        // The whole answer text is kept as the device's description.
        StoreDescription(id, text);
    }
}

// The text is "1" on success and "2" otherwise, and the length is 0 either way.
void OnMonRegisterMonServer(int flag) { Wan(WanSysCode::MonRegistered, flag == 1 ? "1" : "2", 0); }

// Only TreeType 1 and TreeType 2 items produce a 102 callback. Items of any other type are decoded
// and then destroyed without being sent.
void OnMonItemReceiveData(int, Dict* answer) {
    int count = ItemCount(answer);
    for (int i = 0; i < count; ++i) {
        Dict* item = Item(answer, i);
        if (!item) continue;
        int tree = DictGetInt(item, "TreeType");
        if (tree == 1) {
            std::string text = Format(1024, "formid%s%d%sparendid%s%d%sformanme%s%s%stype%s%d", kEqual,
                                      DictGetInt(item, "formid"), kComma, kEqual, DictGetInt(item, "parendid"),
                                      kComma, kEqual, Str(item, "formname").c_str(), kComma, kEqual, 1);
            // In this branch the length is the size of the formatted text.
            Wan(WanSysCode::TreeItem, text, static_cast<int>(text.size()));
        } else if (tree == 2) {
            std::string devid = Str(item, "devid");
            std::string alias = Str(item, "alias");
            // A blank alias, or one made only of a single space, is replaced by the device id.
            if (alias.empty() || alias == " ") alias = devid;
            // The alias is cut to 511 characters before it is embedded.
            alias = Format(512, "%s", alias.c_str());
            CodecNames codecs = Codecs(DeviceType(item));
            std::string text = Format(
                1024,
                "DevFlag%s%s%sformid%s%d%salias%s%s%sdevid%s%s%sCount%s%d%stype%s%d%saudio%s%s%sadmin%s%d%sstatus%s%d%s"
                "popedom%s%d",
                kEqual, codecs.video, kComma, kEqual, DictGetInt(item, "formid"), kComma, kEqual, alias.c_str(), kComma,
                kEqual, devid.c_str(), kComma, kEqual, DictGetInt(item, "Count"), kComma, kEqual, 2, kComma, kEqual,
                codecs.audio, kComma, kEqual, DictGetInt(item, "admindid"), kComma, kEqual,
                DictGetInt(item, "status"), kComma, kEqual, DictGetInt(item, "popedom"));
            // Unlike the TreeType 1 branch, the length here is the answer's item count, not the
            // text size.
            Wan(WanSysCode::TreeItem, text, count);
        }
        DictDestroy(item);
    }
}

// States are chosen in this order. An authstatus of 0 or 1 gives 2 whatever the flag is. Otherwise
// flag 0 gives 3, and authstatus 5 gives 4. Otherwise popedom 1 gives 5, popedom 2 gives 6, and
// any other popedom gives 7, and in these last cases the invite is acknowledged. For example, flag
// 1, authstatus 3 and popedom 2 give state 6 and set the permission to 6.
void OnInviteAnswer(int flag, Dict* answer) {
    std::string devid = Str(answer, "To");
    int auth = DictGetInt(answer, "authstatus");
    int state;
    bool acknowledge = false;
    if (auth == 0 || auth == 1) {
        state = 2;
    } else if (flag == 0) {
        state = 3;
    } else if (auth == 5) {
        state = 4;
    } else {
        int popedom = DictGetInt(answer, "popedom");
        if (popedom == 1 || popedom == 2) {
            g_permissions.store(6);
            state = popedom == 1 ? 5 : 6;
        } else {
            state = 7;
        }
        acknowledge = true;
    }
    std::string text = CallResultText(devid, state);
    Wan(WanSysCode::CallResult, text, static_cast<int>(text.size()));
    // The acknowledgement is sent only after the GUI has received code 105.
    if (acknowledge) OnMonInviteResult(flag, answer);
}

// A popedom of 3 closes the control gate by setting the permission to 0; any other popedom,
// including a missing one, opens it with 6.
void OnMonDevPopedom(Dict* answer) { g_permissions.store(DictGetInt(answer, "popedom") == 3 ? 0 : 6); }

// Flag 2 maps to result 1, flag 4 to result 2, and flags 1 and 3 to -2; other flags pass through
// unchanged. An answer without a devid is dropped, and the alias defaults to the devid.
void OnMonAddDev(int flag, Dict* answer, int, int) {
    const char* devid = DictGetStr(answer, "devid");
    if (!devid) return;
    int result = flag == 2 ? 1 : flag == 4 ? 2 : (flag == 1 || flag == 3) ? -2 : flag;
    std::string alias = DictGetStrEx(answer, "devAlias", devid);
    std::string text =
        DevAddResultText(result, DictGetInt(answer, "Count"), Codecs(DeviceType(answer)), devid, alias);
    Wan(WanSysCode::DevAdded, text, kDevAddText, kDevAddText);
}

// The flag is used as the result unchanged, and the device id comes from "To" rather than "devid".
void OnMonAddMyDevNotify(int flag, Dict* answer, int, int) {
    std::string text = DevAddResultText(flag, DictGetInt(answer, "Count"), Codecs(DeviceType(answer)),
                                        Str(answer, "To"), Str(answer, "devAlias"));
    Wan(WanSysCode::DevAdded, text, kDevAddText, kDevAddText);
}

// A friendid of 1 marks a share answer. With flag 1 the user text goes out as code 111. With any
// other flag the sharing callback gets a null text, and if it does not handle it, the WAN callback
// gets "0" with length 0. All other answers are reported as a 103 device-add, with the devid also
// used as the alias.
void OnMOnAddShareAny(int flag, Dict* answer, int, int) {
    if (DictGetInt(answer, "friendid") == 1) {
        if (flag == 1)
            Share(WanSysCode::ShareAdded, ShareUserText(Str(answer, "id"), DictGetInt(answer, "popedom")).c_str(),
                  kShareUserText, 0, kShareUserText);
        else if (!slots().any.Call(static_cast<int>(WanSysCode::ShareAdded), static_cast<char*>(nullptr), 0, 0))
            Wan(WanSysCode::ShareAdded, "0", 0);
        return;
    }
    std::string devid = Str(answer, "devid");
    std::string text = DevAddResultText(flag, DictGetInt(answer, "Count"), Codecs(DeviceType(answer)), devid, devid);
    Wan(WanSysCode::DevAdded, text, kDevAddText, kDevAddText);
}

// An empty list or flag 0 sends a single "0". Otherwise each user is sent with the number still to
// come, so three users get the lengths 2, 1 and 0. A missing item is skipped without counting
// down.
void OnMonGetUserList(int flag, Dict* answer, int, int) {
    int count = ItemCount(answer);
    if (count <= 0 || flag == 0) {
        Share(WanSysCode::ShareUser, "0", 0, 0);
        return;
    }
    int remaining = count - 1;
    for (int i = 0; i < count; ++i) {
        Dict* item = Item(answer, i);
        if (!item) continue;
        std::string text = ShareUserText(Str(item, "friendid"), DictGetInt(item, "popedom"));
        DictDestroy(item);
        Share(WanSysCode::ShareUser, text.c_str(), remaining--, 0);
    }
}

// Flag 1 sends "1" with length 2, and anything else sends "0" with length 0. In both cases the
// answer's lParam is passed through.
void OnMonDeleteUserList(int flag, Dict*, int, int lParam) {
    if (flag == 1)
        Share(WanSysCode::ShareRemoved, "1", 2, lParam);
    else
        Share(WanSysCode::ShareRemoved, "0", 0, lParam);
}

// Failure or an empty page is reported as one call with a null entry.
void OnGetSdFile(int flag, Dict* answer, int, int) {
    if (flag != 1 || DictGetInt(answer, "Count") <= 0) {
        slots().sdFile.Call(static_cast<int>(ClientCode::SdFile), static_cast<char*>(nullptr), 0);
        return;
    }
    SdFileList(answer);
}

// SubCmd 235 refreshes the FTP settings and SubCmd 207 the alarm e-mail settings. Whatever the
// SubCmd, the whole text then goes out as code 401, with the answer's lParam as its length.
void OnReGetInfo(Dict* answer, const std::string& text, int lParam) {
    int sub = DictGetInt(answer, "SubCmd");
    if (sub == 235)
        OnFtpInfo(answer, 1);
    else if (sub == 207)
        OnAlarmEmailInfo(answer, 1);
    Wan(WanSysCode::SettingsAnswer, text, lParam);
}

// InitAny stores the GUI's function pointer in the slot's user field; this casts it back and calls
// it with the four arguments.
void CallAny(void* callback, int code, char* text, int length, int lParam) {
    reinterpret_cast<AnyCallBack>(callback)(code, text, length, lParam);
}

void OnMonPhoneGetDevParam(const std::string&, Dict* answer) {
    // 802 and 805 are known; neither needs anything here.
    (void)DictGetInt(answer, "SubCmd");
}

}  // namespace

namespace clientapi_detail {

// Entries are collected before any callback so that the remaining count covers only the kept
// files. Files with a maxfilesize of 0 or less are dropped. Every entry carries the same listCount
// as its count.
void SdFileList(Dict* answer) {
    struct Entry {
        std::string text;
    };
    std::vector<Entry> entries;
    int count = ItemCount(answer);
    int total = DictGetInt(answer, "listCount");
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string(i);
        if (DictGetInt(answer, ("maxfilesize" + n).c_str()) <= 0) continue;
        // The extension is cut, not the name, when the whole is too long.
        std::string name = Format(64, "%s.vyv", Str(answer, ("recName" + n).c_str()).c_str());
        entries.push_back({Format(512, "name=%s;nid=%d;size=%d;count=%d;", Escaped(name).c_str(),
                                  DictGetInt(answer, ("recID" + n).c_str()),
                                  DictGetInt(answer, ("maxfilesize" + n).c_str()), total)});
    }
    if (entries.empty()) {
        slots().sdFile.Call(static_cast<int>(ClientCode::SdFile), static_cast<char*>(nullptr), 0);
        return;
    }
    int remaining = static_cast<int>(entries.size());
    // With three kept entries the remaining values are 2, 1 and 0. The pointer into each string is
    // valid only during its call.
    for (Entry& entry : entries) slots().sdFile.Call(static_cast<int>(ClientCode::SdFile), &entry.text[0], --remaining);
}

}  // namespace clientapi_detail

extern "C" {

// The text is bounded by strnlen, so an unterminated buffer stops at length bytes. Flag and lParam
// are read once for every handler, an unknown MainCmd is ignored, and the call always returns 0.
int OnMonReceiveDataBuf(int length, char* data) {
    if (!data || length <= 1) return 0;
    std::string text(data, strnlen(data, static_cast<size_t>(length)));
    Dict* answer = DictCreate(text.c_str(), text.size());
    if (!answer) return 0;
    int flag = DictGetInt(answer, "Flag");
    int lParam = DictGetInt(answer, "lParam");
    switch (DictGetInt(answer, "MainCmd")) {
        case 17: OnMonRsNotefy(answer, text); break;
        case 101: OnMonRegisterMonServer(flag); break;
        case 104: OnMonItemReceiveData(flag, answer); break;
        case 108: YesNo(WanSysCode::DevRenamed, flag); break;
        case 124: OnGetSdFile(flag, answer, length, lParam); break;
        case 141: OnInviteAnswer(flag, answer); break;
        case 156: YesNo(WanSysCode::MyDevAdded, flag); break;
        case 158: YesNo(WanSysCode::ManagePswdSet, flag); break;
        case 161: YesNo(WanSysCode::AccessPswdSet, flag); break;
        case 163: OnMonGetUserList(flag, answer, length, lParam); break;
        case 165: OnMonDeleteUserList(flag, answer, length, lParam); break;
        case 174: OnMonAddDev(flag, answer, length, lParam); break;
        case 176: YesNo(WanSysCode::DevRemoved, flag); break;
        case 190: OnMonAddMyDevNotify(flag, answer, length, lParam); break;
        case 206: OnMonDevPopedom(answer); break;
        case 234: OnMOnAddShareAny(flag, answer, length, lParam); break;
        case 237: OnReGetInfo(answer, text, lParam); break;
        case 800: OnMonPhoneGetDevParam(text, answer); break;
        default: break;
    }
    DictDestroy(answer);
    return 0;
}

// A null callback clears the slot and returns -1, so share answers fall back to the WAN callback.
int InitAny(AnyCallBack callback) {
    // The callback takes no user pointer: it rides in the slot's user field.
    slots().any.Set(reinterpret_cast<void*>(callback), callback ? CallAny : nullptr);
    return callback ? 0 : -1;
}

}  // extern "C"
