// Fuzzer: the terminal key decoder. Arbitrary bytes, fed whole, byte by byte
// and in chunks with pauses between some of them (the caller then ends an
// open sequence), must give only well-formed events: a key-down with or
// without a character, or a mouse event inside the screen. No character may
// ever come from a byte inside an escape sequence.
//
// What counts as a sequence, as terminals send them:
//   ESC [ then bytes 0x20-0x3F, ended by one byte 0x40-0x7E   (CSI)
//   ESC [ [ and one byte 0x20-0x7E                  (Linux console F-keys)
//   ESC [ M and three bytes of any value            (legacy mouse report)
//   ESC O then bytes 0x20-0x3F, ended by one byte 0x40-0x7E   (SS3)
//   ESC and any other byte but ESC                  (Alt with a key)
// A byte that cannot go on with an open sequence cuts it off and is then read
// on its own; so does the next ESC after a lone ESC, and a pause cuts off
// whatever is open. Every sequence, whole or cut, gives exactly one event: a
// key without a character, or (only from a whole CSI ending in M or m, or a
// legacy report) a mouse event. Every byte read on its own gives exactly its
// key: CR and LF give 13, BS and DEL give 8, any other byte itself. A stray
// character is a key with a character where this reading has a sequence;
// comparing the whole event list with it finds strays, lost keys and extra
// events alike.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Decoder.h"
#include "Harness.h"

namespace {

constexpr uint8_t Esc = 27;

struct Expected {
    enum Kind { Character, Quiet, QuietOrMouse } kind;
    uint8_t ch = 0;
};

bool continues(uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool ends(uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool printable(uint8_t b) { return b >= 0x20 && b <= 0x7E; }

uint8_t own_key(uint8_t b)
{
    if (b == '\r' || b == '\n')
        return 13;
    if (b == 127 || b == 8)
        return 8;
    return b;
}

// The events the bytes should give, into out; pause[i] marks a pause after
// byte i.
void reading(std::string_view bytes, const std::vector<char>& pause, std::vector<Expected>& out)
{
    // A byte adds at most two events (a sequence it cuts off and its own
    // key), and the end one more: the list is sized once and cut to length.
    out.resize(2 * bytes.size() + 1);
    size_t count = 0;
    auto add = [&](Expected event) { out.at(count++) = event; };
    enum { Ground, Escape, Csi, Ss3, Linux, Legacy } state = Ground;
    int legacy_left = 0;
    bool csi_empty = true;
    auto sequence = [&](Expected::Kind kind) {
        add({kind, 0});
        state = Ground;
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        bool own = false;
        switch (state) {
        case Ground: own = true; break;
        case Escape:
            if (b == '[') {
                state = Csi;
                csi_empty = true;
            } else if (b == 'O') {
                state = Ss3;
            } else if (b == Esc) {
                add({Expected::Quiet, 0}); // the lone ESC; this one opens anew
            } else {
                sequence(Expected::Quiet);
            }
            break;
        case Linux:
            if (printable(b))
                sequence(Expected::Quiet);
            else {
                sequence(Expected::Quiet);
                own = true;
            }
            break;
        case Legacy:
            if (--legacy_left == 0)
                sequence(Expected::QuietOrMouse);
            break;
        case Csi:
        case Ss3:
            if (state == Csi && csi_empty && b == '[') {
                state = Linux;
            } else if (state == Csi && csi_empty && b == 'M') {
                state = Legacy;
                legacy_left = 3;
            } else if (continues(b)) {
                csi_empty = false;
            } else if (ends(b)) {
                sequence(state == Csi && (b == 'M' || b == 'm') ? Expected::QuietOrMouse : Expected::Quiet);
            } else {
                sequence(Expected::Quiet);
                own = true;
            }
            break;
        }
        if (own) {
            if (b == Esc)
                state = Escape;
            else
                add({Expected::Character, own_key(b)});
        }
        if (pause[i] && state != Ground)
            sequence(Expected::Quiet);
    }
    if (state != Ground)
        sequence(Expected::Quiet);
    out.resize(count);
}

std::string describe(const con::Event& e)
{
    if (e.type == con::Event::Type::Mouse)
        return "mouse at " + std::to_string(e.x) + "," + std::to_string(e.y) + " buttons " +
               std::to_string(e.buttons);
    if (e.type == con::Event::Type::End)
        return "end of input";
    return std::string(e.down ? "key-down " : "key-up ") + std::to_string(e.ch);
}

void well_formed(const con::Event& e)
{
    constexpr uint32_t known = con::Left_Button | con::Right_Button | con::Middle_Button | con::Other_Mouse;
    const bool good = e.type == con::Event::Type::Key
                          ? e.down
                          : e.type == con::Event::Type::Mouse && e.x >= 0 && e.x < con::Width && e.y >= 0 &&
                                e.y < con::Height && (e.buttons & ~known) == 0;
    if (!good)
        finding("ill-formed event: " + describe(e));
}

void compare(const std::vector<con::Event>& got, const std::vector<Expected>& want, const char* how)
{
    for (size_t n = 0; n < got.size() && n < want.size(); ++n) {
        const con::Event& e = got[n];
        well_formed(e);
        const bool key = e.type == con::Event::Type::Key;
        bool fits = false;
        switch (want[n].kind) {
        case Expected::Character: fits = key && e.ch == want[n].ch; break;
        case Expected::Quiet: fits = key && e.ch == 0; break;
        case Expected::QuietOrMouse: fits = !key || e.ch == 0; break;
        }
        if (!fits)
            finding(std::string(how) + ": event " + std::to_string(n) + " is " + describe(e) + ", expected " +
                    (want[n].kind == Expected::Character ? "the key " + std::to_string(want[n].ch)
                                                         : std::string("a key without a character")));
    }
    if (got.size() != want.size())
        finding(std::string(how) + ": " + std::to_string(got.size()) + " events, expected " +
                std::to_string(want.size()));
}

bool same(const con::Event& a, const con::Event& b)
{
    return a.type == b.type && a.down == b.down && a.ch == b.ch && a.x == b.x && a.y == b.y &&
           a.buttons == b.buttons;
}

// A small generator seeded from the input, so the chunks follow the input.
struct Chunks {
    uint64_t state;
    explicit Chunks(std::string_view bytes) : state(1469598103934665603ull)
    {
        for (char c : bytes)
            state = (state ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    uint32_t next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Kept from input to input so that their storage is reused.
    static std::vector<char> no_pause, pause;
    static std::vector<con::Event> whole, single, chunked;
    static std::vector<Expected> want;
    no_pause.assign(size, false);
    whole.clear();
    single.clear();
    chunked.clear();

    // Whole, then byte by byte: the same events.
    con::Decoder a, b;
    a.feed(bytes, whole);
    a.flush(whole);
    for (char c : bytes)
        b.feed(static_cast<uint8_t>(c), single);
    b.flush(single);
    if (a.pending() || b.pending())
        finding("a sequence still open after the end of input");
    reading(bytes, no_pause, want);
    compare(whole, want, "whole");
    if (whole.size() != single.size())
        finding("byte by byte gave another number of events");
    for (size_t n = 0; n < whole.size(); ++n)
        if (!same(whole[n], single[n]))
            finding("byte by byte, event " + std::to_string(n) + " is " + describe(single[n]) + " not " +
                    describe(whole[n]));

    // Chunks of 1 to 8 bytes, with a pause after about one chunk in four.
    Chunks chunks(bytes);
    pause.assign(size, false);
    con::Decoder c;
    for (size_t at = 0; at < size;) {
        const size_t length = std::min<size_t>(size - at, 1 + chunks.next() % 8);
        c.feed(bytes.substr(at, length), chunked);
        at += length;
        if (chunks.next() % 4 == 0) {
            c.flush(chunked);
            pause[at - 1] = true;
        }
    }
    c.flush(chunked);
    reading(bytes, pause, want);
    compare(chunked, want, "in chunks");
    return 0;
}
