// The Windows console back end: the visible buffer is copied cell by cell onto
// the console the program runs in, and input records are read from it. The
// off-screen `back` is our own cell buffer (flip copies it into `screen`), so
// only the visible console is a real console buffer. Windows builds only.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "Console.h"

namespace con {

class WindowsConsole : public Console {
public:
    WindowsConsole(HANDLE in, HANDLE out);
    ~WindowsConsole() override;

    void setup(const std::string& title, const std::string& game) override;
    void present(Frame frame) override;
    Event read_event() override;
    void discard_input() override;
    void pause() override;
    void restore() override;

private:
    void take_input_mode();
    void write_cells(int left, int top, int right, int bottom);
    void repaint_near_cursor();

    HANDLE in_, out_;
    Buffer shown_; // what the console shows, once `shown_valid_`
    bool shown_valid_ = false;
    std::vector<Event> ready_; // events of the last record not yet handed out
    size_t next_ = 0;
};

} // namespace con
