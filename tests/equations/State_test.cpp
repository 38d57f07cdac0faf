/*
 * Checks the module-wide state in Globals: three four-slot arrays (index 0 to 3) and the scalars
 * Tbb, Pbb and Systeem. CreateArrays makes the arrays exist and zeroes them; ReleaseArrays ends
 * their lifetime. ResetState returns everything to start-up values while leaving the arrays
 * readable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "equations/Globals.h"

namespace {

class ModuleState : public testing::Test {
protected:
    // The state is global, so each test resets it to keep values from reaching the next test in
    // any run order.
    void TearDown() override { Globals::ResetState(); }
};

}  // namespace

TEST_F(ModuleState, ArraysAreZeroAfterCreation) {
    Globals::CreateArrays();
    for (auto* array : {&Globals::MASSnumber, &Globals::ASnumber, &Globals::Mnumber}) {
        EXPECT_TRUE(array->exists());
        for (int i = 0; i <= 3; ++i) EXPECT_EQ((*array)(i), 0.0);
    }
    EXPECT_EQ(Globals::Tbb, 0.0);
    EXPECT_EQ(Globals::Pbb, 0);
    EXPECT_EQ(Globals::Systeem, 0);
}

TEST_F(ModuleState, ValuesStayUntilOverwritten) {
    Globals::CreateArrays();
    Globals::MASSnumber(1) = 12.5;
    Globals::Mnumber(3) = 2.0;
    // Reads through the const call operator, which must see the same storage as the non-const one.
    const auto& read = Globals::MASSnumber;
    EXPECT_EQ(read(1), 12.5);
    EXPECT_EQ(Globals::Mnumber(3), 2.0);
    EXPECT_EQ(Globals::ASnumber(1), 0.0);
}

TEST_F(ModuleState, UseOutsideItsLifetimeOrRangeThrows) {
    Globals::CreateArrays();
    EXPECT_THROW(Globals::MASSnumber(4), std::out_of_range);
    EXPECT_THROW(Globals::ASnumber(-1), std::out_of_range);
    Globals::ReleaseArrays();
    for (auto* array : {&Globals::MASSnumber, &Globals::ASnumber, &Globals::Mnumber}) {
        EXPECT_FALSE(array->exists());
        EXPECT_THROW((*array)(0), std::logic_error);
        const auto& constArray = *array;
        // Both call operators are checked, since either one can be used after release.
        EXPECT_THROW(constArray(1), std::logic_error);
    }
}

TEST_F(ModuleState, ResetRestoresStartUpValues) {
    Globals::CreateArrays();
    Globals::MASSnumber(2) = 7;
    Globals::Tbb = 250;
    Globals::Pbb = 5;
    Globals::Systeem = 3;
    Globals::ResetState();
    // After a reset the array is still usable and reads 0, not a lifetime error.
    EXPECT_EQ(Globals::MASSnumber(2), 0.0);
    EXPECT_EQ(Globals::Tbb, 0.0);
    EXPECT_EQ(Globals::Pbb, 0);
    EXPECT_EQ(Globals::Systeem, 0);
}
