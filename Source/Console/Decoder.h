// Turning the bytes a terminal (or a pipe) sends into console events. Pure and
// incremental: bytes may arrive in any chunks, a sequence split between two
// calls is finished by the later one, and the caller ends an unfinished one at
// the end of input or after a pause (a lone ESC is then a key of its own).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"

namespace con {

class Decoder {
public:
    // Appends the events that these bytes complete.
    void feed(std::string_view bytes, std::vector<Event>& out);
    void feed(uint8_t byte, std::vector<Event>& out);

    // Ends a sequence still open: it becomes one key without a character.
    void flush(std::vector<Event>& out);

    // Where the game's first cell is in the window (from 0): mouse reports
    // are turned into the game's cells, and a report outside the game is
    // never a left click.
    void set_origin(int left, int top) { left_ = left, top_ = top; }

    // Whether bytes of an unfinished sequence are waiting for more.
    bool pending() const { return state_ != State::Ground; }

private:
    enum class State {
        Ground,
        Escape,  // after ESC
        Csi,     // after ESC [ : parameters, intermediates, then a final byte
        Ss3,     // after ESC O : optional parameters and a final byte
        Linux,   // after ESC [ [ : the Linux console's function keys, one more byte
        X10,     // after ESC [ M : three raw bytes of a legacy mouse report
    };

    void ground(uint8_t byte, std::vector<Event>& out);
    void sequence_byte(uint8_t byte, std::vector<Event>& out);
    void finish_csi(uint8_t final, std::vector<Event>& out);
    void mouse(int code, int column, int row, bool release, std::vector<Event>& out);
    // Keeps a parameter or intermediate byte of the open sequence while there is room.
    void keep(char byte)
    {
        if (params_size_ < Params_Kept)
            params_[params_size_++] = byte;
    }

    State state_ = State::Ground;
    // The first parameter and intermediate bytes of the open sequence; longer
    // sequences are still consumed, not kept.
    static constexpr size_t Params_Kept = 32;
    char params_[Params_Kept] = {};
    size_t params_size_ = 0;
    uint8_t raw_[3] = {};
    int raw_count_ = 0;
    uint32_t held_ = 0;  // buttons down according to the reports so far
    int left_ = 0, top_ = 0;
};

} // namespace con
