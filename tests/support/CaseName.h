#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Turns a table row's sentence into a test name gtest accepts.
inline std::string caseName(const char* sentence)
{
    std::string name;
    bool capitalise = false;
    for (const char* c = sentence; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch)) {
            name += capitalise && !name.empty() ? char(std::toupper(ch)) : char(ch);
            capitalise = false;
        } else {
            capitalise = true;
        }
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over rows that carry a `name` sentence.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return caseName(info.param.name);
    }
};
