// The input decoder. Every escape sequence is swallowed whole and reported as
// one key without a character, so arrows, function keys, keypad keys and focus
// reports never leak letters into a typed line; xterm mouse reports become
// mouse events.
#include "Decoder.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace con {

namespace {

constexpr uint8_t Esc = 27;

// The key each byte but ESC gives on its own: CR and LF give Enter (13), BS
// and DEL Backspace (8), every other byte itself.
constexpr std::array<uint8_t, 256> own_key = [] {
    std::array<uint8_t, 256> keys{};
    for (size_t b = 0; b < keys.size(); ++b)
        keys[b] = static_cast<uint8_t>(b);
    keys['\n'] = keys['\r'] = 13;
    keys[127] = keys[8] = 8;
    return keys;
}();

// Adds a key-down event with this character (0 for none), made in place.
void key(uint8_t ch, std::vector<Event>& out)
{
    out.emplace_back().ch = ch;
}

// Parameter bytes (0x30-0x3F) and intermediate bytes (0x20-0x2F).
bool in_sequence(uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool is_final(uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

uint32_t button_bit(int code)
{
    switch (code & 3) {
    case 0: return Left_Button;
    case 1: return Middle_Button;
    case 2: return Right_Button;
    default: return 0;
    }
}

// "<b;x;y" with three decimal numbers.
bool parse_sgr_mouse(std::string_view params, int (&value)[3])
{
    if (params.empty() || params[0] != '<')
        return false;
    const char* p = params.data() + 1;
    const char* end = params.data() + params.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, error] = std::from_chars(p, end, value[i]);
        if (error != std::errc() || next == p)
            return false;
        p = next;
        if (i < 2) {
            if (p == end || *p != ';')
                return false;
            ++p;
        }
    }
    return p == end;
}

} // namespace

void Decoder::feed(std::string_view bytes, std::vector<Event>& out)
{
    // The two long runs, typed keys and a sequence's parameters, are read in
    // loops of their own that test only what can end the run; every other
    // byte goes one at a time.
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        if (state_ == State::Ground) {
            for (; at != end && static_cast<uint8_t>(*at) != Esc; ++at)
                key(own_key[static_cast<uint8_t>(*at)], out);
        } else if (state_ == State::Csi || state_ == State::Ss3) {
            for (; at != end && in_sequence(static_cast<uint8_t>(*at)); ++at)
                keep(*at);
        }
        if (at != end)
            feed(static_cast<uint8_t>(*at++), out);
    }
}

void Decoder::feed(uint8_t byte, std::vector<Event>& out)
{
    if (state_ == State::Ground)
        ground(byte, out);
    else
        sequence_byte(byte, out);
}

void Decoder::ground(uint8_t byte, std::vector<Event>& out)
{
    if (byte == Esc) {
        state_ = State::Escape;
        params_size_ = 0;
        return;
    }
    key(own_key[byte], out);
}

void Decoder::sequence_byte(uint8_t byte, std::vector<Event>& out)
{
    switch (state_) {
    case State::Escape:
        if (byte == '[') {
            state_ = State::Csi;
        } else if (byte == 'O') {
            state_ = State::Ss3;
        } else if (byte == Esc) {
            // The first ESC stood alone; the second may begin a sequence.
            key(0, out);
        } else {
            // Alt with a key: the terminal sends ESC and the key's byte.
            key(0, out);
            state_ = State::Ground;
        }
        return;

    case State::Linux:
        state_ = State::Ground;
        key(0, out);
        if (byte < 0x20 || byte > 0x7E)
            ground(byte, out);
        return;

    case State::X10:
        raw_[raw_count_++] = byte;
        if (raw_count_ == 3) {
            state_ = State::Ground;
            int code = raw_[0] - 32;
            // A legacy report carries no released button: code 3 means "up".
            mouse(code, raw_[1] - 32, raw_[2] - 32, (code & 3) == 3 && !(code & 64), out);
        }
        return;

    case State::Csi:
    case State::Ss3:
        // The usual byte first: none of these is '['.
        if (in_sequence(byte)) {
            keep(static_cast<char>(byte));
            return;
        }
        if (state_ == State::Csi && byte == '[' && params_size_ == 0) {
            state_ = State::Linux;
            return;
        }
        if (is_final(byte)) {
            if (state_ == State::Ss3) {
                state_ = State::Ground;
                key(0, out);
            } else {
                finish_csi(byte, out);
            }
            return;
        }
        // A byte that cannot be part of a sequence ends it unfinished and then
        // counts on its own (a key pressed after a cut-off sequence).
        state_ = State::Ground;
        key(0, out);
        ground(byte, out);
        return;

    case State::Ground:
        return;
    }
}

void Decoder::finish_csi(uint8_t final, std::vector<Event>& out)
{
    state_ = State::Ground;
    int value[3];
    if ((final == 'M' || final == 'm') && parse_sgr_mouse(std::string_view(params_, params_size_), value)) {
        mouse(value[0], value[1], value[2], final == 'm', out);
        return;
    }
    if (final == 'M' && params_size_ == 0) {
        state_ = State::X10;
        raw_count_ = 0;
        return;
    }
    key(0, out);
}

// Code bits: 0-1 the button (3: none), 2-4 Shift, Alt, Ctrl, 5 motion, 6 wheel,
// 7 the extra buttons. Only a report of the left button alone, without
// modifiers, reads as a left click; the state of the other buttons is kept
// from their press and release reports, so a press with two buttons down
// reports both.
void Decoder::mouse(int code, int column, int row, bool release, std::vector<Event>& out)
{
    Event& event = out.emplace_back();
    event.type = Event::Type::Mouse;
    int x = column - 1 - left_, y = row - 1 - top_;
    event.x = std::clamp(x, 0, Width - 1);
    event.y = std::clamp(y, 0, Height - 1);
    uint32_t bit = button_bit(code);
    bool motion = code & 32;
    bool outside = x != event.x || y != event.y;
    bool other = (code & (4 | 8 | 16 | 64 | 128)) || outside;
    if (code & (64 | 128)) {
        // Wheel turns and the extra buttons leave the held state alone.
    } else if (release) {
        held_ = bit ? held_ & ~bit : 0;
        other = true;
    } else if (motion && !bit) {
        held_ = 0;
    } else {
        held_ |= bit;
    }
    event.buttons = held_ | (other ? Other_Mouse : 0);
}

void Decoder::flush(std::vector<Event>& out)
{
    if (state_ == State::Ground)
        return;
    state_ = State::Ground;
    params_size_ = 0;
    key(0, out);
}

} // namespace con
