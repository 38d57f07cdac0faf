// Every value of the module state the windows share, to tell whether a press wrote any of it.
#pragma once

#include "equations/Globals.h"

#include <vector>

namespace testsupport {

inline std::vector<double> ModuleState() {
    std::vector<double> v;
    for (const Globals::CompositionArray* a :
         {&Globals::MASSnumber, &Globals::ASnumber, &Globals::Mnumber})
        for (int i = 0; i < 4; ++i) v.push_back((*a)(i));
    for (double x : {Globals::Tbb, Globals::SalCaCl2T, Globals::TempCaCl2Mass}) v.push_back(x);
    for (int x : {Globals::Pbb, Globals::Systeem, Globals::SalCaCl2Phase, Globals::TempCaCl2Phase})
        v.push_back(x);
    return v;
}

// Gives every shared value its own mark, so that a write of any value shows.
inline void MarkModuleState() {
    double mark = 1.5;
    for (Globals::CompositionArray* a :
         {&Globals::MASSnumber, &Globals::ASnumber, &Globals::Mnumber})
        for (int i = 0; i < 4; ++i) (*a)(i) = (mark += 1);
    Globals::Tbb = 250.5;
    Globals::SalCaCl2T = 251.5;
    Globals::TempCaCl2Mass = 12.5;
    Globals::Pbb = 5;
    Globals::Systeem = 3;
    Globals::SalCaCl2Phase = 6;
    Globals::TempCaCl2Phase = 7;
}

}  // namespace testsupport
