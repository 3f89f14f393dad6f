// The narration a console can ask for, against the screen-reader mode: the
// same commands played through the real loop on a narrating in-memory console
// and typed as lines into the screen-reader mode must be told in the same
// words, command by command, in both games; and a console that does not
// narrate is told nothing and shows the same screens.
#include <cctype>
#include <sstream>

#include "FrontTest.h"
#include "Reader.h"

namespace {

// How the screen is given a line the screen-reader mode reads typed.
enum class Keys {
    Typed,  // its bytes, then Enter
    Digits, // its bytes alone: each digit runs its move at once
    Click,  // a click on the menu label of that word
    Waits,  // typed, and the screen it opens (help, an ending) waits for one more Enter
};

struct Row {
    const char* what;
    Keys keys;
    std::vector<std::string> lines;
    std::vector<std::string> in_game2 = {}; // where game 2 needs other lines
};

const Row rows[] = {
    {"a move", Keys::Typed, {"n"}, {"e"}},
    {"moves to an item and a take", Keys::Typed, {"s", "get crowbar"}, {"u", "u", "ne", "get lever"}},
    {"a use that changes only the status", Keys::Typed,
     {"n", "w", "w", "d", "use crowbar grate", "d", "get clippers", "u", "e", "s", "s", "s", "sw", "w",
      "use clippers thorns"},
     {"sw", "use lever crane"}},
    {"a command with no effect", Keys::Typed, {"get", "xyzzy"}},
    {"an empty line", Keys::Typed, {""}},
    {"a line without a command", Keys::Typed, {",;!"}},
    {"digits", Keys::Digits, {"8", "28"}},
    {"help", Keys::Waits, {"help"}},
    {"menu clicks", Keys::Click, {"score", "save"}},
    {"a resume where the game was saved", Keys::Typed, {"resume"}},
    {"a new game and another in the same room", Keys::Typed, {"new", "new"}},
    {"the walk to a death", Keys::Typed,
     {"n", "w", "s", "s", "s", "s", "s"},
     {"e", "u", "u", "ne", "get lever", "sw", "use lever crane", "d", "d", "s", "e", "e", "n"}},
    {"a death", Keys::Waits, {"s"}, {"n"}},
};

const std::vector<std::string>& lines_of(const Row& row)
{
    return GAME_NUMBER == 2 && !row.in_game2.empty() ? row.in_game2 : row.lines;
}

// The column of the menu label that runs this command.
int label_column(std::string command)
{
    command[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(command[0])));
    return static_cast<int>(menu.find(command));
}

// A narrating console that also notes how many events had been read at each
// narration, to tell which typed line it followed.
class Narrating : public con::MemoryConsole {
public:
    Narrating() { narrating = true; }
    con::Event read_event() override
    {
        ++read;
        return MemoryConsole::read_event();
    }
    void narrate(const std::string& text) override
    {
        MemoryConsole::narrate(text);
        read_at.push_back(read);
    }
    size_t read = 0;
    std::vector<size_t> read_at;
};

class Narration : public Front {
protected:
    // Scripts every row's lines on the console; answers the number of events
    // read once each line is done, after the opening's 0.
    std::vector<size_t> script(con::MemoryConsole& on)
    {
        std::vector<size_t> done = {0};
        for (const Row& row : rows)
            for (size_t n = 0; n < lines_of(row).size(); ++n) {
                const std::string& line = lines_of(row)[n];
                size_t events = line.size() + 1;
                if (row.keys == Keys::Click) {
                    on.click(label_column(line), 0);
                    events = 1;
                } else if (row.keys == Keys::Digits) {
                    on.type(line);
                    events = line.size();
                } else {
                    on.command(line);
                }
                if (row.keys == Keys::Waits && n + 1 == lines_of(row).size()) {
                    on.enter();
                    ++events;
                }
                done.push_back(done.back() + events);
            }
        return done;
    }

    // What the screen-reader mode writes for the opening and for each line,
    // without its prompts and the lines it waits for Enter with.
    static std::vector<std::string> reader_texts()
    {
        std::string input;
        for (const Row& row : rows) {
            for (const std::string& line : lines_of(row))
                input += line + "\n";
            if (row.keys == Keys::Waits)
                input += "\n";
        }
        new_world();
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_EQ(play_reader(in, out), 0);
        std::vector<std::string> texts(1);
        std::istringstream written(out.str());
        for (std::string line; std::getline(written, line);) {
            for (; line.starts_with("> "); line.erase(0, 2))
                texts.emplace_back();
            if (line != "Press Enter...")
                texts.back() += line + "\n";
        }
        return texts;
    }
};

} // namespace

TEST_F(Narration, TellsEachCommandAsTheScreenReaderModeDoes)
{
    Narrating narrating;
    attach(narrating);
    const std::vector<size_t> done = script(narrating);
    EXPECT_EQ(::play(narrating), 0);
    EXPECT_EQ(player.over, Over::Died) << "the table ends in a death";

    // The narrations after each line, joined as the reader writes them.
    std::vector<std::string> told(done.size());
    ASSERT_EQ(narrating.narrations.size(), narrating.read_at.size());
    for (size_t n = 0; n < narrating.narrations.size(); ++n) {
        EXPECT_FALSE(narrating.narrations[n].empty());
        EXPECT_FALSE(narrating.narrations[n].ends_with("\n"));
        size_t line = 0;
        while (done[line] < narrating.read_at[n])
            ++line;
        told[line] += narrating.narrations[n] + "\n";
    }

    const std::vector<std::string> written = reader_texts();
    ASSERT_EQ(written.size(), done.size()) << "the reader prompts once for each line";
    size_t line = 1;
    EXPECT_EQ(told[0], written[0]) << "the opening";
    for (const Row& row : rows)
        for (const std::string& typed : lines_of(row)) {
            EXPECT_EQ(told[line], written[line]) << row.what << ": " << typed;
            ++line;
        }
}

TEST_F(Narration, ConsolesThatDoNotNarrateAreToldNothingAndShowTheSameScreens)
{
    Narrating narrating;
    attach(narrating);
    script(narrating);
    EXPECT_EQ(::play(narrating), 0);

    new_world();
    attach(console);
    script(console);
    EXPECT_EQ(play(), 0);
    EXPECT_TRUE(console.narrations.empty());
    ASSERT_EQ(console.frames.size(), narrating.frames.size());
    for (size_t n = 0; n < console.frames.size(); ++n)
        EXPECT_SCREEN(console.frames[n], Picture::of(narrating.frames[n])) << "frame " << n;
    EXPECT_EQ(console.echoes.size(), narrating.echoes.size());
}
