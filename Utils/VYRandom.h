// The process-wide random source for values a peer could guess or collide
// with (session indexes, random ports, session and call ids): one generator,
// seeded once from the operating system, behind a lock.
#pragma once

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

// A uniformly drawn number from low to high, both included; low when high < low.
u32 VYRandomRange(u32 low, u32 high);

#ifdef __cplusplus
}
#endif
