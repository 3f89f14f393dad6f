// The item setters the content chains after construction, and the item
// queries used by the engine, the screen and the hooks.
#include "Defs.h"

#include <algorithm>
#include <cctype>

#include "Check.h"
#include "Hooks.h"

Item& Item::SetExit(std::string_view Msg, const std::vector<uint32_t>& _Exit)
{
    ENSURE(Msg != "");
    ENSURE(_Exit.size());
    for (uint32_t d : _Exit)
        ENSURE(d < Exit_End);
    Exit = {_Exit, string(Msg)};
    return *this;
}

Item& Item::SetHid(uint32_t Num, std::string_view Msg)
{
    ENSURE(Num < Item_End);
    Hid.first = &item[Num];
    if (Msg != "")
        Hid.second = Msg;
    else
        Hid.second = "Checking the " + name() + " reveals something.";
    return *this;
}

Item& Item::SetLight(std::string_view Msg)
{
    const uint32_t lighter = current_content().lighter;
    Lighter = lighter < Item_End ? &item[lighter] : nullptr;
    if (Msg != "")
        EquipMsg = Msg;
    else
        EquipMsg = "A glowing light is cast by the " + name() + ".";
    Equip = Equip_Kind::Light;
    return *this;
}

Item& Item::SetPart(const std::vector<uint32_t>& _Part, std::string_view Msg)
{
    ENSURE(_Part.size());
    Part.second = Msg;
    for (auto i : _Part) {
        ENSURE(i < Item_End);
        Part.first[&item[i]] = false;
    }
    return *this;
}

Item& Item::SetStop(std::string_view Msg, uint32_t Num)
{
    if (Num < Item_End)
        Stop.first = &item[Num];
    if (Msg != "")
        Stop.second = Msg;
    else
        Stop.second = name(true) + ": use right container.";
    return *this;
}

Item& Item::SetTwo(std::string_view Msg, uint32_t Num, bool hint, bool solo, bool keep)
{
    ENSURE(Msg != "");
    Two.Msg = Msg;
    ENSURE(Num < Item_End);
    Two.Ptr = &item[Num];
    Two.Hint = hint;
    Two.Solo = solo;
    Two.Keep = keep;
    return *this;
}

Item& Item::SetUse(std::string_view Msg, bool flag)
{
    ENSURE(Msg != "");
    Use = {flag, string(Msg)};
    return *this;
}

Item& Item::SetWear(std::string_view Msg)
{
    EquipMsg = "The " + name() + " can be worn. ";
    EquipMsg += Msg;
    Equip = Equip_Kind::Worn;
    return *this;
}

string Item::name(bool capital) const
{
    ENSURE(Word.second < Word.first.size());
    string n = Word.first[Word.second];
    if (capital && !n.empty())
        n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n;
}

string Item::text(bool status) const
{
    ENSURE(Desc.second < Desc.first.size());
    if (!status)
        return Desc.first[Desc.second];
    string t;
    add_text(t);
    return t;
}

void Item::add_text(string& out) const
{
    ENSURE(Desc.second < Desc.first.size());
    out += Desc.first[Desc.second];
    if (Equip != Equip_Kind::Plain && on) {
        out += Equip == Equip_Kind::Light ? ": lit" : ": worn";
        return;
    }
    bool first = true;
    for (const auto& [part, in] : Part.first) {
        if (!in)
            continue;
        out += first ? ": " : ", ";
        out += part->name();
        first = false;
    }
}

bool Item::present() const
{
    return loc == Carried || loc == player.loc;
}

// These two read the state text in place: the screen asks the kind of every
// item twice a frame.
bool Item::sentence() const
{
    ENSURE(Desc.second < Desc.first.size());
    const string& t = Desc.first[Desc.second];
    // More than two spaces: the third one found settles it.
    size_t at = 0;
    for (int spaces = 0; spaces < 3; ++spaces, ++at)
        if ((at = t.find(' ', at)) == string::npos)
            return false;
    return true;
}

bool Item::nameless() const
{
    ENSURE(Desc.second < Desc.first.size());
    const string& t = Desc.first[Desc.second];
    return std::count_if(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) < 2;
}

uint32_t Item::type() const
{
    if (!Special)
        return Blue;
    if (sentence())
        return Desc.second == 0 ? Red : Blue;
    return Gold;
}

uint32_t Item::index() const
{
    return static_cast<uint32_t>(this - item.data());
}

Item* item_by_word(const string& word)
{
    // The lengths and then the first characters are compared before the whole
    // words: most words differ there, and a whole comparison costs far more
    // (in the sanitizer builds it is a checked call). Two empty words compare
    // their terminating nulls.
    for (auto& i : item)
        for (const auto& w : i.Word.first)
            if (w.size() == word.size() && w[0] == word[0] && w == word)
                return &i;
    return nullptr;
}
