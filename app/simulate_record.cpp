/*
 * Writes a simulated run to disk: timeline rows sampled from the GameVar globals, a list of
 * first-time events held in memory, and a gnuplot script run through the shell. Open has to
 * succeed before Row, since it opens the stream the rows go to. Finish comes last: it closes that
 * stream, writes the milestones and script, then draws. Milestones reach the disk only there, so a
 * run that ends earlier leaves just the timeline.
 */
#include "app/simulate_record.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/game_var.h"

using GV = GameVar;

namespace {

int Blessings() { return int(GV::BISUK_1_DESTROY) + int(GV::BISUK_2_DESTROY) + int(GV::BISUK_3_DESTROY); }

int MissionsPassed() {
    return GV::mission_1_crt_level + GV::mission_2_crt_level + GV::mission_3_crt_level + GV::mission_4_crt_level +
           GV::mission_5_crt_level;
}

// Names go into a shell line: keep them inside single quotes.
std::string Quoted(const std::string& s) {
    // Single quotes have no escape inside them in a shell, so each one closes the string, adds an
    // escaped quote and reopens it: it's becomes 'it'\''s'.
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Depth and coins start at 0, which a log scale cannot show: they are drawn
// from 1 up. Pickaxes share the right-hand axis.
const char* const kChart = R"(set datafile separator ','
set terminal pngcairo size 1200,800 font 'NanumSquareRound,11'
set output 'timeline.png'
set multiplot layout 2,1 title 'Toseong simulation: %s'
set xlabel 'game time (hours)'
set grid
set logscale y
set ylabel 'metres / coins'
set y2label 'pickaxe'
set y2range [0:48]
set y2tics 0,4,48
set ytics nomirror
set key left top
plot 'timeline.csv' using ($1/3600):($4>0?$4:1) with lines lw 2 title 'deepest dive (m)', \
     '' using ($1/3600):($5>0?$5:1) with lines lw 1 title 'coins', \
     '' using ($1/3600):8 axes x1y2 with steps lw 2 title 'pickaxe'
unset logscale y
unset y2label
unset y2tics
set ytics mirror
set ylabel 'count'
set yrange [0:*]
plot '' using ($1/3600):16 with steps lw 2 title 'blessings', \
     '' using ($1/3600):17 with steps lw 2 title 'missions passed', \
     '' using ($1/3600):18 with steps lw 2 title 'family digging', \
     '' using ($1/3600):19 with steps lw 2 title 'breakthroughs'
unset multiplot
)";

}  // namespace

std::string SimClockText(double seconds) {
    // Fractions are cut, not rounded, and hours never roll over into days: 43503.9 gives
    // 12h05m03s, 360000 gives 100h00m00s.
    const long s = long(seconds);
    char t[32];
    std::snprintf(t, sizeof t, "%ldh%02ldm%02lds", s / 3600, s / 60 % 60, s % 60);
    return t;
}

bool SimRecord::Open(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories also returns false for a folder that already exists, so the error code
    // and a second look decide instead.
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the folder " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    dir_ = dir;
    timeline_.open(dir + "/timeline.csv");
    if (!timeline_) {
        error = "cannot write " + dir + "/timeline.csv";
        return false;
    }
    // Row writes its fields in this order and kChart picks columns by number (4, 5, 8 and 16 to
    // 19), so a column added in the middle means changing all three.
    timeline_ << "seconds,clock,depth_m,deepest_m,coins,rubies,stars,pickaxe,"
                 "total_earn,total_power,total_ox,total_hp,total_restore,boxes_opened,red_balls,"
                 "blessings,missions_passed,family,breakthroughs\n";
    return true;
}

void SimRecord::Row(double seconds) {
    // Raised before the row is written, so the deepest column is never below the depth beside it.
    // Depths of 40 and then 10 both show 40.
    if (GV::cur_meter > deepest_) deepest_ = GV::cur_meter;
    timeline_ << long(seconds) << ',' << SimClockText(seconds) << ',' << GV::cur_meter.ToString() << ','
              << deepest_.ToString() << ',' << GV::COIN.ToString() << ',' << GV::GOLD.ToString() << ',' << GV::STAR
              << ',' << GV::kok_index << ',' << GV::TOTAL_EARN_KIM.ToString() << ','
              << GV::TOTAL_POWER_KIM.ToString() << ',' << GV::TOTAL_OX_KIM.ToString() << ','
              << GV::TOTAL_HP_KIM.ToString() << ',' << GV::TOTAL_RESTORE_KIM.ToString() << ',' << GV::YUMUL_OPEN_NUM
              << ',' << GV::RED_BALL << ',' << Blessings() << ',' << MissionsPassed() << ',' << GV::KOK_MAN_NUM
              << ',' << GV::DOLPA_INDEX << '\n';
}

void SimRecord::Milestone(double seconds, const std::string& what) {
    // insert reports false for a name already in the set, so the first time stands and later ones
    // are dropped.
    if (!seen_.insert(what).second) return;
    milestones_.push_back({seconds, what, GV::cur_meter.ToString()});
}

bool SimRecord::Finish(const std::string& title, std::string& error) {
    // Flushes the rows still buffered; gnuplot reads the file from another process.
    timeline_.close();
    {
        std::ofstream m(dir_ + "/milestones.csv");
        if (!m) {
            error = "cannot write " + dir_ + "/milestones.csv";
            return false;
        }
        m << "seconds,clock,milestone,depth_m\n";
        for (const SimMilestone& s : milestones_)
            m << long(s.seconds) << ',' << SimClockText(s.seconds) << ',' << s.what << ',' << s.depth << '\n';
    }
    const std::string script = dir_ + "/timeline.gp";
    {
        std::ofstream g(script);
        std::string text = kChart;
        // Only the first %s is replaced, and kChart must keep one: without it find gives npos and
        // replace throws.
        text.replace(text.find("%s"), 2, title);
        g << text;
        if (!g) {
            error = "cannot write " + script;
            return false;
        }
    }
    // The script names its files without a folder, hence the cd. The -- lets a folder name begin
    // with a dash, and a failed cd skips gnuplot and gives a non-zero status.
    const std::string line = "cd -- " + Quoted(dir_) + " && gnuplot timeline.gp 2>gnuplot.log";
    if (std::system(line.c_str()) != 0) {
        error = "gnuplot could not draw timeline.png (is gnuplot-nox installed? see " + dir_ + "/gnuplot.log)";
        return false;
    }
    return true;
}
