#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class IAndroidActivity;

namespace Pellavance {

/// A boxed argument or result of a native method.
using NativeValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, IAndroidActivity*>;
using NativeArguments = std::vector<NativeValue>;

/// The SDK's bridge to its native Android library.
class IAndroidWrapper {
public:
    virtual ~IAndroidWrapper() = default;

    virtual NativeValue Call(const std::string& method, const NativeArguments& arguments) = 0;
    virtual void WithActivity(const std::function<void(IAndroidActivity&)>& callback) = 0;

    /// A method without a result of that type gives the type's zero.
    template <class Result>
    Result CallFor(const std::string& method, const NativeArguments& arguments = {}) {
        const NativeValue result = Call(method, arguments);
        return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result{};
    }
};

} // namespace Pellavance
