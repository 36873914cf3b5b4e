// The automation script: one command a line, parsed completely before the run starts
// (a bad line is exit code 2 before any frame runs).
#pragma once

#include <string>
#include <vector>

namespace arcade {

enum class CmdKind {
    Wait, Frames, Tap, Press, Move, Release, Drag, Swipe, Key, KeyDown, KeyUp, Click,
    Tilt, Focus, Service, Ad, PrefSet, Until, Expect, Monkey, Dump, Platform, Reveal
};

struct Condition {
    enum Kind { Scene, Pref, PrefExists, Active, Inactive, Text, Log, Event, Setting, Layout } kind = Scene;
    std::string subject;  // scene name, key, path, log text, event kind, setting name or layout scope
    std::string op;       // == != < <= > >= contains
    std::string value;
    bool valueQuoted = false;
    bool hasValue = false;
};

struct Command {
    int line = 0;
    std::string text;  // the line as written
    CmdKind kind = CmdKind::Wait;
    std::vector<double> nums;
    std::vector<std::string> words;  // keys, targets (also press TARGET), service arguments ...
    Condition cond;
    double timeout = 30.0;
};

// True for the commands that run frames.
bool Advances(CmdKind k);

// Parses a whole script; false with "line N: why" on the first bad line.
bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error);

// The frames a command runs at frame length `dt` (an estimate for monkey and until: their
// time limit), and the check that none runs more than kMaxFrames: false with
// "line N: why" (exit code 2 before any frame).
double FramesOf(const Command& c, double dt);
bool CheckFrameCounts(const std::vector<Command>& script, double dt, std::string& error);

// Splits a line into words: double-quoted strings with \" \\ \n escapes, # comments.
// `quoted` tells which words were quoted. False on an unterminated string.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted);

}  // namespace arcade
