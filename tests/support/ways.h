// Ways between screens, as tests walk them.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

namespace mc::test {

// Every screen from which some way (from -> the screens it leads to) reaches
// the target, the target too.
inline std::set<std::string> leadingTo(const std::map<std::string, std::set<std::string>>& ways,
                                       const std::string& target) {
    std::map<std::string, std::set<std::string>> into;
    for (const auto& [from, tos] : ways)
        for (const auto& to : tos) into[to].insert(from);
    std::set<std::string> back = {target};
    std::deque<std::string> todo = {target};
    while (!todo.empty()) {
        const std::string s = todo.front();
        todo.pop_front();
        for (const auto& from : into[s])
            if (back.insert(from).second) todo.push_back(from);
    }
    return back;
}

}  // namespace mc::test
