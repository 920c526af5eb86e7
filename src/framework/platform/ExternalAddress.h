#pragma once

#include <string>
#include <string_view>

/// Addresses that come from outside the game, such as the operators' data, and are shown outside it.
namespace ExternalAddress {

/// A web address or one of a store's (https, http, market, itms-apps), in any case.
bool HasWebOrStoreScheme(std::string_view address);
/// Shows a web or store address on the device; refuses any other with a warning. Whether it was shown.
bool Open(const std::string& address);

} // namespace ExternalAddress
