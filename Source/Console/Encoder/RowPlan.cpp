// The encoder's row planner. Each row that changed is planned on its own by
// a shortest-path search over (column, pen): print a cell (changed or not, in
// any pen that draws it alike), step the cursor over unchanged cells, or erase
// the rest of the row; the cost of each step is its bytes. After the last
// column of a terminal exactly 80 wide the cursor's column is not trusted
// (terminals differ about the pending wrap), and an erase (EL, where the
// terminal has it) is used only where it paints the right background: with
// background colour erase, and in the game's background colour wherever the
// erase reaches into the margin.
#include <algorithm>
#include <limits>
#include <vector>

#include "Encoder.h"
#include "Parts.h"

namespace con {

namespace {

constexpr int Infinite = std::numeric_limits<int>::max() / 4;

} // namespace

bool Encoder::may_erase(int background) const
{
    // The erase runs to the window's edge: past the game it must leave the
    // margin's colour, the game's background. Reverse video is no colour an
    // erase paints.
    return erase_paints_ && !bg_[background].attribute &&
           (background == bg(attribute(Cell{})) || left_ + Width == columns_);
}

// The plan of one row: the cheapest way found to each (column, pen) state,
// and how it was reached.
struct Encoder::Row_Plan {
    enum Step : uint8_t { None, Enter, Print, Skip, Erase };
    struct Way {
        int cost = Infinite;
        Step step = None;
        uint8_t from_x = 0;
        uint16_t from_pen = 0;
    };
    std::vector<int> pens; // attributes; -1 for a pen not known
    std::vector<Way> ways; // (Width + 1) x pens
    Way& at(int x, size_t pen) { return ways[static_cast<size_t>(x) * pens.size() + pen]; }
};

void Encoder::encode_row(const Buffer& screen, int y, Cursor next, std::string& out)
{
    const uint16_t* shown = shown_ + y * Width;
    uint16_t want[Width];
    bool dirty[Width];
    int first_dirty = -1;
    for (int x = 0; x < Width; ++x) {
        want[x] = look(screen.at(x, y));
        dirty[x] = want[x] != shown[x];
        if (dirty[x] && first_dirty < 0)
            first_dirty = x;
    }
    if (first_dirty < 0)
        return;
    // next_dirty[x]: the first changed cell at x or after it, Width if none.
    // blank_from[x]: the background of the spaces filling x to the end, -1 if
    // the rest of the row is not all spaces of one background.
    int next_dirty[Width + 1], blank_from[Width + 1];
    next_dirty[Width] = Width;
    blank_from[Width] = -2;
    for (int x = Width - 1; x >= 0; --x) {
        next_dirty[x] = dirty[x] ? x : next_dirty[x + 1];
        int background = want[x] >> 8 == ' ' ? bg(want[x]) : -1;
        blank_from[x] = background >= 0 && (blank_from[x + 1] == -2 || blank_from[x + 1] == background)
                            ? background
                            : -1;
    }

    // The pens worth having: every colour of the row as foreground with
    // every one as background, and the pen the terminal has now.
    Row_Plan plan;
    std::vector<int> fores, backs;
    auto add = [](std::vector<int>& list, int value) {
        if (std::find(list.begin(), list.end(), value) == list.end())
            list.push_back(value);
    };
    for (int x = 0; x < Width; ++x) {
        int attr = attribute(screen.at(x, y));
        if (want[x] >> 8 != ' ')
            add(fores, fg(attr));
        add(backs, bg(attr));
    }
    if (pen_ >= 0) {
        add(fores, fg(pen_));
        add(backs, bg(pen_));
    }
    if (fores.empty())
        fores.push_back(fg(attribute(screen.at(0, y))));
    for (int f : fores)
        for (int b : backs)
            plan.pens.push_back(f | b << 4);
    size_t entry_pen = static_cast<size_t>(std::find(plan.pens.begin(), plan.pens.end(), pen_) - plan.pens.begin());
    if (entry_pen == plan.pens.size())
        plan.pens.push_back(pen_); // not known
    const size_t pens = plan.pens.size();
    plan.ways.resize((Width + 1) * pens);

    // For each cell the pens that draw it as it should look, and for each
    // background the pens that erase in it.
    std::vector<uint16_t> drawing;
    int drawing_from[Width + 1];
    for (int x = 0; x < Width; ++x) {
        drawing_from[x] = static_cast<int>(drawing.size());
        for (size_t q = 0; q < pens; ++q) {
            int attr = plan.pens[q];
            if (attr >= 0 && bg(attr) == bg(want[x]) && (want[x] >> 8 == ' ' || fg(attr) == fg(want[x])))
                drawing.push_back(static_cast<uint16_t>(q));
        }
    }
    drawing_from[Width] = static_cast<int>(drawing.size());

    auto relax = [&plan](int x, size_t pen, int cost, Row_Plan::Step step, int from_x, size_t from_pen) {
        Row_Plan::Way& way = plan.at(x, pen);
        if (cost < way.cost)
            way = {cost, step, static_cast<uint8_t>(from_x), static_cast<uint16_t>(from_pen)};
    };
    for (int x = 0; x <= first_dirty; ++x)
        relax(x, entry_pen, motion_length(cursor_, x, y), Row_Plan::Enter, 0, 0);

    // The row ends at a column with a pen: its cost includes the way on to
    // the next row's first change (or the frame's final cursor).
    int best_end = Infinite, end_x = 0;
    size_t end_pen = 0;
    bool end_erases = false;
    size_t erase_pen = 0;
    // The moves within the row and on from it, each found once per column.
    int onward[Width + 2], skip[Width];
    std::fill(std::begin(onward), std::end(onward), -1);
    std::fill(std::begin(skip), std::end(skip), -1);
    auto finish = [&](int x, int cursor_x, int cost, bool erases, size_t pen, size_t from_pen) {
        int& way_on = onward[cursor_x + 1];
        if (way_on < 0)
            way_on = motion_length(Cursor{cursor_x, y}, next.x, next.y);
        cost += way_on;
        if (cost < best_end) {
            best_end = cost, end_x = x, end_pen = from_pen, end_erases = erases, erase_pen = pen;
        }
    };
    int right_margin = left_ + Width < columns_;
    for (int x = 0; x <= Width; ++x) {
        for (size_t p = 0; p < pens; ++p) {
            int cost = plan.at(x, p).cost;
            if (cost >= Infinite)
                continue;
            int pen = plan.pens[p];
            if (x == Width) {
                finish(x, right_margin ? Width : -1, cost, false, p, p);
                continue;
            }
            if (next_dirty[x] == Width)
                finish(x, x, cost, false, p, p);
            // Print this cell in any pen that draws it as it should look.
            for (int i = drawing_from[x]; i < drawing_from[x + 1]; ++i) {
                size_t q = drawing[static_cast<size_t>(i)];
                relax(x + 1, q, cost + sgr_cost(pen, plan.pens[q]) + 1, Row_Plan::Print, x, p);
            }
            if (!dirty[x] && next_dirty[x] < Width) {
                if (skip[x] < 0)
                    skip[x] = motion_length(Cursor{x, y}, next_dirty[x], y);
                relax(next_dirty[x], p, cost + skip[x], Row_Plan::Skip, x, p);
            }
            // The spaces to the end share one background, so any pen that
            // draws the last of them erases them all.
            if (blank_from[x] >= 0 && next_dirty[x] < Width && may_erase(blank_from[x]))
                for (int i = drawing_from[Width - 1]; i < drawing_from[Width]; ++i) {
                    size_t q = drawing[static_cast<size_t>(i)];
                    finish(x, x, cost + sgr_cost(pen, plan.pens[q]) + 3, true, q, p);
                }
        }
    }

    // Walk back from the chosen end, then send the steps in order.
    std::vector<std::pair<int, size_t>> states;
    for (int x = end_x, p = static_cast<int>(end_pen);;) {
        states.emplace_back(x, p);
        const Row_Plan::Way& way = plan.at(x, static_cast<size_t>(p));
        if (way.step == Row_Plan::Enter)
            break;
        x = way.from_x;
        p = way.from_pen;
    }
    std::reverse(states.begin(), states.end());
    out += motion(cursor_, states.front().first, y);
    cursor_ = {states.front().first, y};
    for (size_t i = 1; i < states.size(); ++i) {
        auto [x, p] = states[i];
        const Row_Plan::Way& way = plan.at(x, p);
        if (way.step == Row_Plan::Skip) {
            out += motion(cursor_, x, y);
        } else {
            set_pen(out, plan.pens[p]);
            out += static_cast<char>(want[way.from_x] >> 8);
            shown_[y * Width + way.from_x] = want[way.from_x];
        }
        cursor_ = {x, y};
    }
    if (cursor_.x == Width && !right_margin)
        cursor_.x = -1;
    if (end_erases) {
        set_pen(out, plan.pens[erase_pen]);
        out += "\x1b[K";
        for (int x = end_x; x < Width; ++x)
            shown_[y * Width + x] = want[x];
    }
}

} // namespace con
