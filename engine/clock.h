#pragma once
// Local date and time, behind an interface so the console and tests can set
// the clock by hand.
#include <ctime>
#include <memory>
#include <string>

namespace eng {

struct DateTime {
    int year = 2000, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;  // local time
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime t = {}) : t_(t) {}
    DateTime Now() const override { return t_; }
    void Set(DateTime t) { t_ = t; }
    void Advance(double seconds);  // may be negative; carries into days, months, years

private:
    DateTime t_;
    double frac_ = 0;  // seconds below one, kept so many small steps add up
};

// The clock the game reads; a SystemClock until another is installed.
Clock& CurrentClock();
void SetClock(std::shared_ptr<Clock> clock);  // nullptr puts the system clock back

// .NET-style custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s tt t,
// 'quoted' or "quoted" literal text, \x for a literal x; any other character
// stands for itself. tt gives "AM"/"PM", t gives "A"/"P".
std::string FormatDateTime(const DateTime& t, const std::string& pattern);
std::string FormatDateTime(const std::tm& t, const std::string& pattern);

DateTime FromTm(const std::tm& t);
std::tm ToTm(const DateTime& t);
// Days since 1970-01-01 (proleptic Gregorian), and back.
long long DaysFromCivil(int y, int m, int d);
void CivilFromDays(long long days, int& y, int& m, int& d);

}  // namespace eng
