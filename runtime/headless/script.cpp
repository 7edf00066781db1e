/*
 * Reads a script line by line, turns each line into a Command and carries it out against the
 * world. run fetches a line with readLine, parseCommand checks its form, and execute resolves the
 * target, moves the pointer px_, py_ and runs frames through step. Parsing and execution report
 * trouble by throwing ScriptError, which run turns into a result with the line number. The pointer
 * outlives a command, so later frames see it where the last one left it. Once the world is
 * quitting, no further frame or line is started.
 */
#include "runtime/headless/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "runtime/headless/headless.h"
#include "runtime/world.h"

namespace mc::rt {

namespace {

// Carriage returns go too, because readLine cuts only at the newline and a CRLF script would
// otherwise keep one at the end of its last word.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The words are views into s, so the text behind it must outlive them. Runs of blanks count as one
// separator, and trailing blanks give no empty word.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// One leading plus is dropped before readNumber sees the word, so +5 is read as 5.
bool toDouble(std::string_view w, double& d) {
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    return readNumber(w, d);
}

bool toCount(std::string_view w, int64_t& n) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), n);
    // The whole word has to be used up, so 12x is refused. A value too large for int64_t comes
    // back as an error code, and -1 parses but fails the last test.
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && n >= 0;
}

// Tells a point with a missing coordinate from a kind. Without it, "tap 100" would look for a kind
// named 100, since validName accepts digits.
bool looksNumeric(std::string_view w) {
    return !w.empty() && (std::isdigit(static_cast<unsigned char>(w.front())) || w.front() == '-' || w.front() == '+' ||
                          w.front() == '.');
}

bool validName(std::string_view w) {
    if (w.empty()) return false;
    for (char c : w)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Expects the command itself in w[0]. Three words make a point and two a kind, so "tap 10 20"
// gives x 10 and y 20, while "tap Door#2" gives kind Door with nth 2. Without a # nth stays 1.
Target parseTarget(const std::vector<std::string_view>& w, std::string_view cmd) {
    Target t;
    if (w.size() == 3) {
        t.isPoint = true;
        if (!toDouble(w[1], t.x) || !toDouble(w[2], t.y))
            throw ScriptError{"bad number in '" + std::string(cmd) + "' target"};
        return t;
    }
    if (w.size() != 2) throw ScriptError{std::string(cmd) + " takes X Y or a kind"};
    std::string_view k = w[1];
    if (looksNumeric(k)) throw ScriptError{std::string(cmd) + " takes X Y or a kind"};
    if (auto hash = k.find('#'); hash != std::string_view::npos) {
        int64_t n = 0;
        // An empty number, as in "Door#", fails in toCount. The upper limit also keeps the cast to
        // int below within range.
        if (!toCount(k.substr(hash + 1), n) || n < 1 || n > 1000000)
            throw ScriptError{"bad number after '#' in " + std::string(k)};
        t.nth = static_cast<int>(n);
        k = k.substr(0, hash);
    }
    if (!validName(k)) throw ScriptError{"bad kind name '" + std::string(k) + "'"};
    t.kind = std::string(k);
    return t;
}

enum class LineRead { Line, End, TooLong, Failed };

// One line without its newline, read no further than kMaxScriptLine bytes.
LineRead readLine(std::istream& in, std::string& line, std::string& why) {
    line.clear();
    // Reads from the stream buffer itself, because the istream's own read functions would catch an
    // exception and leave only badbit, losing the reason that why is meant to carry.
    std::streambuf* buf = in.rdbuf();
    // After a last line without a newline eofbit is already set, so the next call ends here.
    if (!buf || !in.good()) return in.bad() ? LineRead::Failed : LineRead::End;
    try {
        // any records whether a byte was read before the end. A script ending in "dump" without a
        // newline still yields that line, while one ending in a newline gives no extra empty line.
        for (bool any = false;; any = true) {
            const int c = buf->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                in.setstate(std::ios::eofbit);
                return any ? LineRead::Line : LineRead::End;
            }
            if (c == '\n') return LineRead::Line;
            // Tested after the end and newline checks, so a line of exactly kMaxScriptLine bytes
            // is accepted and one byte more is refused.
            if (line.size() == kMaxScriptLine) return LineRead::TooLong;
            line += static_cast<char>(c);
        }
    } catch (const std::system_error& e) {
        // A file stream's read error (a directory, an I/O error) arrives so.
        why = e.code().message();
    } catch (const std::exception& e) {
        why = e.what();
    }
    // Reached only after an exception; badbit makes a later call report Failed instead of End.
    in.setstate(std::ios::badbit);
    return LineRead::Failed;
}

}  // namespace

std::optional<Command> parseCommand(std::string_view line) {
    // Repeats the limit for callers that do not come through readLine.
    if (line.size() > kMaxScriptLine) throw ScriptError{"line too long"};
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    // The line is trimmed and not empty here, so there is at least one word and w[0] exists.
    auto w = words(line);
    const std::string_view op = w[0];
    Command c{};
    if (op == "frames") {
        if (w.size() != 2) throw ScriptError{"frames takes one count"};
        if (!toCount(w[1], c.count)) throw ScriptError{"bad number '" + std::string(w[1]) + "'"};
        c.op = Command::Op::Frames;
    } else if (op == "press" || op == "release" || op == "move" || op == "tap") {
        c.op = op == "press"     ? Command::Op::Press
               : op == "release" ? Command::Op::Release
               : op == "move"    ? Command::Op::Move
                                 : Command::Op::Tap;
        c.target = parseTarget(w, op);
    } else if (op == "goto") {
        if (w.size() != 2 || !validName(w[1])) throw ScriptError{"goto takes one screen name"};
        c.op = Command::Op::Goto;
        c.text = std::string(w[1]);
    } else if (op == "ad") {
        // Takes the text after the two letters of the command as it stands, since splitting it
        // into words would lose the blanks inside the JSON. Whether it parses is found out only in
        // execute.
        std::string_view rest = trim(line.substr(2));
        if (rest.empty()) throw ScriptError{"ad takes a JSON object"};
        c.op = Command::Op::Ad;
        c.text = std::string(rest);
    } else if (op == "dump") {
        if (w.size() > 2 || (w.size() == 2 && !validName(w[1]))) throw ScriptError{"dump takes at most one kind"};
        c.op = Command::Op::Dump;
        if (w.size() == 2) c.text = std::string(w[1]);
    } else if (op == "shot") {
        if (w.size() != 2) throw ScriptError{"shot takes one file name"};
        c.op = Command::Op::Shot;
        c.text = std::string(w[1]);
    } else {
        throw ScriptError{"unknown command '" + std::string(op) + "'"};
    }
    return c;
}

void resolveTarget(const World& world, const Target& t, double& x, double& y) {
    if (t.isPoint) {
        x = t.x;
        y = t.y;
        return;
    }
    // nth counts from 1 and the lookup from 0, so Door#2 asks for index 1. x and y are untouched
    // when this throws.
    const Item* it = world.firstExact(t.kind, t.nth - 1);
    if (!it) {
        throw ScriptError{t.nth == 1 ? "no live item of kind " + t.kind
                                     : "no live item " + t.kind + "#" + std::to_string(t.nth)};
    }
    const Box b = it->box();
    // The target is the middle of the box: left 10, right 30, top 40 and bottom 60 give 20, 50. An
    // item with an empty box is aimed at by its own position instead.
    x = (b.left + b.right) / 2;
    y = (b.top + b.bottom) / 2;
    if (b.empty()) {
        x = it->x;
        y = it->y;
    }
}

ScriptRunner::ScriptRunner(World& world, HeadlessPlatform* headless, std::ostream& trace)
    : world_(world), headless_(headless), trace_(trace) {}

void ScriptRunner::step(bool press, bool release, const ScriptHooks* hooks) {
    const FrameInput input{px_, py_, press, release};
    // A frame hook takes over completely: neither the virtual clock nor the world is advanced
    // here, so the hook has to run the frame itself.
    if (hooks && hooks->frame) {
        hooks->frame(input);
        return;
    }
    // The clock is set before the world runs, so that code inside the frame reads the new time and
    // not that of the frame before.
    if (headless_) headless_->setFrame(world_.frameNumber() + 1);
    world_.frame(input);
}

void ScriptRunner::dump(const std::string& kind) {
    // Opens a line with the same keys in the same order as TraceWriter::begin, but without needing
    // headless_, which may be null.
    auto begin = [&](std::string_view ev) {
        JsonObject o;
        o.num("f", static_cast<double>(world_.frameNumber()));
        o.num("sf", static_cast<double>(world_.screenFrame()));
        o.str("ev", ev);
        return o;
    };
    for (const auto& it : world_.items()) {
        // An empty kind lets all live items through; otherwise the name must match exactly.
        if (!it->alive() || (!kind.empty() && it->kindName() != kind)) continue;
        const Box b = it->box();
        std::string bbox = "[";
        for (double v : {b.left, b.top, b.right, b.bottom}) {
            if (bbox.size() > 1) bbox += ',';
            appendNumber(bbox, v);
        }
        bbox += ']';
        auto o = begin("item");
        o.str("kind", it->kindName())
            .num("id", static_cast<double>(it->id()))
            .num("x", it->x)
            .num("y", it->y)
            .num("xscale", it->xscale)
            .num("yscale", it->yscale)
            .num("depth", it->depth)
            .num("angle", it->angle)
            .raw("bbox", bbox);
        JsonObject fields;
        it->fields(fields);
        if (!fields.empty()) o.raw("fields", std::move(fields).done());
        trace_ << std::move(o).done() << '\n';
    }
    // The globals line closes the dump even when a kind was given or no item matched. A value that
    // is neither a number nor a string is written as null.
    auto g = begin("globals");
    for (const auto& [name, value] : world_.globals()) {
        if (const double* d = std::get_if<double>(value))
            g.num(name, *d);
        else if (const std::string* s = std::get_if<std::string>(value))
            g.str(name, *s);
        else
            g.null(name);
    }
    trace_ << std::move(g).done() << '\n';
}

bool ScriptRunner::execute(const Command& c, const ScriptHooks* hooks) {
    auto frames = [&](int64_t n, bool press, bool release) {
        // The press or release belongs to the first frame alone. The quit test runs before each
        // frame, so a long count stops early, and a count of 0 runs nothing.
        for (int64_t i = 0; i < n && !world_.quitting(); ++i) step(press && i == 0, release && i == 0, hooks);
    };
    switch (c.op) {
        case Command::Op::Frames: frames(c.count, false, false); break;
        case Command::Op::Press:
            resolveTarget(world_, c.target, px_, py_);
            frames(1, true, false);
            break;
        case Command::Op::Release:
            resolveTarget(world_, c.target, px_, py_);
            frames(1, false, true);
            break;
        case Command::Op::Move:
            resolveTarget(world_, c.target, px_, py_);
            frames(1, false, false);
            break;
        case Command::Op::Tap:
            // The target is looked up once, before the press. The release in the second frame uses
            // the same point even if the item has moved or gone by then.
            resolveTarget(world_, c.target, px_, py_);
            frames(1, true, false);
            if (!world_.quitting()) frames(1, false, true);
            break;
        case Command::Op::Goto:
            // Applied after this frame's own requests, so the script wins; an
            // unknown name logs one line and the screen stays.
            world_.requestScreenAtFrameEnd(c.text);
            frames(1, false, false);
            break;
        case Command::Op::Ad: {
            std::string err;
            auto map = parseJsonObject(c.text, &err);
            if (!map) throw ScriptError{"bad ad event: " + err};
            // Has to come before postAsync, which takes the map away by move. It also means the
            // loaded flag is already set when the frame below runs.
            if (headless_) headless_->noteAdEvent(*map);
            world_.postAsync(std::move(*map));
            frames(1, false, false);
            break;
        }
        case Command::Op::Dump: dump(c.text); break;
        case Command::Op::Shot: {
            // Having no way to take a shot is logged and the script goes on, whereas a shot that
            // was tried and failed ends the run.
            if (!hooks || !hooks->shot) {
                world_.log("shot " + c.text + ": no window in a headless run");
                break;
            }
            std::string err;
            if (!hooks->shot(c.text, err)) throw ScriptError{"shot failed: " + err};
            break;
        }
    }
    return !world_.quitting();
}

RunResult ScriptRunner::run(std::istream& in, const ScriptHooks* hooks) {
    std::string line, why;
    int number = 0;
    auto error = [&](const std::string& reason) {
        return RunResult{2, "script:" + std::to_string(number) + ": " + reason};
    };
    while (!world_.quitting()) {
        // Counted before the read, so errors name lines from 1, and blank lines and comments count
        // as well.
        ++number;
        const LineRead got = readLine(in, line, why);
        if (got == LineRead::End) break;
        if (got == LineRead::TooLong) return error("line too long");
        if (got == LineRead::Failed) return error("cannot read the script" + (why.empty() ? "" : ": " + why));
        try {
            auto cmd = parseCommand(line);
            // A false from execute means that the app has quit, which is a normal end with status
            // 0.
            if (cmd && !execute(*cmd, hooks)) break;
        } catch (const ScriptError& e) {
            return error(e.reason);
        }
        // Asked after each line that did not end the run, so a long script stops soon after its
        // output fails. The reason is passed on without the script prefix, as the script is not at
        // fault.
        if (hooks && hooks->output && !hooks->output(why)) return {1, why};
    }
    return {};
}

}  // namespace mc::rt
