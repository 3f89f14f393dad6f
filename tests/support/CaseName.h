// Readable names for the cases of parameterised suites: each case is named
// after its own description (`what`, `name` or `line`), in the letters and
// digits that test names allow, so a failing case reads
// "Moves/Walking.RepliesAndWhereThePlayerEnds/PastTheCyclopsNorth" rather than
// an index and a dump of its bytes. A suite's file also gives its case type a
// PrintTo that calls print_case, for the same text in failure reports.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return camel(text(info.param), info.index);
    }

    template <class Param>
    static std::string text(const Param& p)
    {
        if constexpr (requires { p.what; })
            return p.what;
        else if constexpr (requires { p.name; })
            return p.name;
        else
            return p.line;
    }

    // "past the cyclops north" becomes "PastTheCyclopsNorth"; a text with no
    // letter or digit falls back to the case's number.
    static std::string camel(const std::string& text, size_t index)
    {
        std::string name;
        bool word_start = true;
        for (char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (!std::isalnum(u)) {
                word_start = true;
                continue;
            }
            name += word_start ? static_cast<char>(std::toupper(u)) : c;
            word_start = false;
        }
        return name.empty() ? "Case" + std::to_string(index) : name;
    }
};

template <class Param>
void print_case(const Param& p, std::ostream* os)
{
    *os << CaseName::text(p);
}
