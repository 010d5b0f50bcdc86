/*
 * Formats content locations and C++ type names as short, readable text.
 */
#include "engine/base/error.h"

#include <cstdlib>

#include <cxxabi.h>

namespace Engine {

std::string Location::ToString() const {
    return fmt::format("{}:{}:{}", file ? *file : "code", line, column);
}

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`. If demangling fails, the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // The star goes first, so that `Foo const*` loses both endings.
    for (const std::string_view suffix : {"*", " const"}) {
        if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    }
    // Looks only before the first `<`, so `A::B<C::D>` gives `B<C::D>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace Engine
