#pragma once
// The fields of flipdom-engine analyze's summary, the last line of its answer, for the tests of
// the records the game writes and the tool reads.

#include <regex>
#include <string>

namespace flipdom::test {

// The value of one field of the summary as it stands there ("missing" when it is not there).
inline std::string summaryField(const std::string& analysis, const std::string& name) {
    const std::string summary = analysis.substr(analysis.rfind('\n', analysis.size() - 2) + 1);
    std::smatch field;
    if (!std::regex_search(summary, field, std::regex("\"" + name + "\":(\"[^\"]*\"|[^,}]*)")))
        return "missing";
    return field[1];
}

} // namespace flipdom::test
