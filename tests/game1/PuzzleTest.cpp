// Skarnwick 1's puzzles at their edges: each scene puts the player in a room
// with a few items in hand and plays commands there, to check the replies of
// the game's own rules (praying, the vines, the page, the shadow, the spikes)
// and of its item settings (hints, containers, the unloaded cannon).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestSupport.h"

namespace {

// Sets up a small situation in a fresh world, plays commands in it and checks both the replies and
// what became of the world. A scene goes from the table through one parameterised test: the player
// is placed, items are put in hand, an optional setup adjusts the rest, and a snapshot is taken
// before the steps are played. Scenes of refusals and hints must leave that snapshot unchanged,
// while others can check the outcome in a function of their own. The lantern tests at the end
// stand apart because they depend on the order of events over several rooms.
Item& the(const std::string& word)
{
    return *item_by_word(word);
}

// An item's place and the player's load are stored separately, so both must change together. An
// item already in hand is skipped, or it would be counted twice. The get command and its rules are
// not involved.
void carry(const std::string& word)
{
    Item& i = the(word);
    if (i.loc != Carried) {
        i.loc = Carried;
        ++player.load;
    }
}

// Room_End is one past the last room and so means nowhere. An item that has not appeared yet has
// the same value as one that was removed.
bool gone(const std::string& word)
{
    return the(word).loc == Room_End;
}

// Everything a command can change: where each item is, its state, its switch and
// its parts, and where the player is with what load.
std::vector<uint32_t> world_state()
{
    std::vector<uint32_t> state;
    for (const auto& i : item) {
        // Desc.second is the index of the item's current state text, so a change of state shows
        // even when the item stays where it is.
        state.insert(state.end(), {i.loc, i.Desc.second, i.on});
        // Only the flags are stored, not the parts they belong to. Two snapshots can be compared
        // because both walk the same items and parts in the same order.
        for (const auto& part : i.Part.first)
            state.push_back(part.second);
    }
    // Exits belong here because some commands open a way, as the vines and the spikes do for going
    // up.
    for (const auto& r : room)
        state.insert(state.end(), r.exit.begin(), r.exit.end());
    // Over is a scoped enumeration and does not convert to a number by itself, hence the cast.
    state.insert(state.end(), {player.loc, player.load, static_cast<uint32_t>(player.over)});
    return state;
}

// Sets only the bottle's own flag for the water. The water item keeps its place and the load does
// not change.
void fill_bottle() { the("bottle").Part.first[&the("water")] = true; }
// As with the bottle, only the flag is set, so the oil item itself is still in the Cottage, which
// the lantern tests rely on.
void oil_in_lantern() { the("lantern").Part.first[&the("oil")] = true; }
// The hammer lies in the room and is not carried, so the scene shows that being within reach is
// enough for the spikes.
void hammer_by_the_rock() { the("hammer").loc = room_named("Glacier"); }

// The setup runs after the items are in hand and before the snapshot, so what it does never counts
// as a change. Either function pointer may be null, and the functions must capture nothing to fit
// the pointer type.
struct Scene {
    const char* what;
    const char* room;
    std::vector<std::string> carried;
    void (*setup)();
    std::vector<Step> steps;
    bool changes_nothing; // the whole world is as it was after the steps
    void (*after)();       // further checks once the steps are played
};

constexpr bool unchanged = true;
constexpr bool changed = false;

// These strings are initialised in the order they are written, and the scene table copies them
// when it is built, so they must stay above it. Sharing one text also holds both word orders and
// the synonyms to the same reply.
const std::string holy = "Prove you're worthy by wearing a holy item.";
const std::string nothing = "Nothing happens.";
const std::string no_shard = "A properly placed frost shard is required.";
const std::string icy_cone = "An icy cone surges from the shard and extinguishes the flame.";
const std::string more_light = "You'll need a lot more light than that.";
const std::string sunlight = "A searing flash of sunlight engulfs the area and destroys the shadow.";
const std::string flash = "Activating the device causes an instant flash of sunlight.";
const std::string not_here = "You can't use the spikes here.";
const std::string no_tool = "You don't have a suitable tool to hit the spikes with.";
const std::string spiked = "The spikes are now firmly in the rock.";
const std::string strong_lock = "The lock is too strong and it resists your efforts.";
const std::string unloaded = "The cannon needs a fuse and explosive powder.";

// Steps of one scene act on the same world, so their order matters. With the planted seed, the
// first step puts it in the dirt, the second makes the vines grow, and only then does "u" succeed.
// Bottle and seed start as a load of 2, and both being used up brings it to 0.
const Scene scenes[] = {
    // Praying.
    {"praying at the church door with the sphere inside", "Barrier", {}, nullptr,
     {{"pray", holy}, {"worship", holy}, {"bow", holy}}, unchanged, nullptr},
    {"praying at the church door once the sphere is taken", "Barrier", {"sphere"}, nullptr,
     {{"pray", nothing}}, unchanged, nullptr},
    {"praying inside the church", "Church", {}, nullptr, {{"kneel", nothing}}, unchanged, nullptr},
    {"praying anywhere else", "Shed", {}, nullptr, {{"pray", nothing}, {"meditate", nothing}}, unchanged, nullptr},

    // The bottle, the water, the dirt and the seed pod.
    {"the empty bottle with the dirt", "Field", {"bottle"}, nullptr,
     {{"use bottle dirt", "There's no water in the bottle."},
      {"use dirt bottle", "There's no water in the bottle."},
      {"use dirt", "Digging in the dirt reveals nothing."},
      {"u", "The hole is far too high to reach."}},
     unchanged, nullptr},
    {"water in the bottle but nothing planted", "Field", {"bottle"}, fill_bottle,
     {{"use bottle dirt", "There's nothing planted in the dirt to grow."},
      {"use water earth", "There's nothing planted in the dirt to grow."}},
     unchanged, nullptr},
    {"the water with the seed pod at the pool", "Pool", {"seed"}, nullptr,
     {{"use water seed", "The seed isn't planted anywhere."}, {"use seed water", "The seed isn't planted anywhere."}},
     unchanged, nullptr},
    {"the filled bottle with the seed pod in hand", "Shed", {"bottle", "seed"}, fill_bottle,
     {{"use bottle seed", "The seed isn't planted anywhere."}}, unchanged, nullptr},
    {"the empty bottle with the seed pod", "Shed", {"bottle", "seed"}, nullptr,
     {{"use seed bottle", "There's no water in the bottle."}}, unchanged, nullptr},
    {"the planted seed stands for the dirt", "Field", {"bottle", "seed"}, fill_bottle,
     {{"put seed in dirt", "The seed is now planted."},
      {"use bottle seed", "Vines quickly grow up the side of the volcano."},
      {"u", "Moved up."}},
     changed, [] { EXPECT_TRUE(gone("bottle")); EXPECT_EQ(player.load, 0u); }},

    // The page, the shard, the stand and the flame.
    {"the page away from the flame", "Shed", {"page"}, nullptr,
     {{"use page", "Arctic Cone: read this by fire after a frost shard has been properly placed."}}, unchanged,
     nullptr},
    {"the page at the flame before the shard is placed", "Chamber", {"page", "shard"}, nullptr,
     {{"read page", no_shard}, {"use page flame", no_shard}, {"use stand page", no_shard}, {"use page shard", no_shard},
      {"use shard flame", "The shard's power isn't currently active."},
      {"use stand flame", "The stand will melt if it gets close to the flames."},
      {"e", "The scorching fire would instantly reduce you to ashes."}},
     unchanged, nullptr},
    {"reading the page at the flame once the shard is placed", "Chamber", {"page", "shard"}, nullptr,
     {{"put shard on stand", "The shard is now properly placed."}, {"read page", icy_cone}, {"e", "Moved east."}},
     changed,
     [] {
         // The page and the shard were carried, while the stand and the flame belonged to the
         // room. All four must go, or the way east would not be clear.
         for (auto word : {"page", "shard", "stand", "flame"})
             EXPECT_TRUE(gone(word)) << word;
         // Two items were carried at the start, so removing them has to lower the load by two as
         // well as clear their places.
         EXPECT_EQ(player.load, 0u);
     }},
    {"the page with the placed shard", "Chamber", {"page", "shard"}, nullptr,
     {{"use stand shard", "The shard is now properly placed."}, {"use shard page", icy_cone}},
     changed, [] { EXPECT_TRUE(gone("stand")); }},

    // The shadow and the sphere.
    {"small lights and weapons against the shadow", "Ground", {"lantern", "box", "net", "sling", "key"}, nullptr,
     {{"use shadow lantern", more_light}, {"use box shadow", more_light},
      {"use shadow net", "The incorporeal shadow is unaffected by attacks from the net."},
      {"use net shadow", "The incorporeal shadow is unaffected by attacks from the net."},
      {"use sling shadow", "The incorporeal shadow is unaffected by attacks from the sling."},
      {"use shadow", "The shadow can't be used alone. Try a combo with another item."},
      {"use shadow key", "The shadow and key can't be used together."}},
     unchanged, nullptr},
    {"the sphere alone by the shadow", "Ground", {"sphere"}, nullptr,
     {{"use sphere", sunlight}, {"use sphere", flash}, {"u", "Moved up."}},
     changed, [] { EXPECT_EQ(the("sphere").loc, Carried); }},
    {"the sphere with the shadow", "Ground", {"sphere"}, nullptr,
     {{"use shadow sphere", sunlight}, {"e", "Moved east. Unlocked fast-travel to the tower."}}, changed, nullptr},
    {"the sphere away from the shadow", "Shed", {"sphere"}, nullptr, {{"use sphere", flash}}, unchanged, nullptr},

    // The spikes, the hammer and the rock face.
    {"the spikes away from the rock", "Shed", {"spikes", "hammer"}, nullptr,
     {{"use spikes hammer", not_here}, {"use crowbar spikes", not_here},
      {"use spikes", "The spikes can't be used alone. Try a combo with another item."}},
     unchanged, nullptr},
    {"the spikes at the rock without the hammer", "Glacier", {"spikes"}, nullptr,
     {{"use spikes rock", no_tool}, {"use rock spikes", no_tool}, {"u", "It's too steep to climb up."}},
     unchanged, nullptr},
    {"the spikes with the hammer at the rock", "Glacier", {"spikes", "hammer"}, nullptr,
     {{"use spikes hammer", spiked}, {"u", "Moved up. The climb was exhausting."}},
     changed, [] { EXPECT_TRUE(gone("spikes") && gone("hammer")); EXPECT_EQ(player.load, 0u); }},
    {"the rock with the spikes and the hammer lying there", "Glacier", {"spikes"}, hammer_by_the_rock,
     {{"use rock spikes", spiked}}, changed, [] { EXPECT_TRUE(gone("hammer")); }},
    {"the spikes with something else at the rock", "Glacier", {"spikes", "hammer", "key"}, nullptr,
     {{"use spikes key", "The spikes and key can't be used together."}}, unchanged, nullptr},

    // Containers that change once full.
    {"the altar's ritual", "Outcrop", {"fungi", "orchid", "sprig"}, nullptr,
     {{"use altar", "Druidic Ritual: put fungi, orchid, and a sprig onto altar."},
      {"use fungi altar", "You put the fungi into the altar."},
      {"use altar orchid", "You put the orchid into the altar."},
      {"use sprig altar", "The runes start to glow."}},
     changed,
     [] {
         // The third component completes the altar. That is why the last step answers with the
         // glowing runes in place of "You put", and why the altar now shows another state text.
         EXPECT_EQ(the("altar").text(), "The altar's glowing RUNES are ready to be read");
         // This check plays on from where the steps ended, since the runes can only be read in the
         // state those steps left.
         EXPECT_EQ(run("use runes"), "The components vanish and a new item appears.");
         EXPECT_TRUE(gone("altar"));
         EXPECT_EQ(the("sickle").loc, room_named("Outcrop"));
         // The three components were taken off the load. The sickle lies in the room, so it adds
         // nothing.
         EXPECT_EQ(player.load, 0u);
     }},
    {"loading and firing the cannon", "Battlements", {"powder", "string", "box"}, nullptr,
     {{"use powder cannon", "You put the powder into the cannon."},
      {"use cannon fuse", "The cannon is now ready to be fired."}},
     changed,
     [] {
         // Powder and fuse are both in by now. The same cannon answers that it needs them in the
         // scene where it is unloaded.
         EXPECT_EQ(the("cannon").text(), "The loaded CANNON can be fired");
         EXPECT_EQ(run("use tinder cannon"), "The cannon ball blasts out loudly and hits the inn.");
         EXPECT_EQ(the("cannon").text(), "The smoking cannon has fired at the inn's roof");
         EXPECT_TRUE(gone("box"));
         // The safe is not expected to be gone, only to be nameless, while the page turns up in
         // the same place, on the Roof.
         EXPECT_TRUE(the("safe").nameless());
         EXPECT_EQ(the("page").loc, room_named("Roof"));
         // Powder, string and tinderbox made a load of 3. Two went into the cannon and the third
         // went with the shot.
         EXPECT_EQ(player.load, 0u);
     }},

    // Containers that only take what fits.
    {"the pool's water", "Pool", {"bottle"}, nullptr,
     {{"get water", "Water: use right container."}, {"take pool", "Water: use right container."},
      {"get", "You can't take anything right now."},
      {"use bottle water", "You put the water into the bottle."},
      {"get water", "Bottle already taken."}},
     changed, nullptr},
    {"the cottage's oil drum", "Cottage", {}, nullptr,
     {{"get oil", "Oil: use right container."}, {"get drum", "Oil: use right container."},
      {"get", "You can't take anything right now."}},
     unchanged, nullptr},
    {"the lantern without oil on the cupboard", "Loft", {"lantern"}, nullptr,
     {{"use lantern cupboard", "There's no oil in the lantern."}}, unchanged, nullptr},
    {"the tinderbox on the unloaded cannon", "Battlements", {"box"}, nullptr,
     {{"use box cannon", unloaded}, {"use cannon tinderbox", unloaded}, {"use cannon", unloaded}},
     unchanged, nullptr},

    // Pairs that only give a hint.
    {"the hammer and the crowbar on the safe", "Roof", {"hammer", "crowbar"}, nullptr,
     {{"use hammer safe", "You'll need a lot more force than that."},
      {"use safe hammer", "You'll need a lot more force than that."},
      {"use crowbar safe", strong_lock}, {"use safe", "The safe is securely locked."}},
     unchanged, nullptr},
    {"the crowbar on the gate", "Fence", {"crowbar"}, nullptr,
     {{"use crowbar gate", strong_lock}, {"use gate crowbar", strong_lock}, {"n", "The gate is securely locked."}},
     unchanged, nullptr},
    {"burning the plank or the string", "Shed", {"plank", "string", "box"}, nullptr,
     {{"use plank box", "The plank will be useless if you burn it."},
      {"use box fuse", "The string will burn up so don't light it until you need to."}},
     unchanged, nullptr},
    {"fishing in the pool", "Pool", {"net"}, nullptr, {{"use water net", "You don't catch anything."}}, unchanged,
     nullptr},
    {"the seed pod on the altar", "Outcrop", {"seed"}, nullptr,
     {{"use seed altar", "The seed isn't part of the ritual."}}, unchanged, nullptr},
    {"the orchid in the dirt", "Field", {"orchid"}, nullptr,
     {{"use flower dirt", "The flower can't be replanted."}}, unchanged, nullptr},
    {"the sling against the harpy", "Branches", {"sling"}, nullptr,
     {{"use sling harpy", "The harpy is too close to use the sling."}}, unchanged, nullptr},
};

void PrintTo(const Scene& c, std::ostream* os) { print_case(c, os); }

class Game1Puzzles : public ::testing::TestWithParam<Scene> {};

TEST_P(Game1Puzzles, AnswerAsTheGameSays)
{
    const Scene& s = GetParam();
    SCOPED_TRACE(s.what);
    // The world is global and shared by all tests in the process. It must be rebuilt before
    // anything is placed, because the build sets the places and the load that the next lines
    // change.
    new_world();
    // The player is put there directly, without a move, so nothing that happens on arrival takes
    // place before the steps.
    player.loc = room_named(s.room);
    for (const auto& word : s.carried)
        carry(word);
    if (s.setup)
        s.setup();
    const auto before = world_state();
    play(s.steps);
    // A fatal assertion in a called function returns only from that function. Without this line
    // the later checks would go on in a world whose steps were only partly played.
    ASSERT_FALSE(HasFatalFailure());
    if (s.changes_nothing) {
        EXPECT_EQ(world_state(), before);
    }
    if (s.after)
        s.after();
}

INSTANTIATE_TEST_SUITE_P(Game1, Game1Puzzles, ::testing::ValuesIn(scenes), CaseName());

// The oiled lantern opens the cupboard whatever else is done, but it and the
// oil drum are cleared away only once the bottle is out of the basement too.
TEST(Game1Lantern, StaysWhileTheBottleIsInTheBasement)
{
    new_world();
    player.loc = room_named("Loft");
    carry("lantern");
    oil_in_lantern();
    // Opening the cupboard depends only on the oiled lantern. The bottle is still in the basement
    // here, so the lantern and the oil must outlast the command.
    EXPECT_EQ(run("use lantern cupboard"), "The oil seeps into the hinges and the cupboard squeaks open.");
    EXPECT_EQ(the("lantern").loc, Carried);
    EXPECT_EQ(the("oil").loc, room_named("Cottage"));
    EXPECT_EQ(the("sling").loc, room_named("Loft"));
    EXPECT_TRUE(gone("cupboard"));
    EXPECT_EQ(run("d"), "Moved down.");
    // Arriving in a room is a moment when the lantern could be cleared away, so it is checked
    // again after a move.
    EXPECT_EQ(the("lantern").loc, Carried);

    carry("bottle"); // as if fetched from the basement
    // Putting the bottle in hand directly triggers nothing. The next arrival finds the cupboard
    // open and the bottle out, and clears the lantern and the oil.
    EXPECT_EQ(run("u"), "Moved up.");
    EXPECT_TRUE(gone("lantern"));
    EXPECT_TRUE(gone("oil"));
    // Lantern and bottle made 2, and losing the lantern leaves 1. The oil was never carried, so
    // its removal must not lower the load.
    EXPECT_EQ(player.load, 1u);
}

// The other way round: with the bottle out of the basement first, the lantern
// stays while the cupboard still stands, and goes on the first arrival after.
TEST(Game1Lantern, StaysWhileTheCupboardStands)
{
    new_world();
    player.loc = room_named("Basement");
    carry("lantern");
    oil_in_lantern();
    // The lantern is switched on directly, without a command. The move east then reports that the
    // oil has run out, and the lantern has to survive that too.
    the("lantern").on = 1;
    EXPECT_EQ(run("get bottle"), "Took bottle.");
    EXPECT_EQ(run("e"), "Moved east. Unlocked fast-travel to the inn. No oil left in lantern.");
    EXPECT_EQ(the("lantern").loc, Carried);

    // Removing the cupboard without using the lantern shows that its absence is what counts, not
    // how it was opened. It also works although the lantern's oil is already spent.
    the("cupboard").remove();
    EXPECT_EQ(run("u"), "Moved up.");
    EXPECT_TRUE(gone("lantern"));
    EXPECT_TRUE(gone("oil"));
    EXPECT_EQ(player.load, 1u);
}

TEST(Game1Lantern, GoesWithTheCupboardOnceTheBottleIsOut)
{
    new_world();
    player.loc = room_named("Loft");
    carry("lantern");
    // With the bottle in hand from the start, opening the cupboard meets the last condition, so
    // both items must go within that command and not on a later move.
    carry("bottle");
    oil_in_lantern();
    // "lamp" and "hinges" are other words for the lantern and the cupboard, and must lead to the
    // same result.
    EXPECT_EQ(run("use lamp hinges"), "The oil seeps into the hinges and the cupboard squeaks open.");
    EXPECT_TRUE(gone("lantern"));
    EXPECT_TRUE(gone("oil"));
    EXPECT_EQ(player.load, 1u);
    // The sling must still be there to take after the lantern that revealed it has gone.
    EXPECT_EQ(run("get sling"), "Took sling.");
}

} // namespace
