#pragma once

#include <array>
#include <deque>
#include <tuple>

#include "engine/base/log.h"
#include "engine/console/console_command.h"

namespace Engine {

class Runtime;

/// The commands, history and log of the debug console: `runtime.Get<DebugConsole>()`, or injected. A ConsoleView in a
/// scene shows it. A line is a command's name and its arguments, separated by spaces; quotes keep a text together.
class DebugConsole : public Referable {
public:
    struct Line {
        Severity severity = Severity::Info;
        std::string text;
    };

    explicit DebugConsole(Runtime& runtime);

    /// `console.Add("LoadStage", this, &LevelCommands::LoadStage, {"zoneNumber", "levelNumber"})`. The command lasts
    /// as long as its receiver, and replaces an earlier one of that name.
    template <class Receiver, class Owner, class... Args>
    ConsoleCommand& Add(std::string name, Receiver* receiver, void (Owner::*method)(Args...),
                        std::array<std::string_view, sizeof...(Args)> parameters = {}) {
        return AddTyped<std::remove_cvref_t<Args>...>(std::move(name), LifetimeOf(*receiver), parameters,
                                                      std::bind_front(method, receiver));
    }
    template <class Receiver, class Owner, class... Args>
    ConsoleCommand& Add(std::string name, Receiver* receiver, void (Owner::*method)(Args...) const,
                        std::array<std::string_view, sizeof...(Args)> parameters = {}) {
        return AddTyped<std::remove_cvref_t<Args>...>(std::move(name), LifetimeOf(*receiver), parameters,
                                                      std::bind_front(method, receiver));
    }

    /// False when the line does not parse, which prints the usage, when the command refuses its arguments, which prints
    /// why, or when it fails, which is reported.
    /// The names of commands and of enumerations' values may be typed in any case.
    bool Run(std::string_view line);
    /// What the line's last word can become, in order: a command's name or an argument.
    std::vector<std::string> Completions(std::string_view line) const;
    /// The line with its last word made as long as all its completions agree.
    std::string Complete(std::string_view line) const;
    /// The command that the line begins with, or null.
    const ConsoleCommand* CommandOf(std::string_view line) const;

    /// The lines that were run, oldest first.
    const std::vector<std::string>& History() const { return _history; }
    /// The latest of the runtime's log, among the lines that were run and the console's answers.
    const std::deque<Line>& Lines() const { return _lines; }

private:
    template <class... Values, class Function>
    ConsoleCommand& AddTyped(std::string name, Lifetime receiver, std::span<const std::string_view> names,
                             Function function) {
        [[maybe_unused]] auto parameter = names.begin();
        return Add({.name = std::move(name),
                    .receiver = receiver,
                    .parameters = {{std::string(*parameter++), &ValueTypeOf<Values>()}...},
                    .bind = [function](std::span<const Node> arguments) -> std::function<void()> {
                        [[maybe_unused]] ReadContext context;
                        [[maybe_unused]] auto argument = arguments.begin();
                        return [function, values = std::tuple<Values...>{ReadAs<Values>(*argument++, context)...}] {
                            std::apply(function, values);
                        };
                    }});
    }

    ConsoleCommand& Add(ConsoleCommand command);
    void Print(Severity severity, std::string_view text);

    Logbook& _log;
    std::map<std::string, ConsoleCommand> _commands;  ///< by name in lower case
    std::vector<std::string> _history;
    std::deque<Line> _lines;
};

}  // namespace Engine
