#pragma once
// What one star of the star draw gives. A draw decides and credits every
// star's prize the moment the stars are spent, in the same step, so a save
// (pause, close, a killed process) never holds the stars taken without what
// they bought; the reveal only shows what was already given.
#include <string>

#include "core/big_int.h"


struct StarPrize {
    enum class Kind { Coin, Ruby, RedBall, Equipment, Drill, Treasure };
    Kind kind = Kind::Coin;
    int roll = 0;       // the 1..1000 that chose ancient or normal
    int index = 0;      // equipment 1..13, drill piece 1..19, treasure 1..6
    BigInt coins;       // the coins of a coin prize
    std::string title;  // "<고대장비>", "<고대드릴>", "<고대보물>"; empty for a normal prize
    std::string name;   // the prize's name line(s)
    bool ancient() const { return kind >= Kind::Equipment; }
};

// Whether a roll of 1..1000 gives an ancient item at the current rate: the
// rate times ten against the roll, in single precision.
bool IsAncientRoll(int r);

// Rolls one star with the game's random source and credits its prize.
StarPrize DrawStarPrize();

// The steps of a roll, each crediting what it gives. `n` is the normal
// prize's 1..10 and `sort` the ancient kind's 1..3.
StarPrize GiveNormal(int n);
StarPrize GiveAncient(int sort);
StarPrize GiveCostume();  // a treasure once all 13 pieces are owned
StarPrize GiveDrill();    // equipment (or a treasure) once all 19 pieces are owned
StarPrize GiveBomul();

// "1번째 드릴조각" .. "19번째 드릴조각".
std::string DrillPieceName(int piece);
// "고대아이템 확률: 10.0%".
std::string AncientRateText();
