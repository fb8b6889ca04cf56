// The simulated camera's SD card: recordings given on the command line,
// wrapped at start into the SD record stream, the list, delete and format
// answers, and the source class that streams one recording to a client.
#pragma once

#include <string>

#include "Utils/VYTypes.h"
#include "framework/fwnet.h"

// --sd FILE..., --sd-names FILE, --sd-hangup-delay MS, --sd-hold at argv[*i]: 1 taken (*i on
// its last word), 0 not one of them, -1 malformed.
int SdOption(int argc, char** argv, int* i);
// Wraps the recordings; false (with the reason on stderr) when one cannot be.
bool SdLoad();
// Marks the LAN chain requests for the source exclusive, before SysInit.
void SdWrapLan(fw_net* net);
// Registers the source class "File.SDStorage.out".
void SdRegister();
// A client's message on code 337: list (124), delete (125), format (121).
void SdAnswer(u32 peer, const char* data, u32 length);
// "sd-go": the sources held at half their recording go on.
void SdGo();
// Ends the hang-up thread; before the framework stops.
void SdStop();
