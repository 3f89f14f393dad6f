// The browser back end. The page (web/page/) owns the drawing, the live
// region the game's narration is read out in, the event queue and the storage;
// this file only moves cells and narration out and events in through the few
// functions the page puts on Module.page.
#include "WebConsole.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, page_setup, (const char* title, const uint8_t* palette, int colours), {
    Module.page.setup(UTF8ToString(title), HEAPU8.slice(palette, palette + 3 * colours));
});

// `whole`: a whole screen, not an echo; `waits`: one that waits for any key.
EM_JS(void, page_present, (const uint16_t* cells, int count, int x, int y, int whole, int waits), {
    Module.page.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + count), x, y, whole !== 0, waits !== 0);
});

// Fills the four ints at `out` (type, character or column, row, buttons) with
// the oldest queued event and answers 1, or answers 0 when none is waiting.
EM_JS(int, page_take_event, (int* out), {
    const event = Module.page.take();
    if (!event)
        return 0;
    HEAP32.set([event.type, event.value, event.row, event.buttons], out >> 2);
    return 1;
});

// Sleeps until the page queues an event.
EM_ASYNC_JS(void, page_wait_event, (), {
    await Module.page.wait();
});

EM_JS(void, page_discard, (), {
    Module.page.discard();
});

EM_JS(void, page_narrate, (const char* text), {
    Module.page.narrate(UTF8ToString(text));
});

EM_JS(void, page_ended, (), {
    Module.page.ended();
});
// clang-format on

namespace con {

namespace {

// The types of the events the page queues, as web/page/common.js numbers them.
enum class Page_Event { Key = 0, Click = 1 };

} // namespace

WebConsole::WebConsole() : cells_{} {}

void WebConsole::setup(const std::string& title, const std::string& /*game*/)
{
    uint8_t colours[3 * 16];
    for (int i = 0; i < 16; ++i) {
        colours[3 * i] = palette[i].r;
        colours[3 * i + 1] = palette[i].g;
        colours[3 * i + 2] = palette[i].b;
    }
    page_setup(title.c_str(), colours, 16);
}

void WebConsole::present(Frame frame)
{
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Cell& cell = screen.at(x, y);
            cells_[y * Width + x] = static_cast<uint16_t>(static_cast<uint8_t>(cell.ch) | cell.attr << 8);
        }
    page_present(cells_, Width * Height, screen.cursor_x(), screen.cursor_y(), frame != Frame::Echo,
                 frame == Frame::Notice);
}

Event WebConsole::read_event()
{
    int taken[4];
    while (!page_take_event(taken))
        page_wait_event();
    Event event;
    if (static_cast<Page_Event>(taken[0]) == Page_Event::Key) {
        event.type = Event::Type::Key;
        event.ch = static_cast<uint8_t>(taken[1]);
    } else {
        event.type = Event::Type::Mouse;
        event.x = taken[1];
        event.y = taken[2];
        event.buttons = static_cast<uint32_t>(taken[3]);
    }
    return event;
}

void WebConsole::discard_input()
{
    page_discard();
}

void WebConsole::narrate(const std::string& text)
{
    page_narrate(text.c_str());
}

void WebConsole::restore()
{
    if (ended_)
        return;
    ended_ = true;
    page_ended();
}

} // namespace con
