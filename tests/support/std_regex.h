#pragma once
// <regex>, for the tests that read sources and pages with it. GCC 12 reports
// -Wmaybe-uninitialized inside the library's own regex automaton, where it
// moves a state whose matcher is unset (a known compiler false positive),
// whenever the optimiser inlines it so, as the sanitizer build does. It is
// silenced for the library's code alone; the tests' own code still warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
