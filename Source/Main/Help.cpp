// The two full screens that replace the main screen for a moment: the help
// screen of the "help" command and the ending screen once the game is over.
// Both are written straight to the visible buffer, where the caller waits for
// a key with menu clicks not accepted, and are read out on a console that
// narrates.
// Their texts are kept here once, for the screens and for the screen-reader
// mode alike.
#include "Frontend.h"
#include "Narration.h"

namespace {

// The help screen's last two lines tell how to run the game where it runs,
// and the line about save file names says what is true there.
#if defined(__EMSCRIPTEN__)
const char* const Save_Names_Line = " Each game keeps its own save, so both can share this browser's storage.\n\n";
#else
const char* const Save_Names_Line = " Save file names are unique per executable so they can share the same folder.\n\n";
#endif
#if defined(_WIN32)
const char* const Platform_Lines[] = {
    " Recommend launching game through a shortcut, don't launch through cmd.exe.\n",
    " To change font, click top-left icon : properties : font, Consolas >= 26 best.\n\n",
};
#elif defined(__EMSCRIPTEN__)
const char* const Platform_Lines[] = {
    " To quit, close the page; anything unsaved is lost.\n",
    " Saves stay in this browser; Download save keeps a copy as a file.\n\n",
};
#else
const char* const Platform_Lines[] = {
    " To quit, press Ctrl-C or close the terminal; anything unsaved is lost.\n",
    " Started from a shell, Ctrl-Z suspends the game and fg returns to it.\n\n",
};
#endif

con::Buffer& screen()
{
    return console().screen;
}

void say(uint8_t attribute, const std::string& text)
{
    screen().set_attribute(attribute);
    screen().write(text);
}

// The screen is complete once its closing line is there.
void press_any_key()
{
    screen().set_cursor(1, 19);
    say(con::Attr::Light, "Press any key...");
    console().present(con::Frame::Notice);
    console().discard_input();
}

} // namespace

std::vector<Styled> help_text()
{
    return {
        {con::Attr::Brown, "\n " + player.Title.full + ".\n " + player.Title.tagline + "\n\n"},

        {con::Attr::Grey, " Drop "},
        {con::Attr::Gold, "relics "},
        {con::Attr::Grey, "at the "},
        {con::Attr::Light, "start"},
        {con::Attr::Grey, ", score checks for win.\n\n"},

        {con::Attr::Grey, " Accepts single sentences or the classic verb + noun combo.\n"},
        {con::Attr::Grey, " Commands not requiring items can also be invoked by clicking the menu bar.\n"},
        {con::Attr::Grey, " Menu bar Get/Drop attempts all, silently skips current invalid items.\n\n"},
        {con::Attr::Grey, " To move, type abbreviated exit (e.g. N), click menu, or use digit on numpad.\n"},
        {con::Attr::Grey, " To fast-travel, type any unlocked area when at any area's "},
        {con::Attr::Light, "fast "},
        {con::Attr::Grey, "node.\n\n"},
        {con::Attr::Grey, " Auto-saving isn't present so save regularly, silently overwrites.\n"},
        {con::Attr::Grey, Save_Names_Line},
        {con::Attr::Grey, Platform_Lines[0]},
        {con::Attr::Grey, Platform_Lines[1]},
    };
}

std::string ending_text()
{
    return player.over == Over::Won ? "Well done. Successful ending!" : "You've died. Failure ending!";
}

void show_help()
{
    clear_screen(screen());
    for (const Styled& piece : help_text())
        say(piece.attribute, piece.text);
    press_any_key();
    if (console().narrates())
        narrate(Narrator::help());
}

void show_ending()
{
    clear_screen(screen());
    const uint8_t colour = player.over == Over::Won ? con::Attr::Gold : con::Attr::Red;
    say(colour, "\n");
    say(colour, wrap(player.line));
    say(colour, "\n\n " + ending_text());
    press_any_key();
    if (console().narrates())
        narrate(Narrator::ending());
}
