// The world records, their identifiers and sentinels, and the global tables.
// Shared by both games: the per-game counts come from the game's own
// GameConfig.h, found on the include path of each game program, so these
// sources are compiled once per game. Nothing here touches the console.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameConfig.h" // Room_End, Item_End, Area_End, Carry_Limit, Start

using std::string;

constexpr uint32_t Exit_End = 10;
constexpr uint32_t Act_End = 9;
constexpr uint32_t Carried = Room_End + 1;

// What the status panel has room for: the unlocked areas' names and the
// carried items. The world build stops a game whose counts exceed them.
constexpr uint32_t Area_Slots = 12;
constexpr uint32_t Inventory_Slots = 6;

// Room kinds.
enum : uint32_t { Dynamic = 0, Harsh = 1, Normal = 2 };

// Item kinds; also the colour attributes of the item's capitalised word.
enum : uint32_t { Blue = 13, Gold = 14, Red = 15 };

// What an item does once carried: nothing more, give light while lit, or be
// worn.
enum class Equip_Kind : uint32_t { Plain, Light, Worn };

// Whether the game goes on, or how it ended.
enum class Over : uint32_t { Playing, Died, Won };

// Act indices, in the order of the act table.
enum : uint32_t { Drop = 0, Fast, Game, Get, Go, Info, Pray, Apply, Combine };

// Direction names, in direction order n s e w ne nw se sw u d.
extern const std::array<string, Exit_End> exit_name;

// Splits on one separator character, keeping the non-empty pieces in order.
std::vector<string> split(std::string_view text, char separator = ' ');

struct Item;
struct Player;
using Handler = void (Player::*)();

struct Act {
    Handler Ptr = nullptr;
    std::vector<string> Word;

    Act() = default;
    Act(std::string_view words, Handler handler);

    // Field by field; whole tables compare alike only if every record does.
    bool operator==(const Act&) const = default;
};

struct Area {
    uint32_t Node = Room_End;
    bool unlocked = false;
    string Word;

    Area() = default;
    Area(std::string_view word, uint32_t node);
    bool operator==(const Area&) const = default;
};

using Exits = std::initializer_list<std::pair<uint32_t, uint32_t>>;

struct Room {
    struct Area* Area = nullptr;
    std::array<string, 2> Desc; // [0] description, [1] short name
    std::array<string, 2> Note; // [0] refusal text, [1] arrival text
    std::array<uint32_t, Exit_End> exit;
    Item* Need = nullptr;
    uint32_t Type = Normal;

    Room();
    Room(std::string_view name, std::string_view description, uint32_t area_index, Exits exits,
         std::string_view arrival, uint32_t type, std::string_view refusal, uint32_t need_index);
    bool operator==(const Room&) const = default;
};

struct Combination {
    string Msg;
    bool Hint = false;
    Item* Ptr = nullptr;
    bool Solo = false;
    bool Keep = false;

    bool operator==(const Combination&) const = default;
};

struct Item {
    Item* Cull = nullptr;
    std::pair<std::vector<string>, uint32_t> Desc{{}, 0};
    std::pair<std::vector<uint32_t>, string> Exit;
    std::pair<Item*, string> Hid{nullptr, ""};
    uint32_t loc = Room_End;
    Item* Lighter = nullptr;
    string EquipMsg;
    std::pair<std::map<Item*, bool>, string> Part; // ordered by item index
    uint32_t on = 0;
    std::pair<Item*, string> Stop{nullptr, ""};
    Equip_Kind Equip = Equip_Kind::Plain;
    bool Special = false;
    std::pair<bool, string> Use{false, ""};
    std::pair<std::vector<string>, uint32_t> Word{{}, 0};
    Combination Two;

    Item() = default;
    Item(std::string_view words, std::string_view states, uint32_t start);
    bool operator==(const Item&) const = default;

    // Setters, chained by the content after construction.
    Item& SetExit(std::string_view Msg, const std::vector<uint32_t>& _Exit);
    Item& SetHid(uint32_t Num, std::string_view Msg);
    Item& SetLight(std::string_view Msg);
    Item& SetPart(const std::vector<uint32_t>& _Part, std::string_view Msg);
    Item& SetStop(std::string_view Msg, uint32_t Num);
    Item& SetTwo(std::string_view Msg, uint32_t Num, bool hint, bool solo, bool keep);
    Item& SetUse(std::string_view Msg, bool flag);
    Item& SetWear(std::string_view Msg);

    // Queries.
    string name(bool capital = false) const;
    string text(bool status = false) const;
    void add_text(string& out) const; // text(true) added to the end of out
    bool present() const;
    bool sentence() const;
    bool nameless() const;
    uint32_t type() const;
    uint32_t index() const;

    // Taking and dropping.
    bool take();
    bool drop();

    // State changes.
    bool remove();
    void release();
    void advance(bool name = false);
    void equip();
    void unequip(bool report);
    bool parts_in() const;
    bool unready() const;
    bool fits() const;
    void put_in();
    void join();
};

// The game's names, as its content gives them.
struct Game_Title {
    string name;      // "Skarnwick 1", as the plain mode's messages name the game
    string subtitle;  // "Duskmere", as the winning message names the land
    string full;      // "{name}: {subtitle} - {version}", as the window and the help screen show it
    string tagline;   // the help screen's second line
    string save_file; // the save's file name
    bool operator==(const Game_Title&) const = default;
};

struct Player {
    string line;
    uint32_t load = 0;
    uint32_t loc = Room_End;
    std::array<Item*, 6> noun{}; // the items one command names, in the order typed
    Over over = Over::Playing;
    Game_Title Title;
    std::pair<uint32_t, uint32_t> verb{0, 0};

    bool operator==(const Player&) const = default;

    // Parser. A command runs through command() (Engine.h), which finishes what
    // the Game act leaves to it; parse() alone is for the engine.
    void parse();
    void set_verb(uint32_t Verb, uint32_t Verb_Pos);
    void verb_by_word(const string& word);
    bool particle(const string& word);
    bool available(Item* i, bool report);
    void dispatch();

    // Act handlers (the Ptr of the act table).
    void drop_get();
    void fast();
    void game();
    void go();
    void info();
    void pray(); // the game's rule, or "Nothing happens."
    void apply();
    void combine();

    // Movement.
    void arrive();

    // Queries for the hooks.
    bool named(uint32_t a, uint32_t b = Item_End) const;
    bool named_any(const std::vector<uint32_t>& Find) const;
    Item* held() const;

    // Score: the relics in the start area's node, or everywhere.
    struct Relics {
        uint32_t home = 0, total = 0;
    };
    Relics relic_counts() const;
    uint32_t relics(bool everywhere) const;
};

// The global tables: default-constructed before main, filled by the world build.
extern std::array<Act, Act_End> act;
extern std::array<Area, Area_End> area;
extern std::array<Room, Room_End> room;
extern std::array<Item, Item_End> item;
extern Player player;
extern uint32_t data; // construction counter

Room& here();
Item* item_by_word(const string& word);

// The player set-up that ends each game's item build.
void setup_player(const string& name, const string& subtitle, const string& version, const string& tagline,
                  const string& save_file);
