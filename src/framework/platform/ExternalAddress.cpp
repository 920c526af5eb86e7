#include "framework/platform/ExternalAddress.h"

bool ExternalAddress::HasWebOrStoreScheme(std::string_view) {
    return false;
}

bool ExternalAddress::Open(const std::string&) {
    return false;
}
