// The program's one loop and its input: typed letters build the command line in
// typed_line, Enter hands it to the engine, and a menu click or a digit hands
// over a ready-made command at once; the screen the outcome asks for follows
// each command, and the loop ends with the game or with the input.
// On a console that narrates, the game is also told there as the screen-reader
// mode tells it: the opening, what each command changed, and everything again
// for Enter on an empty line.
#include <cctype>

#include "Engine.h"
#include "Frontend.h"
#include "Narration.h"

const std::string menu =
    " New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help ";

std::string keypad;
std::string typed_line;

void build_keypad()
{
    keypad = "8264973150";
}

bool menu_hit(int x)
{
    if (x < 0 || x >= static_cast<int>(menu.size()) || menu[x] == ' ' || menu[x] == '|')
        return false;
    typed_line.clear();
    while (x > 0 && menu[x - 1] != ' ')
        --x;
    for (; x < static_cast<int>(menu.size()) && menu[x] != ' '; ++x)
        typed_line += static_cast<char>(std::tolower(static_cast<unsigned char>(menu[x])));
    return true;
}

// Mouse events of every kind count (press, motion, double click) as long as the
// left button alone is held, so dragging along the bar runs each label passed.
Key read_key(bool clicks)
{
    for (;;) {
        console().pause();
        con::Event event = console().read_event();
        switch (event.type) {
        case con::Event::Type::End:
            return {Key::Ended, 0};
        case con::Event::Type::Key:
            if (event.down)
                return {Key::Typed, event.ch};
            break;
        case con::Event::Type::Mouse:
            if (clicks && event.buttons == con::Left_Button && event.y == 0 && menu_hit(event.x))
                return {Key::Click, 0};
            break;
        }
    }
}

namespace {

Narrator narrator; // what the narration has told of this game

void echo(const std::string& text)
{
    console().screen.write(text);
    console().present(con::Frame::Echo);
}

bool is_letter(uint8_t ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

} // namespace

bool type_key(uint8_t ch, void (*echo)(const std::string&))
{
    std::string& line = typed_line;
    if (!line.empty()) {
        if (ch == 13)
            return true;
        if (ch == 8) {
            line.pop_back();
            if (echo)
                echo("\b \b");
            return false;
        }
    }
    bool candidate = is_letter(ch) || (ch == ' ' && !line.empty() && line.back() != ' ');
    if (candidate && line.size() < 75) {
        char typed = static_cast<char>(std::tolower(ch));
        line += typed;
        if (echo)
            echo(std::string(1, typed));
    } else if (ch >= '0' && ch <= '9') {
        line = act[Go].Word[keypad.find(static_cast<char>(ch))];
        return true;
    }
    return false;
}

bool loop_pass()
{
    Key key = read_key(true);
    if (key.kind == Key::Ended)
        return false;
    if (key.kind == Key::Click || type_key(key.ch, echo)) {
        const Outcome outcome = command(typed_line);
        typed_line.clear();
        if (outcome.next == Next::Help) {
            show_help();
            if (read_key(false).kind == Key::Ended)
                return false;
        }
        // An ending tells its own on its screen.
        const std::string told =
            console().narrates() && outcome.next != Next::Ending ? narrator.after_command(outcome) : std::string();
        redraw();
        narrate(told);
    } else if (key.ch == 13 && console().narrates()) {
        // Enter on an empty line: the screen stays as it is.
        narrate(narrator.everything());
    }
    return true;
}

// End of input on any screen ends the program as the ending's key does.
int play(con::Console& console)
{
    attach(console);
    setup_console();
    typed_line.clear();
    narrator = Narrator();
    const std::string opening = console.narrates() ? narrator.opening() : std::string();
    redraw();
    narrate(opening);
    while (player.over == Over::Playing)
        if (!loop_pass())
            return 0;
    show_ending();
    read_key(false);
    return 0;
}
