/*
 * Keeps the commands, the latest output and the history, and runs or completes a typed line.
 * Running and completing share SplitWords and CommandOf, so they agree on quotes, on case and on
 * which commands are available. The log's `written` event feeds Print, which puts log messages
 * among the echoed commands.
 */
#include "engine/console/debug_console.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr std::size_t keptLines = 300;

struct Word {
    std::string text;
    std::size_t start = 0;
};

/// The last word is the one being typed, and is empty after a space.
std::vector<Word> SplitWords(std::string_view line) {
    // Starts with one word, so callers may use front and back even for an empty line.
    std::vector<Word> words(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (line[at] != ' ' || quoted) {
            words.back().text += line[at];
        } else {
            // Further spaces only move the start of the word that is still empty: in "a  b" the
            // second word starts at 3. A quoted empty text has moved past its start and so counts
            // as a word.
            if (words.back().start < at) words.emplace_back();
            words.back().start = at + 1;
        }
    }
    return words;
}

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// The word as the parameter's named value that it is apart from case, or as it stands.
std::string Spelled(const ConsoleCommand& command, std::size_t parameter, const std::string& word) {
    // Offered choices are passed on as typed. For named values the case is mended, so "TRUE"
    // becomes "true" before it is parsed.
    if (command.parameters[parameter].choices) return word;
    const std::vector<std::string> names = command.ChoicesOf(parameter);
    const auto found = std::ranges::find(names, Lower(word), Lower);
    return found == names.end() ? word : *found;
}

/// Empty when the words are not the command's arguments.
std::function<void()> Bind(const ConsoleCommand& command, std::span<const Word> words) {
    if (words.size() != command.parameters.size()) return {};
    std::vector<Node> arguments;
    // The number of arguments so far is also the index of the parameter that this word is for.
    for (const Word& word : words) arguments.push_back(Node::Literal(Spelled(command, arguments.size(), word.text)));
    try {
        return command.bind(arguments);
    } catch (const ContentError&) {
        return {};
    }
}

}  // namespace

DebugConsole::DebugConsole(Runtime& runtime) : _log(runtime.Log()) {
    _log.written.Add(this, &DebugConsole::Print);
}

ConsoleCommand& DebugConsole::Add(ConsoleCommand command) {
    // The key is in lower case, so a command whose name differs only in case replaces the earlier
    // one.
    ConsoleCommand& slot = _commands[Lower(command.name)];
    return slot = std::move(command);
}

bool DebugConsole::Run(std::string_view line) {
    std::vector<Word> words = SplitWords(line);
    // A space at the end leaves an empty word that starts at the end of the line. It is no
    // argument and would spoil the count. A blank line has nothing left after this and succeeds
    // without an echo.
    if (words.back().start == line.size()) words.pop_back();
    if (words.empty()) return true;

    Print(Severity::Info, fmt::format("> {}", line));
    const ConsoleCommand* command = CommandOf(line);
    // Happens before the checks, so a mistyped line can be recalled and corrected. Repeating the
    // last line adds no entry.
    if (_history.empty() || _history.back() != line) _history.push_back(std::string(line));
    if (!command) {
        Print(Severity::Warning, fmt::format("There is no command '{}'.", words.front().text));
        return false;
    }
    const std::function<void()> call = Bind(*command, std::span(words).subspan(1));
    if (!call) {
        Print(Severity::Warning, "Usage: " + command->Usage());
        return false;
    }
    bool refused = false;
    const bool ran = _log.Guard(words.front().text, [&] {
        // A refusal is caught inside the guard, so the guard does not see it as a failure. The
        // flag carries it out, and Run still returns false.
        try {
            call();
        } catch (const CommandRefused& refusal) {
            refused = true;
            _log.Warn(refusal.what());
        }
    });
    return ran && !refused;
}

const ConsoleCommand* DebugConsole::CommandOf(std::string_view line) const {
    const auto found = _commands.find(Lower(SplitWords(line).front().text));
    // A command whose receiver has died stays in the map but is treated as unknown.
    return found != _commands.end() && found->second.receiver.IsAlive() ? &found->second : nullptr;
}

std::vector<std::string> DebugConsole::Completions(std::string_view line) const {
    const std::vector<Word> words = SplitWords(line);
    std::vector<std::string> choices;
    if (words.size() == 1) {
        for (const auto& [key, command] : _commands) {
            if (command.receiver.IsAlive()) choices.push_back(command.name);
        }
    } else if (const ConsoleCommand* command = CommandOf(line)) {
        // The first word is the command, so with two words the last one belongs to parameter 0.
        choices = command->ChoicesOf(words.size() - 2);
    }
    const std::string typed = Lower(words.back().text);
    std::erase_if(choices, [&](const std::string& choice) { return !Lower(choice).starts_with(typed); });
    return choices;
}

std::string DebugConsole::Complete(std::string_view line) const {
    const std::vector<std::string> choices = Completions(line);
    if (choices.empty()) return std::string(line);
    // Cut back from the end until every choice begins with it, apart from case: "LoadStage" and
    // "LoadLevel" leave "Load". An empty text begins them all, so the loop ends.
    std::string agreed = choices.front();
    for (const std::string& choice : choices) {
        while (!Lower(choice).starts_with(Lower(agreed))) agreed.pop_back();
    }
    const std::string_view quote = agreed.find(' ') == agreed.npos ? "" : "\"";
    // Replaces the whole last word, including a quote that was already typed. A completion with a
    // space is quoted, as it would otherwise split into two words.
    const std::string begun = fmt::format("{}{}{}", line.substr(0, SplitWords(line).back().start), quote, agreed);
    // A single choice is final, so its quote is closed and a space starts the next word. With
    // several, the quote stays open for more typing.
    return choices.size() == 1 ? fmt::format("{}{} ", begun, quote) : begun;
}

void DebugConsole::Print(Severity severity, std::string_view text) {
    // The oldest line makes room, so the log does not grow without end.
    if (_lines.size() == keptLines) _lines.pop_front();
    _lines.push_back({severity, std::string(text)});
}

}  // namespace Engine
