#pragma once

#include "common/lifecycle/manager.h"

namespace Pevrane::Common {

/// Starts routines side by side and reports when all have called back, which each must do exactly once.
/// Without any, it never reports. The functions are kept for as long as their routines run, so they may capture.
class AsyncHelper final : public Manager<AsyncHelper> {
public:
    using AsyncFunction = std::function<Routine(Callback<bool> completed)>;
    template <class TArg, class TResult>
    using AsyncFunctionOf = std::function<Routine(Callback<TResult> completed, TArg arg)>;

    /// Reports false at the first failure, or true when all have succeeded.
    static void Series(const std::vector<AsyncFunction>& functions, const Callback<bool>& finishedCallback) {
        const auto waitingFor = std::make_shared<int>(std::ssize(functions));
        const Callback<bool> completed = [=](bool succeeded) {
            if (*waitingFor == 0) return;
            *waitingFor = succeeded ? *waitingFor - 1 : 0;
            if (*waitingFor == 0) finishedCallback(succeeded);
        };
        for (const AsyncFunction& function : functions) RequireInstance().Start(Run(function, completed));
    }

    /// Gives each the default argument, and reports the results in order of completion.
    template <class TArg, class TResult>
    static void Series(const std::vector<AsyncFunctionOf<TArg, TResult>>& functions,
                       const Callback<std::vector<TResult>>& finishedCallback) {
        const Callback<TResult> completed = Collector(functions.size(), finishedCallback);
        for (const auto& function : functions) RequireInstance().Start(Run(function, completed, TArg{}));
    }

    template <class TArg, class TResult>
    static void ForEach(const std::vector<TArg>& args, const AsyncFunctionOf<TArg, TResult>& function,
                        const Callback<std::vector<TResult>>& finishedCallback) {
        const Callback<TResult> completed = Collector(args.size(), finishedCallback);
        for (const TArg& arg : args) RequireInstance().Start(Run(function, completed, arg));
    }

private:
    template <class Function, class... Args>
    static Routine Run(Function function, Args... args) {
        const Routine routine = function(args...);
        co_await routine;
    }

    template <class TResult>
    static Callback<TResult> Collector(std::size_t count, const Callback<std::vector<TResult>>& finishedCallback) {
        return [=, results = std::make_shared<std::vector<TResult>>()](TResult result) {
            results->push_back(std::move(result));
            if (results->size() == count) finishedCallback(*results);
        };
    }
};

}  // namespace Pevrane::Common
