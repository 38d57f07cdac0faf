/*
 * Defines the state shared by the windows and guards the three composition arrays. Each access
 * checks the array's existence flag and then its index, throwing when out of range. ResetState
 * recreates the arrays and zeroes every scalar.
 */
#include "equations/Globals.h"

#include <stdexcept>
#include <string>

namespace Globals {

CompositionArray MASSnumber;
CompositionArray ASnumber;
CompositionArray Mnumber;
double Tbb = 0.0;
std::int32_t Pbb = 0;
std::int32_t Systeem = 0;
std::int32_t SalCaCl2Phase = 0;
double SalCaCl2T = 0.0;
std::int32_t TempCaCl2Phase = 0;
double TempCaCl2Mass = 0.0;

namespace {
// Existence is checked first, so a released array throws logic_error even for a valid index such
// as 2.
void checkIndex(bool exists, std::int32_t index) {
    if (!exists) throw std::logic_error("composition array used outside start-up and shut-down");
    if (index < 0 || index > 3)
        throw std::out_of_range("composition index " + std::to_string(index) + " is not 0 to 3");
}
}  // namespace

double& CompositionArray::operator()(std::int32_t index) {
    checkIndex(exists_, index);
    return values_[static_cast<std::size_t>(index)];
}

double CompositionArray::operator()(std::int32_t index) const {
    checkIndex(exists_, index);
    return values_[static_cast<std::size_t>(index)];
}

void CompositionArray::create() {
    values_.fill(0.0);
    exists_ = true;
}

void CompositionArray::release() {
    values_.fill(0.0);
    exists_ = false;
}

void CreateArrays() {
    ASnumber.create();
    Mnumber.create();
    MASSnumber.create();
}

void ReleaseArrays() {
    ASnumber.release();
    Mnumber.release();
    MASSnumber.release();
}

// CreateArrays zeroes arrays that already exist, so a reset clears typed compositions too.
void ResetState() {
    CreateArrays();
    Tbb = 0.0;
    Pbb = 0;
    Systeem = 0;
    SalCaCl2Phase = 0;
    SalCaCl2T = 0.0;
    TempCaCl2Phase = 0;
    TempCaCl2Mass = 0.0;
}

}  // namespace Globals
