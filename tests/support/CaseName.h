#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names a parameterised case by its `name` field: stable, readable names for ctest -R and the
// test history, where the default would print the case's bytes.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
