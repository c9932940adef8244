#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

/// The wall clock: the one source of the date and time of day.
/// Game code reads it only through `Clock::get()`, so tests can install a fake.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the Unix epoch.
    virtual std::int64_t now() const = 0;
    /// `now()` broken down into the device's local calendar fields.
    virtual std::tm localNow() const = 0;

    /// The installed clock (the system clock unless a test installed another).
    static const Clock& get();
    /// Installs a clock; nullptr restores the system clock. The caller keeps it alive.
    static void install(const Clock* clock);
};

/// The system clock in the local time zone.
class SystemClock : public Clock {
public:
    std::int64_t now() const override;
    std::tm localNow() const override;
};

/// A clock that stands still at a local date and time that tests set and advance.
/// Its fields are taken as given (no time zone), so days and years can be crossed exactly.
class FakeClock : public Clock {
public:
    /// Sets the clock to a local date and time (month 1 … 12).
    void set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Moves the clock by a number of seconds (negative sets it back).
    void advance(std::int64_t seconds);

    std::int64_t now() const override { return seconds_; }
    std::tm localNow() const override;

private:
    std::int64_t seconds_ = 0;
};

/// The clock of a repeatable run: it starts at a set local date and time and moves only with
/// the frames the game steps (and the jumps a host asks for), so the same frames read the
/// same times however fast they ran.
class SteppedClock : public FakeClock {
public:
    /// Moves the clock on by one frame of `seconds`; whole seconds show as they add up.
    void step(double seconds);

private:
    double pending_ = 0;
};

}  // namespace engine
