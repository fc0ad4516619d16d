// Every edition by name. Each edition is a library of its own; the tests link them all.
#include "Fixture.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "editions/Mimzel10/Mimzel10.h"

namespace testing {

std::unique_ptr<tk::Program> makeEdition(const std::string& edition, tk::Host& host) {
    static const std::map<std::string, std::function<std::unique_ptr<tk::Program>(tk::Host&)>> editions = {
        {"Mimzel10", editions::makeMimzel10},
    };
    const auto it = editions.find(edition);
    if (it == editions.end())
        throw std::logic_error("no edition " + edition);
    return it->second(host);
}

} // namespace testing
