#pragma once
// What the process costs, read from /proc (Linux and Android): for the
// start-up and idle measurements. Each answers -1 where there is no /proc.

namespace ravi::qt {

// Milliseconds since the kernel started this process, so the dynamic
// loader's work before main() counts too. A launcher may put its moment of
// exec in RAVI_LAUNCH_TIME (bash: RAVI_LAUNCH_TIME=$EPOCHREALTIME), read
// instead of the kernel's start time, which is kept in 10 ms clock ticks.
double ms_since_process_start();
// Resident memory now, in kB.
long long resident_kb();
// CPU time of all threads of this process so far, in ms.
double cpu_ms();
// Voluntary context switches of all threads so far: each one is a sleep
// that ended, so the count of wakeups.
long long wakeups();

}  // namespace ravi::qt
