#pragma once

class FunnyNumber;

/// What the economy gives and takes: peas and boosters, written to the profile at once, so
/// nothing won or paid for is lost whatever happens to the screen that showed it. Sums stay
/// within an int, so a hand-edited profile near the limit never wraps to a debt.
class Rewards {
public:
    /// `a + b`, held at the limits of an int.
    static int saturatingAdd(int a, int b);

    /// Adds peas to the stored balance, read with `readDefault` when absent; returns the new
    /// balance.
    static int addPeas(int amount, int readDefault);
    /// Takes `amount` peas from the stored balance when it holds them; false, and nothing
    /// taken, when it does not.
    static bool spendPeas(int amount);
    /// The stored balance.
    static int getPeas();
    /// Adds `count` boosters of `item` (1 … 4) to its stock, read with 0 when absent;
    /// returns the new stock.
    static int addItems(int item, int count);

    /// Shows a new balance on a peas display: it counts there over `frames` frames and, after
    /// `popDelay` seconds, swells to full size and settles back to its own. Nothing without a
    /// display.
    static void showPeas(FunnyNumber* display, int total, int frames, float popDelay);
};
