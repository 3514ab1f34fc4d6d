// Preloaded into the program (LD_PRELOAD=build/bench/libno_heap_tuning.so),
// refuses every change to the C library's heap settings, so the program runs
// with the library's own defaults: its start-up preparation gives up at the
// first refusal. Nothing else of the program changes.
extern "C" int mallopt(int /*param*/, int /*value*/) { return 0; }
