// The input decoder: bytes in any chunks to key and mouse events. Every escape
// sequence must come out as exactly one key without a character, with no stray
// letters left over.
#include <gtest/gtest.h>

#include <random>

#include "Decoder.h"

using namespace con;

namespace {

// One event as a short word: "k65" is a key-down with character 65, "m21,0,1"
// a mouse event at column 21, row 0 with button state 1.
std::string word(const Event& event)
{
    // Mouse words carry no down or up mark: a release shows only in the button state, as in
    // "m21,0," followed by the value of Up.
    if (event.type == Event::Type::Mouse)
        return "m" + std::to_string(event.x) + "," + std::to_string(event.y) + "," +
               std::to_string(event.buttons);
    if (event.type == Event::Type::End)
        return "end";
    // The character is printed as a number, so "a" reads k97 and keys without a character read k0.
    // A key that came out as a release would read "up97" and fail the comparison instead of
    // passing for a press.
    return (event.down ? "k" : "up") + std::to_string(event.ch);
}

// Runs the chunks through one new decoder, so no held button or half sequence carries over from
// another case, and joins the words of its events with single spaces. No events at all give an
// empty string.
std::string decode(const std::vector<std::string>& chunks, bool flush = true)
{
    Decoder decoder;
    std::vector<Event> events;
    // One decoder takes all the chunks and adds to the same list, so a sequence cut between two
    // chunks has to be carried over inside the decoder.
    for (auto& chunk : chunks)
        decoder.feed(chunk, events);
    // Input that stops within a sequence gives its key only here: "x" and a lone ESC read "k120
    // k0". Flushing after each chunk instead would break sequences cut by a chunk boundary.
    if (flush)
        decoder.flush(events);
    std::string words;
    for (auto& event : events) {
        if (!words.empty())
            words += ' ';
        words += word(event);
    }
    return words;
}

// The button values are taken from the constants themselves, so the expected words stay right if
// the numbers change.
const std::string L = std::to_string(Left_Button);
const std::string R = std::to_string(Right_Button);
const std::string LR = std::to_string(Left_Button | Right_Button);
// The state expected when no button is held after a release, and also for the wheel and extra
// buttons.
const std::string Up = std::to_string(Other_Mouse);

struct DecodeCase {
    const char* name;
    // The tables below pass one chunk per case; cuts between chunks are left to the two Decoder
    // tests on chunking and random mixes.
    std::vector<std::string> chunks;
    std::string events;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// rather than the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, Events)
{
    EXPECT_EQ(decode(GetParam().chunks), GetParam().events);
}

// The NUL case builds its string by length, because a literal "\0" would convert to an empty
// string and feed nothing. The last argument turns each case's name into the test's name, so names
// must be unique within a suite and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, Decode, ::testing::Values(
    DecodeCase{"Letters", {"aZ "}, "k97 k90 k32"},
    DecodeCase{"DigitsStayDigits", {"80"}, "k56 k48"},
    DecodeCase{"NewlineAndReturnAreEnter", {"\n\r"}, "k13 k13"},
    DecodeCase{"DeleteAndBackspaceAreBackspace", {"\x7f\b"}, "k8 k8"},
    DecodeCase{"OtherControlsAsTheyAre", {"\x01\t\x03"}, "k1 k9 k3"},
    DecodeCase{"HighBytes", {"\xe9\xff"}, "k233 k255"},
    DecodeCase{"NulIsAKeyWithoutCharacter", {std::string(1, '\0')}, "k0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each sequence is followed by "x" to show that nothing of it leaks and the
// next key is read on its own.
INSTANTIATE_TEST_SUITE_P(Sequences, Decode, ::testing::Values(
    DecodeCase{"Arrow", {"\x1b[Ax"}, "k0 k120"},
    DecodeCase{"ArrowApplicationMode", {"\x1bOBx"}, "k0 k120"},
    DecodeCase{"ModifiedArrow", {"\x1b[1;5Cx"}, "k0 k120"},
    DecodeCase{"FunctionKeySs3", {"\x1bOPx"}, "k0 k120"},
    DecodeCase{"FunctionKeyTilde", {"\x1b[15~x"}, "k0 k120"},
    DecodeCase{"ShiftedF1Ss3", {"\x1bO2Px"}, "k0 k120"},
    DecodeCase{"LinuxConsoleF1", {"\x1b[[Ax"}, "k0 k120"},
    DecodeCase{"KeypadApplicationDigit", {"\x1bOqx"}, "k0 k120"},
    DecodeCase{"KeypadApplicationEnter", {"\x1bOMx"}, "k0 k120"},
    DecodeCase{"FocusIn", {"\x1b[Ix"}, "k0 k120"},
    DecodeCase{"FocusOut", {"\x1b[Ox"}, "k0 k120"},
    DecodeCase{"Intermediates", {"\x1b[2 @x"}, "k0 k120"},
    DecodeCase{"PrivateParameters", {"\x1b[?1;2cx"}, "k0 k120"},
    DecodeCase{"KittyKey", {"\x1b[97;5ux"}, "k0 k120"},
    DecodeCase{"AltLetter", {"\x1b" "ax"}, "k0 k120"},
    DecodeCase{"AltBracketClosed", {"\x1b]x"}, "k0 k120"},
    DecodeCase{"AltEnter", {"\x1b\rx"}, "k0 k120"},
    DecodeCase{"LongSequence", {"\x1b[" + std::string(200, '1') + "~x"}, "k0 k120"},
    DecodeCase{"DoubleEscapeThenArrow", {"\x1b\x1b[Ax"}, "k0 k0 k120"},
    DecodeCase{"TwoInARow", {"\x1b[A\x1b[Bx"}, "k0 k0 k120"},
    DecodeCase{"CutByEnter", {"\x1b[1\rx"}, "k0 k13 k120"},
    DecodeCase{"CutByEscape", {"\x1b[1\x1b[Ax"}, "k0 k0 k120"},
    DecodeCase{"LoneEscapeAtEnd", {"x\x1b"}, "k120 k0"},
    DecodeCase{"OpenSequenceAtEnd", {"\x1b[12"}, "k0"},
    DecodeCase{"LegacyMouseReportConsumed", {"\x1b[M !!x"}, "m0,0," + L + " k120"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reports read ESC [ < button ; column ; row, then M for a press or motion and m for a release.
// Columns and rows count from 1, so 22;1 becomes 21,0; positions outside are clamped, 300;99 to
// 79,20. In the button number 4, 8 and 16 are Shift, Alt and Ctrl, 32 is motion and 64 the wheel.
// Left_Button joined with Other_Mouse no longer equals a plain left click. The older form ESC [ M
// adds 32 to each value: "!" is 33, so column 1, read as 0, and "#" is 35, so 3, a release.
INSTANTIATE_TEST_SUITE_P(Mouse, Decode, ::testing::Values(
    DecodeCase{"LeftPress", {"\x1b[<0;22;1M"}, "m21,0," + L},
    DecodeCase{"LeftRelease", {"\x1b[<0;22;1M\x1b[<0;22;1m"}, "m21,0," + L + " m21,0," + Up},
    DecodeCase{"DragWithLeftHeld", {"\x1b[<0;2;1M\x1b[<32;3;1M\x1b[<32;22;1M"},
               "m1,0," + L + " m2,0," + L + " m21,0," + L},
    DecodeCase{"MotionWithoutPressStillLeft", {"\x1b[<32;25;1M"}, "m24,0," + L},
    DecodeCase{"RightPress", {"\x1b[<2;22;1M"}, "m21,0," + R},
    DecodeCase{"MiddlePress", {"\x1b[<1;22;1M"}, "m21,0," + std::to_string(Middle_Button)},
    DecodeCase{"RightWhileLeftHeld", {"\x1b[<0;22;1M\x1b[<2;22;1M"}, "m21,0," + L + " m21,0," + LR},
    DecodeCase{"LeftWhileRightHeld", {"\x1b[<2;22;1M\x1b[<0;22;1M"}, "m21,0," + R + " m21,0," + LR},
    DecodeCase{"LeftAloneAgainAfterRightUp",
               {"\x1b[<2;5;1M\x1b[<2;5;1m\x1b[<0;22;1M"}, "m4,0," + R + " m4,0," + Up + " m21,0," + L},
    DecodeCase{"ReleaseOfRightLeavesLeftButIsNoClick",
               {"\x1b[<0;22;1M\x1b[<2;22;1M\x1b[<2;22;1m"},
               "m21,0," + L + " m21,0," + LR + " m21,0," + std::to_string(Left_Button | Other_Mouse)},
    DecodeCase{"CtrlClick", {"\x1b[<16;22;1M"}, "m21,0," + std::to_string(Left_Button | Other_Mouse)},
    DecodeCase{"ShiftClick", {"\x1b[<4;22;1M"}, "m21,0," + std::to_string(Left_Button | Other_Mouse)},
    DecodeCase{"AltClick", {"\x1b[<8;22;1M"}, "m21,0," + std::to_string(Left_Button | Other_Mouse)},
    DecodeCase{"ExtraButton", {"\x1b[<128;22;1M"}, "m21,0," + Up},
    DecodeCase{"LegacyRelease", {"\x1b[M !!\x1b[M#!!"}, "m0,0," + L + " m0,0," + Up},
    DecodeCase{"ParameterTooManyIsAKey", {"\x1b[<0;22;1;5Mx"}, "k0 k120"},
    DecodeCase{"WheelUp", {"\x1b[<64;22;1M"}, "m21,0," + Up},
    DecodeCase{"OtherRow", {"\x1b[<0;22;5M"}, "m21,4," + L},
    DecodeCase{"OutsideTheGameIsClampedAndNoClick", {"\x1b[<0;300;99M\x1b[<0;0;0m"},
               "m79,20," + std::to_string(Left_Button | Other_Mouse) + " m0,0," + Up},
    DecodeCase{"MalformedIsAKey", {"\x1b[<0;22Mx"}, "k0 k120"}),
    [](const auto& info) { return std::string(info.param.name); });

// Any split of a stream into chunks decodes to the same events.
TEST(Decoder, ChunkingDoesNotMatter)
{
    const std::string stream =
        "go\x1b[A\x1bOP\x1b[<0;22;1M\x1b[<0;22;1m\x1b[15;2~\x1b[<2;9;3M\x1bx\r\x7f\x1b[[B\xffz";
    const std::string whole = decode({stream});
    // Both ends are included, so an empty chunk is also fed, once before and once after the whole
    // stream.
    for (size_t cut = 0; cut <= stream.size(); ++cut)
        ASSERT_EQ(decode({stream.substr(0, cut), stream.substr(cut)}), whole) << "cut at " << cut;
    std::vector<std::string> bytes;
    // Byte by byte is the hardest split: each sequence stays open over several feeds.
    for (char byte : stream)
        bytes.push_back(std::string(1, byte));
    EXPECT_EQ(decode(bytes), whole);
    // Comparing splits with each other would not notice a decoder that is wrong in the same way
    // each time, so the reference itself is checked against written-out events.
    EXPECT_EQ(whole, "k103 k111 k0 k0 m21,0," + L + " m21,0," + Up + " k0 m8,2," + R +
                         " k0 k13 k8 k0 k255 k122");
}

// Sequences and keys mixed at random and cut into random chunks: each piece
// gives exactly its own event, whatever stands next to it.
TEST(Decoder, RandomMixOfKeysAndSequences)
{
    // Each piece must leave the decoder as it found it. The mouse pieces therefore release the
    // button they press; one left held would turn a later right press into both buttons. A lone
    // ESC is not among them, since the byte after it would join it. The literal for ESC and "b" is
    // split because b would otherwise be read as another hex digit.
    const std::pair<std::string, std::string> pieces[] = {
        {"a", "k97"}, {"Z", "k90"}, {" ", "k32"}, {"7", "k55"}, {"\r", "k13"}, {"\x7f", "k8"},
        {"\xff", "k255"}, {"\x1b[A", "k0"}, {"\x1bOP", "k0"}, {"\x1b[1;5D", "k0"}, {"\x1b[24~", "k0"},
        {"\x1b[I", "k0"}, {"\x1b[[C", "k0"}, {"\x1bOw", "k0"}, {"\x1b" "b", "k0"},
        {"\x1b[<2;3;4M\x1b[<2;3;4m", "m2,3," + R + " m2,3," + Up},
        {"\x1b[<0;9;1M\x1b[<32;8;1M\x1b[<0;8;1m", "m8,0," + L + " m7,0," + L + " m7,0," + Up},
    };
    // A fixed seed repeats the same rounds on each run, and taking remainders avoids the standard
    // distributions, whose results differ between libraries.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        std::string stream, expected;
        for (int i = 0; i < 30; ++i) {
            const auto& [bytes, event] = pieces[random() % std::size(pieces)];
            stream += bytes;
            expected += (expected.empty() ? "" : " ") + event;
        }
        std::vector<std::string> chunks;
        for (size_t at = 0; at < stream.size();) {
            // From 1 to 6 bytes, never 0, so the loop always advances. A mouse report such as the
            // 9 bytes of ESC [ < 2;3;4M is thus always cut at least once. At the end of the stream
            // substr shortens the last chunk.
            size_t length = 1 + random() % 6;
            chunks.push_back(stream.substr(at, length));
            at += length;
        }
        ASSERT_EQ(decode(chunks), expected) << "round " << round;
    }
}

TEST(Decoder, PendingUntilTheSequenceEnds)
{
    Decoder decoder;
    std::vector<Event> events;
    decoder.feed("\x1b", events);
    EXPECT_TRUE(decoder.pending());
    decoder.feed("[1;", events);
    EXPECT_TRUE(decoder.pending());
    EXPECT_TRUE(events.empty());
    // The letter A ends the sequence; the digit before it is still a parameter.
    decoder.feed("5A", events);
    EXPECT_FALSE(decoder.pending());
    ASSERT_EQ(events.size(), 1u);
    decoder.flush(events); // nothing open: nothing added
    EXPECT_EQ(events.size(), 1u);
}

// A lone ESC is resolved by the pause after it: the caller flushes, and the
// bytes that follow later start afresh.
TEST(Decoder, PauseAfterEscape)
{
    Decoder decoder;
    std::vector<Event> events;
    decoder.feed("\x1b", events);
    decoder.flush(events);
    // Without the flush before it, this would complete an arrow key and give a single k0. After
    // it, "[" and "A" are plain characters, 91 and 65.
    decoder.feed("[A", events);
    std::string words;
    for (auto& event : events)
        words += word(event) + " ";
    EXPECT_EQ(words, "k0 k91 k65 ");
}

} // namespace
