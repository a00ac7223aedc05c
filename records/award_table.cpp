// The award table. Flags and counters are stored by number, so the pages, the order of the
// rows and every text stay exactly as they are.
#include "level/roster.h"
#include "records/awards.h"

// AchShift puts the next row at number (page - 1) * 40, and each AddAch takes the next number, so
// a row's number comes only from its position. Adding, removing or moving a row renumbers every
// later row on its page, and the flags and counters stored by number would then belong to other
// awards. AddAch skips from slot 30 to the next page's slot 1, but no page here holds more than 26
// rows, so none spills over.
void DefineAwards() {
    // Page 1: progress through days, adventures, weekends, whole weeks and months.
    AchShift(1);
    // Header rows use up a number like any award, so page 1 runs from 1 to 22 as the trailing
    // comments show.
    AddAch("A Day's Work", "Header");  // 1
    AddAch("Had a Go", "You found the Start button! :D");  // 2
    AddAch("Completed a Level", "Your first level done and dusted.");  // 3
    AddAch("Halfway There", "You reached level 3.");  // 4
    AddAch("Completed a Day", "Managed to beat all four of the levels in a day.  Well done!");  // 5
    // The recount grants 7 to 10: 7 when all five weekdays of a week were played, 8 when all were
    // past level 2, 9 when all were completed, and 10 once more than four such weeks are counted.
    AddAch("The Adventure", "Header");  // 6
    AddAch("Tackled an Adventure", "You've attempted all 5 parts of a week's adventure.");  // 7
    AddAch("Half an Adventure",
           "Reached at least level 3 on all 5 parts of a week's adventure.");  // 8
    AddAch("The Whole Adventure", "Complete every part of an adventure.");  // 9
    AddAch("Adventurous", "Complete multiple adventures.");  // 10
    AddAch("Weekends", "Header");  // 11
    // The recount grants 16 when the Saturday and Sunday of one week were both completed, and 17
    // once more than four such weeks are counted.
    AddAch("Long Walk", "Went for a nice long walk on a Saturday.");  // 12
    AddAch("Wandering On", "Halfway through a Saturday stroll.");  // 13
    AddAch("Quicker to Find", "Tackled a short Sunday.");  // 14
    AddAch("Harder to Kill", "Halfway through the challenge of kings.");  // 15
    AddAch("Weekender", "Complete adjoined Saturday and Sunday games.");  // 16
    AddAch("Happy at Weekends", "Complete multiple Saturday and Sunday games.");  // 17
    AddAch("Questing", "Header");  // 18
    // The recount grants 19 and 20 for all seven days of a week (played, completed), and 21 and 22
    // when the count of distinct days played or completed equals the month's length.
    AddAch("Kettlerun", "Played every day for a whole week.");  // 19
    AddAch("Kettlerun (Success!)", "Complete an entire week's games.");  // 20
    AddAch("A Bad Month", "Tackled every day of an entire month.");  // 21
    AddAch("A Job Well Done", "Managed to complete an entire month's worth of games!");  // 22

    // Page 3: the weekday challenges: one and several completed adventures of each weekday.
    AchShift(3);
    AddAch("Daily Challenges", "Header");  // 81
    // The recount grants the "(x5)" row of weekday w (0 Monday) as 83 + 2 * w: Monday is 83 and
    // Sunday is 95. That holds only while each weekday keeps its pair in Monday-to-Sunday order.
    AddAch("Novice", "Complete a simple Monday Adventure");  // 82
    AddAch("Novice (x5)", "Complete Multiple Mondays");  // 83
    AddAch("Learning", "Complete a Tuesday Adventure");  // 84
    AddAch("Learning (x5)", "Complete Multiple Tuesdays");  // 85
    AddAch("Water Wings", "Complete a Watery Wednesday Adventure");  // 86
    AddAch("Water Wings (x5)", "Complete Multiple Wednesdays");  // 87
    AddAch("Risky", "Complete a hard Thursday Adventure");  // 88
    AddAch("Risky (x5)", "Complete Multiple Thursdays");  // 89
    AddAch("Reckless", "Complete a difficult Friday Adventure");  // 90
    AddAch("Reckless (x5)", "Complete Multiple Fridays");  // 91
    AddAch("Wanderer", "Complete a lengthy Saturday Adventure");  // 92
    AddAch("Wanderer (x5)", "Complete Multiple Saturdays");  // 93
    AddAch("Impatient", "Complete a quick Sunday Adventure");  // 94
    AddAch("Impatient (x5)", "Complete Multiple Sundays");  // 95

    // Page 5: points, tokens, extra lives and three single feats.
    AchShift(5);
    // Some row numbers are also lifetime counters in Achieved. This header's 161 is TotScore,
    // where Gimme adds every point, and 166 and 173 are TotTokens and TotLives.
    AddAch("Scoring", "Header");  // 161
    AddAch("1,000", "Scored more than 1,000 points in a single game.");  // 162
    AddAch("10,000", "Scored more than 10,000 points in a single game.");  // 163
    AddAch("100,000", "Scored more than 100,000 points in total.");  // 164
    AddAch("Millionaire", "Scored more than a million points in total.");  // 165
    AddAch("Tokens", "Header");  // 166
    AddAch("50", "Got an extra life by grabbing 50 tokens in a game.");  // 167
    AddAch("250", "Collected more than 250 tokens in a single game.");  // 168
    AddAch("5,000", "Collected more than 5,000 tokens on your quest.");  // 169
    AddAch("15,000", "Collected more than 15,000 tokens on your quest.");  // 170
    AddAch("50,000", "Collected more than 50,000 tokens on your quest.");  // 171
    AddAch("Mr Money Bags", "Collected far too many tokens!");  // 172
    AddAch("Extra Lives", "Header");  // 173
    AddAch("1", "You got a life!");  // 174
    AddAch("5", "5 extra lives in the same game.");  // 175
    AddAch("10", "You've earned 10 extra lives in a game.");  // 176
    AddAch("25", "Wow!  Twenty Five extra lives in a single game!?");  // 177
    AddAch("1,000", "You've earned over 1,000 extra lives, so far.");  // 178
    AddAch("Zazod", "Captured and collected a Zazod.");  // 179
    AddAch("Friendly", "Rescued the enemy!");  // 180
    AddAch("Frozen", "Froze and collected 6 enemies.");  // 181

    // Page 6: weapons, continues and clean wins.
    AchShift(6);
    // Likewise 203, 205 and 207 are the TotFlowers, TotIce and TotSpheres counters.
    AddAch("Weapons", "Header");  // 201
    AddAch("Flower", "Threw a Flower");  // 202
    AddAch("Flower Power", "Threw over 500 flowers");  // 203
    AddAch("Ice Grass", "Threw one of those Ice things.");  // 204
    AddAch("Hyper Ice Grass", "Threw over 500 odd looking splodges.");  // 205
    AddAch("Sphere", "Threw a Sphere.");  // 206
    AddAch("Sphere Chucker", "Threw over 500 spheres.");  // 207
    AddAch("Continue?", "Header");  // 208
    AddAch("CREDIT", "Collected all 6 letterboards to earn a continue.");  // 209
    AddAch("Continued", "Continued your game.");  // 210
    AddAch("Try, try again", "Continued twice.");  // 211
    AddAch("Winning", "Header");  // 212
    AddAch("Flawless Victory", "A whole level without losing a life.");  // 213
    AddAch("Taking home a Prize", "Took home a Flower");  // 214

    // Page 7: odd feats.
    AchShift(7);
    AddAch("Oddball Bonuses!", "Header");  // 241
    AddAch("Eeeuw, Squishy", "Hopped on a Dizudi");  // 242
    AddAch("Take a Ride", "Crossed the line!");  // 243
    AddAch("Cold Swirly Thing", "Froze a spinner!  Not many other ways to kill that!");  // 244
    AddAch("Combo 3", "Hit 3 baddies with the same Flower");  // 245
    AddAch("Combo 5", "Hit 5 baddies with the same Flower");  // 246
    AddAch("Combo 10", "Hit 10 baddies with the same Flower");  // 247
    AddAch("Tumbled", "Fell without stopping.");  // 248
    AddAch("Wheeeee", "Fell past the screen 5 times!");  // 249
    AddAch("You can stop, now", "This isn't Portal, you know...");  // 250
    AddAch("D'oh!", "Don't eat the bananas");  // 251
    AddAch("Happy Bananas", "The bananas went home!");  // 252
    // 253 is also TotSprings, a lifetime counter.
    AddAch("Bouncy Bouncy", "Really likes springs");  // 253
    AddAch("Pop!", "You burst a bubble!");  // 254
    AddAch("Rainbow Brite", "Sent a Wimbletoe Home.");  // 255
    AddAch("Double Rainbow!", "What does this mean?");  // 256

    // Pages 19 and 20: a "Defeated" award for every enemy kind, titled from the roster.
    // Kind 6 (the second "Duckie") keeps its number as an untitled heading.
    AchShift(19);
    // The header takes 721, so kind k lands on 721 + k (kind 1 on 722, kind 25 on 746). That is
    // KilledAward's 720 + k + 1. Kind 6's empty name still holds its number: Killed sets its flag,
    // but GiveAchieve announces only named awards, so it stays silent.
    AddAch("Kills", "Header");  // 721
    for (int k = 1; k <= 25; ++k) {
        if (k == 6)
            AddAch("", "Header");
        else
            AddAch(BadName[k], "Defeated");  // 721 + k
    }
    // Page 20 starts at 760 and its header takes 761, so kind 26 lands on 762. That matches
    // KilledAward's 720 + k + 16.
    AchShift(20);
    AddAch("", "Header");  // 761
    for (int k = 26; k <= 50; ++k) AddAch(BadName[k], "Defeated");  // 736 + k
}

// Pages 22 and 23: a "Collected" award for the hat of every kind that can be met at random.
// Kinds 4 and 6, and every kind of hardness 0, keep their numbers as untitled headings.
void AddHatPages() {
    // Page 22 starts at 840, which is TotHats. The header takes 841 and kind k takes 841 + k,
    // which is WornAward's 840 + k + 1.
    AchShift(22);
    AddAch("Hats", "Header");  // 841
    for (int k = 1; k <= 25; ++k) {
        // Kinds 4 and 6 are untitled whatever their hardness, and the row is still added so that
        // later kinds keep their numbers.
        if (k != 4 && k != 6 && BadHard[k] != 0)
            AddAch(BadName[k], "Collected");  // 841 + k
        else
            AddAch("", "Header");
    }
    // Page 23 starts at 880, so the header is 881 and kind 26 lands on 882, WornAward's 840 + k +
    // 16.
    AchShift(23);
    AddAch("", "Header");  // 881
    for (int k = 26; k <= 50; ++k) {
        if (BadHard[k] != 0)
            AddAch(BadName[k], "Collected");  // 856 + k
        else
            AddAch("", "Header");
    }
}
