// The sanitizer's defaults for the libFuzzer programs (the replay programs
// keep the usual ones). A heap error or a leak is found all the same, but its
// report leaves out the stacks of the allocation and the release: recording
// them on every allocation costs a tenth of a command fuzzer's time, and
// replay_<name> run over the kept input prints them in full. ASAN_OPTIONS,
// where set, still decides.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0";
}
