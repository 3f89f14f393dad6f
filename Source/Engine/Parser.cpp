// The parser: splits the command line, chooses the act and the
// named items, checks that they can be handled, and carries the command out.
#include "Defs.h"

#include <algorithm>

#include "Check.h"

namespace {

// A first word, the words that may follow it, and the act the pair selects in place of the first
// word's own.
struct Phrase {
    const char* first;
    std::vector<const char*> second;
    uint32_t act;
};

const Phrase phrases[] = {
    {"get", {"into", "in", "inside", "on", "onto", "out"}, Apply},
    {"take", {"off", "out"}, Apply},
    {"pick", {"up"}, Get},
    {"put", {"down"}, Drop},
    {"throw", {"away"}, Drop},
};

} // namespace

void Player::set_verb(uint32_t Verb, uint32_t Verb_Pos)
{
    ENSURE(Verb < Act_End);
    ENSURE(Verb_Pos < act [Verb].Word.size());
    verb = {Verb, Verb_Pos};
}

// Without a match the verb stays as parse() set it, Apply, so an unknown word ends as a use of
// whatever items were named.
void Player::verb_by_word(const string& word)
{
    for (uint32_t a = 0; a < Act_End; ++a) {
        const auto& words = act[a].Word;
        for (uint32_t w = 0; w < words.size(); ++w) {
            if (words[w] == word) {
                set_verb(a, w);
                return;
            }
        }
    }
}

// Relies on parse() having cut line down to the first word. "take off" becomes Apply, while "take
// lamp" returns false and leaves "lamp" to be looked up as an item.
bool Player::particle(const string& word)
{
    for (const auto& p : phrases) {
        if (line != p.first)
            continue;
        for (const char* s : p.second) {
            if (word == s) {
                set_verb(p.act, 0);
                return true;
            }
        }
    }
    return false;
}

void Player::parse()
{
    // At least one word is required; command() turns blank lines away before calling here.
    std::vector<string> words = split(line);
    ENSURE(words.size());
    line = words.front();
    set_verb(Apply, 0);
    noun.fill(nullptr);

    size_t next = 0;
    if (Item* i = item_by_word(line))
        noun[next++] = i;
    else
        verb_by_word(line);
    words.erase(words.begin());

    if (!words.empty() && particle(words.front()))
        words.erase(words.begin());

    // Unknown words and repeated items are skipped, and words after the last free noun slot are
    // ignored.
    for (const auto& w : words) {
        if (next == noun.size())
            break;
        Item* i = item_by_word(w);
        if (i && std::find(noun.begin(), noun.end(), i) == noun.end())
            noun[next++] = i;
    }

    // Only a use turns into a combination; "get" with two items stays Get and handles them one by
    // one.
    if (verb.first == Apply && noun[1])
        set_verb(Combine, 0);

    // Naming something that sits inside a present container names the container.
    for (auto& container : item) {
        // This can turn both nouns into the same container, which dispatch() answers for a
        // combination.
        if (!container.present())
            continue;
        for (const auto& [part, in] : container.Part.first) {
            if (!in)
                continue;
            for (auto& n : noun)
                if (n == part)
                    n = &container;
        }
    }

    dispatch();
}

// A missing noun passes, so callers can check every slot. With report false, neither line nor over
// changes.
bool Player::available(Item* i, bool report)
{
    if (!i)
        return true;
    if (i->present() && !i->nameless()) {
        Item* g = i->Stop.first;
        // The Stop item guards this one only while it is present and still in its first state.
        if (!g || !g->present() || g->Desc.second != 0)
            return true;
        if (report) {
            if (g->type() == Red)
                over = Over::Died;
            line = i->Stop.second;
        }
        return false;
    }
    if (report)
        line = i->name(true) + " not available.";
    return false;
}

void Player::dispatch()
{
    const uint32_t b = verb.first;
    // Each noun is handled separately and the replies are joined, so one refusal doesn't stop the
    // other item.
    if ((b == Drop || b == Get) && noun[0]) {
        string collected;
        for (Item* i : noun) {
            if (!i)
                continue;
            // Drop goes straight to the item's own method, without the available() check that Get
            // makes.
            if (b == Drop) {
                i->drop();
            } else if (available(i, true)) {
                i->take();
            } else if (over == Over::Died) {
                // A fatal attempt leaves its own message in line and discards the replies
                // collected so far.
                return;
            }
            collected += (collected.empty() ? "" : " ") + line;
        }
        line = collected;
        return;
    }
    // These handlers run without an availability check, as do Get and Drop when no item was named.
    if (b != Apply && b != Combine) {
        (this->*act[b].Ptr)();
        return;
    }
    if (!noun[0]) {
        line = "Type a recognised item, click menu, or use numpad. Help provides more info.";
        return;
    }
    // parse() never stores one item twice, so equal nouns mean a part was replaced by its
    // container.
    if (noun[0] == noun[1]) {
        line = "That item is already inside the " + noun[0]->name() + ".";
        return;
    }
    for (Item* i : noun)
        if (!available(i, true))
            return;
    (this->*act[b].Ptr)();
}
