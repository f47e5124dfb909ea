#pragma once

namespace common::dialogs {

// The running totals of the play statistics, both in points.
class BetWin {
public:
    explicit BetWin(double bet = 0, double win = 0) : bet(bet), win(win) {}

    void reset() { bet = win = 0; }
    void add(const BetWin& other) {
        bet += other.bet;
        win += other.win;
    }
    BetWin clone() const { return *this; }

    double bet;
    double win;
};

} // namespace common::dialogs
