#pragma once

/// The flag an opener keeps so that its popup does not open twice: the opener sets it and
/// hands its address over, the popup clears it as it closes. Without a flag nothing happens.
class OpenerFlag {
public:
    /// Takes the opener's flag (nullptr: none).
    void set(bool* openerFlag) { flag = openerFlag; }
    /// Clears the opener's flag.
    void clear() const {
        if (flag)
            *flag = false;
    }

private:
    bool* flag = nullptr;  // a member of the opener, which outlives the popup
};
