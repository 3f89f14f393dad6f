// The global tables, the record constructors and the player set-up. The
// constructors validate what the content hands them; a broken rule stops the
// program with the condition's text (these reports name Source/Defs).
#include "Defs.h"

#include <algorithm>

#include "Check.h"

// Holds the world's tables and builds the records that fill them. Rooms point into the area and
// item tables, which are fixed arrays, so a link can be made before its target is filled in. Once
// the tables are filled, setup_player() replaces the player and places it in the start area's
// room.
std::array<Act, Act_End> act;
std::array<Area, Area_End> area;
std::array<Room, Room_End> room;
std::array<Item, Item_End> item;
Player player;
// Goes up by one as the last step of each constructor that takes content; default construction
// leaves it alone.
uint32_t data = 0;

const std::array<string, Exit_End> exit_name = {
    "north", "south", "east", "west", "north-east",
    "north-west", "south-east", "south-west", "up", "down",
};

std::vector<string> split(std::string_view text, char separator)
{
    std::vector<string> pieces;
    // At most one piece more than there are separators: one allocation.
    pieces.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    // Each piece is made whole from the text; runs of separators give none.
    for (size_t from = 0; from < text.size();) {
        size_t to = text.find(separator, from);
        if (to == string::npos)
            to = text.size();
        if (to > from)
            pieces.emplace_back(text, from, to - from);
        // At the last piece this steps past the end and stops the loop. "a__b" split on '_' gives
        // "a" from 0, nothing from 2, "b" from 3, then from is 5.
        from = to + 1;
    }
    return pieces;
}

// Needs player.loc to be a real room; a fresh Player holds Room_End, one past the table.
Room& here()
{
    return room[player.loc];
}

Act::Act(std::string_view words, Handler handler) : Ptr(handler), Word(split(words))
{
    ENSURE(Ptr);
    ++data;
}

Area::Area(std::string_view word, uint32_t node) : Node(node), Word(word)
{
    ENSURE(Node < Room_End);
    ENSURE(Word != "" && Word.size() <= 9 && Word.find (' ') == string::npos);
    ++data;
}

Room::Room()
{
    exit.fill(Room_End);
}

Room::Room(std::string_view name, std::string_view description, uint32_t area_index, Exits exits,
           std::string_view arrival, uint32_t type, std::string_view refusal, uint32_t need_index)
    : Area(area_index < Area_End ? &area[area_index] : nullptr), Desc{string(description), string(name)},
      Note{string(refusal), string(arrival)}, Type(type)
{
    // A bad index has left Area null by now, and Desc is already filled for the message.
    ENSURE_SAYING(area_index < Area_End, "room \"" + Desc[1] + "\": its area " + std::to_string(area_index) +
                                             " is past the last area, " + std::to_string(Area_End - 1));
    exit.fill(Room_End);
    for (const auto& i : exits) {
        ENSURE(i.first < Exit_End);
        // Room_End marks a free direction, so a direction listed twice stops here.
        ENSURE(exit [i.first] == Room_End);
        ENSURE_SAYING(i.second < Room_End, "room \"" + Desc[1] + "\": its " + exit_name[i.first] +
                                               " exit leads to room " + std::to_string(i.second) +
                                               ", past the last room, " + std::to_string(Room_End - 1));
        exit[i.first] = i.second;
    }
    for (const auto& i : Desc)
        ENSURE(i != "");
    // An index of Item_End or above is accepted and means the room needs no item.
    if (need_index < Item_End)
        Need = &::item[need_index];
    ++data;
}

Item::Item(std::string_view words, std::string_view states, uint32_t start)
{
    Word.first = split(words);
    Desc.first = split(states, '_');
    loc = start;
    // Must come before the check of start, whose message calls front() on this list.
    ENSURE(Desc.first.size());
    ENSURE(Word.first.size());
    ENSURE_SAYING(start <= Room_End, "item \"" + Desc.first.front() + "\": its start " + std::to_string(start) +
                                         " is no room; give a room, or Room_End for an item that starts "
                                         "outside the world");
    ++data;
}

void setup_player(const string& name, const string& subtitle, const string& version, const string& tagline,
                  const string& save_file)
{
    for (const string& i : {name, subtitle, version, tagline, save_file})
        ENSURE(i != "");
    Player fresh;
    const string title = name + ": " + subtitle + " - " + version;
    fresh.line = " " + title + ". Use help for info.\n Good luck on your quest!";
    fresh.Title = {name, subtitle, title, tagline, save_file};
    player = fresh;
    // An area never filled in still has Node at Room_End, so this also catches set-up run before
    // the areas are built.
    ENSURE(Start < Area_End && area [Start].Node < Room_End);
    player.loc = area[Start].Node;
    // Likewise a room left at its defaults has no Area. here() reads the loc set just above.
    ENSURE(here().Area);
    player.arrive();
}
