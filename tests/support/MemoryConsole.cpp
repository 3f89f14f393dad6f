// The in-memory console: a scripted event queue in, recorded frames out.
#include "MemoryConsole.h"

namespace con {

MemoryConsole& MemoryConsole::push(const Event& event)
{
    queue_.push_back({event, false});
    return *this;
}

MemoryConsole& MemoryConsole::key(uint8_t ch, bool down)
{
    Event event;
    event.type = Event::Type::Key;
    event.down = down;
    event.ch = ch;
    return push(event);
}

MemoryConsole& MemoryConsole::type(std::string_view text)
{
    for (char ch : text)
        key(static_cast<uint8_t>(ch));
    return *this;
}

MemoryConsole& MemoryConsole::enter() { return key(13); }

MemoryConsole& MemoryConsole::backspace() { return key(8); }

MemoryConsole& MemoryConsole::click(int x, int y, uint32_t buttons)
{
    Event event;
    event.type = Event::Type::Mouse;
    event.x = x;
    event.y = y;
    event.buttons = buttons;
    return push(event);
}

MemoryConsole& MemoryConsole::end()
{
    Event event;
    event.type = Event::Type::End;
    return push(event);
}

MemoryConsole& MemoryConsole::type_ahead(std::string_view text)
{
    for (char ch : text) {
        Event event;
        event.ch = static_cast<uint8_t>(ch);
        queue_.push_back({event, true});
    }
    return *this;
}

void MemoryConsole::setup(const std::string& name, const std::string& /*game*/)
{
    title = name;
    ++setups;
}

void MemoryConsole::present(Frame frame)
{
    (frame == Frame::Echo ? echoes : frames).push_back(screen);
}

Event MemoryConsole::read_event()
{
    if (queue_.empty()) {
        Event end;
        end.type = Event::Type::End;
        return end;
    }
    Event event = queue_.front().event;
    queue_.pop_front();
    return event;
}

void MemoryConsole::discard_input()
{
    ++discards;
    while (!queue_.empty() && queue_.front().ahead)
        queue_.pop_front();
}

std::string screen_text(const Buffer& buffer)
{
    std::string text;
    for (int y = 0; y < Height; ++y)
        text += buffer.row_text(y) + '\n';
    return text;
}

} // namespace con
