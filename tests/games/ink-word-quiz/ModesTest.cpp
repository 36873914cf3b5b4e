// The four modes: the countdown, the draws, judging, the score and best, the timer's
// speed, the end of a run (records and wallet), the rescue flag, random answers, and the
// colour tables (checked before a run; a word the table does not know is never right).
#include <algorithm>
#include <climits>
#include <functional>
#include <set>

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "tests/games/ink-word-quiz/InkWordQuizFixture.h"

namespace inkwordquiztest {
namespace {

// The helpers read the fixture's mode pointer, so a test must call StartMode, or set mode itself,
// before using them. They see the question through the same labels and images as the player and
// look the colours up in the running mode's own table.
class Modes : public InkWordQuizTest {
protected:
    // Compares colours exactly, which works because the question shows table colours unchanged. A
    // colour from outside the table gives -1.
    int IndexOf(const Color& c) const {
        for (size_t i = 0; i < mode->colorData.size(); ++i)
            if (mode->colorData[i].color == c) return int(i);
        return -1;
    }
    // Turns the entry's address into its index by subtracting the start of the table. The name
    // must be in the table: Named gives null for an unknown word, and that has no valid distance
    // from the array.
    int IndexOf(const std::string& name) const { return int(Named(name) - mode->colorData.data()); }
    std::string ScoreText() const { return mode->txtScore->GetText(); }
    std::string BestText() const { return mode->txtHighScore->GetText(); }
    // The highest table entry one question shows.
    int HighestShown() const {
        // A disc question uses two entries, the ink and the word, and either may be the higher
        // one. A tap question needs only its four button colours, because the name they share
        // belongs to one of them.
        if (mode->Mode() != GameMode::Tapcolor) return std::max(IndexOf(Ink()), IndexOf(Word()));
        int top = 0;
        for (int k = 0; k < 4; ++k) top = std::max(top, IndexOf(Tap()->ButtonAt(k)->GetComponent<UiImage>()->GetColor()));
        return top;
    }
    // Plays a run to its end with answers chosen at random among the buttons on screen;
    // returns the right answers.
    int RandomRun(Rng& rng) {
        // The button paths are gathered once, before the first click, since a new question
        // recolours the same buttons. The loop relies on the run ending by itself, through a wrong
        // answer or the timer.
        const std::string screen = Screen(mode->Mode());
        std::vector<std::string> buttons;
        if (mode->Mode() == GameMode::Findcolor)
            for (Object* b : FindObjectByPath(screen + "/Swatches")->Children()) buttons.push_back(PathOf(b));
        else if (mode->Mode() == GameMode::Tapcolor)
            for (int k = 0; k < 4; ++k) buttons.push_back(PathOf(Tap()->ButtonAt(k).Get()));
        else
            buttons = {screen + "/Answers/True", screen + "/Answers/False"};
        while (mode->isGameStarted) {
            Click(buttons[size_t(rng.Next(int(buttons.size())))]);
            Seconds(0.2);
        }
        // The score field counts right answers, while the label shows four points for each: a
        // score of 3 reads "12".
        return mode->score;
    }
    // Needs the game-over screen open. It settles first so that an earlier gated press cannot
    // swallow the click. A replay skips the two-second wait that follows the choice of a mode, so
    // six seconds are enough where StartMode allows eight.
    void Replay() {
        Settle();
        Click(std::string(kGameOver) + "/Card/Replay");
        ASSERT_TRUE(Until([&] { return mode->isGameStarted; }, 6));
    }
};

constexpr GameMode kAll[] = {GameMode::Classic, GameMode::Chrono, GameMode::Findcolor, GameMode::Tapcolor};

// Steps through the countdown frame by frame, noting each new text and pressing an answer twice
// before the run has begun: once while "2" shows, and once between the counter's TurnOff and the
// first question. Neither press may count.
TEST_F(Modes, TheCountdownShowsThreeTwoOneGoAndAnswersCountFromTheFirstQuestion) {
    Load();
    Push(std::string(kMain) + "/Play");
    Click(ModeButton(GameMode::Classic));
    mode = ModeOf(GameMode::Classic);
    const std::string screen = Screen(GameMode::Classic);
    const std::string counter = screen + "/Counter";
    // The play screen opens two seconds after the mode is chosen, so 2.2 seconds leave a small
    // margin.
    ASSERT_TRUE(Until([&] { return Active(counter); }, 2.2));
    EXPECT_EQ(TextOf(screen + "/Objective"), "True or false?");
    std::vector<std::string> seen;
    // frame measures time in sixtieths of a second, and offAt keeps the first frame at which the
    // counter was seen turning off, with -1 for not yet.
    int frame = 0, offAt = -1;
    bool pressedInCountdown = false, pressedAfter = false;
    auto counterAnimator = FindObjectByPath(counter)->GetComponent<Animator>();
    // The limit of 600 frames, ten seconds, ends the loop if the run never starts.
    while (!mode->isGameStarted && frame < 600) {
        const std::string t = TextOf(counter);
        // Each text stays up for many frames, so only a change is recorded. The list then compares
        // directly with the four expected texts.
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        if (offAt < 0 && counterAnimator->GetCurrentAnimatorStateInfo().name == "TurnOff") offAt = frame;
        if (t == "2" && !pressedInCountdown) {
            pressedInCountdown = true;
            Click(screen + "/Answers/True");
            // A click is counted as two frames. Leaving them out would make the measured gap
            // before the first question too short.
            frame += 2;
        } else if (offAt >= 0 && !pressedAfter) {
            pressedAfter = true;
            Click(screen + "/Answers/False");
            frame += 2;
        } else {
            Frames(1);
            ++frame;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "Go"}));
    ASSERT_TRUE(pressedInCountdown && pressedAfter);
    // A gap of 30 frames gives 30 / 60 = 0.5, and the tolerance of 0.05 allows three frames either
    // way.
    EXPECT_NEAR((frame - offAt) / 60.0, 0.5, 0.05) << "the first question comes half a second after the countdown";
    EXPECT_FALSE(Active(kGameOver)) << "both presses were ignored";
    // Needed beside the game-over check: a wrong answer would have ended the run, but a right one
    // would show only here, as "04".
    EXPECT_EQ(ScoreText(), "00");
    EXPECT_EQ(FindObjectByPath(counter)->GetComponent<Counter>()->counterIndex, 3);
    EXPECT_FALSE(Active(screen + "/Objective"));
    EXPECT_TRUE(Active(screen + "/Disc"));
    EXPECT_EQ(Timer()->GetCurrentAnimatorStateInfo().name, "Fill");
}

// The stored best of 4 equals one right answer. The first answer therefore only draws level and
// leaves the best alone, and the second, at 8, passes it and is stored while the run still goes
// on.
TEST_F(Modes, RightAnswersScoreFourEachAndRaiseTheBestAsTheyPassIt) {
    Prefs::SetInt("HighScore_Classic", 4);
    Prefs::SetInt("GamePoint", 5);
    StartMode(GameMode::Classic);
    EXPECT_EQ(BestText(), "04");
    EXPECT_EQ(ScoreText(), "00");
    // Lets a third of the three-second fill go by, so that a position under 0.05 after the answer
    // proves that the fill was restarted.
    Seconds(1);
    Answer(true);
    EXPECT_EQ(ScoreText(), "04");
    EXPECT_EQ(BestText(), "04");
    // Each right answer adds 0.05 to a starting speed of 1.
    EXPECT_NEAR(Timer()->Speed(), 1.05f, 1e-5f);
    EXPECT_LT(Timer()->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f) << "a fresh fill";
    Answer(true);
    EXPECT_EQ(ScoreText(), "08");
    EXPECT_EQ(BestText(), "08");
    EXPECT_EQ(Prefs::GetInt("HighScore_Classic"), 8) << "stored at once";
    // The last score and the wallet are written when a run ends, so here the key is still absent
    // and the wallet keeps its 5.
    EXPECT_FALSE(Prefs::HasKey("LastScore_Classic"));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 5);
    EXPECT_EQ(Sounds("Answer"), 2);
}

// Chrono is left out because a wrong answer does not end its run. In the other modes two right
// answers make 8 points, which become the last score and the best and lift the wallet from 10 to
// 18.
TEST_F(Modes, AWrongAnswerEndsTheRunStoresTheLastScoreAndPaysTheWallet) {
    for (GameMode m : {GameMode::Classic, GameMode::Findcolor, GameMode::Tapcolor}) {
        SCOPED_TRACE(ModeName(m));
        // Clears the records of the previous mode, so that the checks below see only what this run
        // stored.
        Prefs::DeleteAll();
        Prefs::SetInt("GamePoint", 10);
        StartMode(m);
        Answer(true);
        Answer(true);
        Answer(false);
        EXPECT_FALSE(mode->isGameStarted);
        EXPECT_EQ(Prefs::GetInt(Keys::LastScore(m), -1), 8);
        EXPECT_EQ(Prefs::GetInt(Keys::HighScore(m), -1), 8);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 18);
        EXPECT_TRUE(Active(kGameOver));
        EXPECT_EQ(TextOf(std::string(kGameOver) + "/Card/Score"), "08");
        EXPECT_EQ(Sounds("Answer"), 3);
        if (m == GameMode::Tapcolor) {
            EXPECT_FALSE(Tap()->ColorPanel->ActiveSelf());
            EXPECT_FALSE(Tap()->ProgressBarPanel->ActiveSelf());
            EXPECT_FLOAT_EQ(Timer()->Speed(), 0) << "the bar is halted where it stands";
        } else {
            EXPECT_FALSE(Disc()->colorImage->object().ActiveSelf());
            EXPECT_EQ(Word(), "");
        }
        // The run is over: a second end pays nothing more.
        mode->OnGameOver();
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 18);
        // The next pass expects exactly three answer sounds again, so the recorded ones must not
        // add up across modes.
        ClearRecordedEvents();
    }
}

// No answer is given, so the speed stays at 1 and the fill takes its full length. The two checks
// close in on its end: for Classic the run is alive at 2.9 seconds and over at 3.05.
TEST_F(Modes, TheTimersEndEndsTheRunInEveryMode) {
    struct Case {
        GameMode mode;
        double seconds;  // one fill at speed 1
    } cases[] = {{GameMode::Classic, 3}, {GameMode::Chrono, 30}, {GameMode::Findcolor, 4}, {GameMode::Tapcolor, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        Prefs::DeleteAll();
        StartMode(c.mode);
        Seconds(c.seconds - 0.1);
        EXPECT_TRUE(mode->isGameStarted);
        Seconds(0.15);
        EXPECT_FALSE(mode->isGameStarted);
        EXPECT_TRUE(Active(kGameOver));
        // The default of -1 tells a stored score of 0 from a key that was never written.
        EXPECT_EQ(Prefs::GetInt(Keys::LastScore(c.mode), -1), 0);
        EXPECT_EQ(TextOf(std::string(kGameOver) + "/Card/Score"), "00");
    }
}

// Twenty steps of 0.05 raise the speed from 1 to 2, and twenty answers of four points show "80".
// The answers follow one another without a pause, so the timer does not run out even as it gets
// faster.
TEST_F(Modes, TwentyRightAnswersDoubleTheTimersSpeed) {
    for (GameMode m : kAll) {
        SCOPED_TRACE(ModeName(m));
        StartMode(m);
        for (int i = 0; i < 20; ++i) Answer(true);
        EXPECT_TRUE(mode->isGameStarted);
        EXPECT_EQ(ScoreText(), "80");
        EXPECT_NEAR(Timer()->Speed(), 2.0f, 1e-4f);
        EXPECT_NEAR(mode->Diffuculty, 2.0f, 1e-4f);
    }
}

// Counted in right answers the score goes 0, 0 (held at the floor), 1, 2, 1, which the label shows
// as "00", "00", "04", "08", "04". The best keeps its peak of "08" when the score drops.
TEST_F(Modes, TheTimedModeCostsARightAnswerForAWrongOneAndGoesOn) {
    // Set before the run starts, so that the check at the end can show that neither the start nor
    // the answers cleared it.
    Prefs::SetInt(Keys::kHasRescued, 1);
    StartMode(GameMode::Chrono);
    Answer(false);
    EXPECT_EQ(ScoreText(), "00") << "never below 0";
    EXPECT_TRUE(mode->isGameStarted);
    Answer(true);
    Answer(true);
    EXPECT_EQ(ScoreText(), "08");
    Answer(false);
    EXPECT_EQ(ScoreText(), "04");
    EXPECT_EQ(BestText(), "08");
    EXPECT_TRUE(mode->isGameStarted);
    // Only the two right answers count towards the speed, 1 + 2 * 0.05. The wrong ones neither add
    // to it nor take it back.
    EXPECT_NEAR(Timer()->Speed(), 1.1f, 1e-5f);
    EXPECT_GT(Timer()->GetCurrentAnimatorStateInfo().normalizedTime, 0) << "one fill for the whole run";
    EXPECT_EQ(Prefs::GetInt(Keys::kHasRescued), 1) << "the timed mode leaves the rescue flag alone";
    EXPECT_FALSE(Active(std::string(kGameOver)));
}

// The limits count right answers, not shown points: Classic's 20 reads "80" on screen. Each mode
// is tried at its limit and one above it, where the draw must begin to reach past the first four
// entries.
TEST_F(Modes, TheLaterColoursOfTheTableComeOnlyPastEachModesScore) {
    struct Case {
        GameMode mode;
        int lastNarrow;  // the highest score that still draws from the first four
    } cases[] = {{GameMode::Classic, 20}, {GameMode::Chrono, 20}, {GameMode::Findcolor, 10}, {GameMode::Tapcolor, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        StartMode(c.mode);
        for (int widen = 0; widen < 2; ++widen) {
            // Sets the score directly and then draws questions without answering, so that it stays
            // put for all 300 draws.
            mode->score = c.lastNarrow + widen;
            int highest = 0;
            for (int i = 0; i < 300; ++i) {
                mode->GenerateRandomColor();
                highest = std::max(highest, HighestShown());
            }
            // Entries are numbered from 0, so the first four end at index 3. With 300 draws a
            // wider range is practically certain to show an entry of 4 or more.
            if (widen) EXPECT_GE(highest, 4);
            else EXPECT_LE(highest, 3);
        }
    }
}

TEST_F(Modes, EachModesQuestionsHaveTheirOwnShape) {
    for (GameMode m : kAll) {
        SCOPED_TRACE(ModeName(m));
        StartMode(m);
        mode->score = 30;  // all eight colours in play
        int ownInk = 0;
        for (int i = 0; i < 400; ++i) {
            mode->GenerateRandomColor();
            if (m == GameMode::Tapcolor) {
                // The sets drop duplicates, so their sizes tell how many different colours and
                // names the four buttons carry.
                std::set<int> shown;
                std::set<std::string> labels;
                int right = 0;
                for (int k = 0; k < 4; ++k) {
                    Ref<Object> b = Tap()->ButtonAt(k);
                    Ref<Text> label = b->Child(0)->GetComponent<Text>();
                    shown.insert(IndexOf(b->GetComponent<UiImage>()->GetColor()));
                    labels.insert(label->GetText());
                    EXPECT_EQ(label->GetColor(), b->GetComponent<UiImage>()->GetColor()) << "printed in its button's colour";
                    right += TapButtonRight(k);
                }
                ASSERT_EQ(shown.size(), 4u) << "four different colours";
                ASSERT_EQ(labels.size(), 1u) << "one name on every button";
                ASSERT_EQ(right, 1) << "exactly one right button";
            } else {
                ASSERT_EQ(Disc()->colorName->GetColor(), Ink()) << "the word is printed in the disc's ink";
                ownInk += Truth();
            }
        }
        if (m == GameMode::Classic || m == GameMode::Chrono) {
            // One draw in four names the ink, and the others may by chance (one in eight
            // of them with all eight colours in play): 11 in 32, never below one in four.
            EXPECT_GE(ownInk, 100);
            // 400 draws at 11 in 32 give about 137 matches with a standard deviation of about 9.5,
            // so both bounds lie roughly four deviations away and chance alone hardly ever crosses
            // them.
            EXPECT_LT(ownInk, 180);
        } else if (m == GameMode::Findcolor) {
            EXPECT_EQ(ownInk, 0) << "the word never names its own ink";
        }
    }
}

// The score survives the game over in the mode, and the next start decides what happens to it:
// with the rescue flag set it carries on from 3 right answers, shown as "12" at speed 1.15,
// otherwise it returns to 0 and speed 1.
TEST_F(Modes, ARescuedRunKeepsItsScoreAndSpeedAndClearsTheFlag) {
    StartMode(GameMode::Classic);
    for (int i = 0; i < 3; ++i) Answer(true);
    Answer(false);
    ASSERT_TRUE(Active(kGameOver));
    // Must be set before the replay, because the start of the run reads the flag and uses it up.
    Prefs::SetInt(Keys::kHasRescued, 1);
    Replay();
    EXPECT_EQ(Prefs::GetInt(Keys::kHasRescued, -1), 0);
    EXPECT_EQ(ScoreText(), "12");
    EXPECT_NEAR(Timer()->Speed(), 1.15f, 1e-5f);
    Answer(true);
    EXPECT_EQ(ScoreText(), "16");
    Answer(false);
    // The last score covers the whole run, with the three answers given before the rescue: 4 * 4 =
    // 16.
    EXPECT_EQ(Prefs::GetInt("LastScore_Classic"), 16);
    Replay();  // not rescued: a fresh run
    EXPECT_EQ(ScoreText(), "00");
    EXPECT_EQ(mode->score, 0);
    EXPECT_FLOAT_EQ(Timer()->Speed(), 1);
}

// The end of a tap run halts the bar and hides both panels, so the next start has to show them,
// rewind the bar and give it back its speed.
TEST_F(Modes, ATapColourRunAfterAGameOverRunsItsBarFromTheStart) {
    StartMode(GameMode::Tapcolor);
    // Half of the four-second fill, so the bar stands clearly away from its start when the run
    // ends.
    Seconds(2);
    Answer(false);
    ASSERT_TRUE(Active(kGameOver));
    Replay();
    EXPECT_TRUE(Tap()->ProgressBarPanel->ActiveSelf());
    EXPECT_TRUE(Tap()->ColorPanel->ActiveSelf());
    // Gives the animator an update before its state is read.
    Frames(1);
    EXPECT_EQ(Timer()->GetCurrentAnimatorStateInfo().name, "Fill");
    EXPECT_LT(Timer()->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f);
    EXPECT_FLOAT_EQ(Timer()->Speed(), 1);
    Seconds(2);
    // Two seconds at speed 1 fill half of the four-second bar, which a bar still halted would not
    // do.
    EXPECT_NEAR(Timer()->object().GetComponent<UiImage>()->FillAmount(), 0.5f, 0.05f) << "the bar runs";
}

// Random answers are no way to score: each run ends within a few questions.
TEST_F(Modes, RandomAnswersEndRunsQuickly) {
    // A guess between two buttons is right half the time, which averages one right answer a run,
    // or ten over ten runs. One right button in four averages about 3.3 over ten runs. The limits
    // leave room above these for luck.
    struct Case {
        GameMode mode;
        int maxTotal;  // right answers over ten runs
    } cases[] = {{GameMode::Classic, 25}, {GameMode::Findcolor, 8}, {GameMode::Tapcolor, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        // A fixed seed for each mode makes the choice of buttons repeatable.
        Rng rng(int(c.mode) + 7);
        StartMode(c.mode);
        int total = 0, best = 0;
        for (int run = 0; run < 10; ++run) {
            // StartMode has already begun the first run.
            if (run) Replay();
            const int right = RandomRun(rng);
            total += right;
            best = std::max(best, right);
        }
        EXPECT_LE(total, c.maxTotal);
        // Eight right guesses in a row between two buttons have a chance of 1 in 256.
        EXPECT_LT(best, 8);
    }
}

// The table is spoilt after the scene has loaded and before the mode is chosen, because it is
// checked when a run is about to start. The last case moves a colour by only a millionth from
// another, so a check for exact equality would let it through.
TEST_F(Modes, AModeWithAnUnplayableTableRefusesToStart) {
    struct Case {
        const char* what;
        std::function<void(std::vector<ColorData>&)> spoil;
    } cases[] = {
        {"seven colours", [](auto& t) { t.pop_back(); }},
        {"a name twice", [](auto& t) { t[5].colorName = t[1].colorName; }},
        {"a colour twice", [](auto& t) { t[6].color = t[2].color; }},
        {"colours the eye cannot tell apart", [](auto& t) { t[3].color = t[0].color + Color(1e-6f, 0, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects exactly one error, so those captured earlier must go first.
        Log::ClearCaptured();
        Load();
        mode = ModeOf(GameMode::Findcolor);
        c.spoil(mode->colorData);
        Push(std::string(kMain) + "/Play");
        Click(ModeButton(GameMode::Findcolor));
        // Longer than the two-second wait before a run, so a play screen that was going to open
        // would be visible by now.
        Seconds(2.1);
        EXPECT_EQ(Errors(), 1);
        EXPECT_TRUE(Logged("colour table cannot be played"));
        EXPECT_TRUE(Active(kMain));
        EXPECT_FALSE(Active(Screen(GameMode::Findcolor)));
        EXPECT_EQ(ui->CurrentActiveScreen->Name(), "MainScreen");
        EXPECT_EQ(TextOf(Screen(GameMode::Findcolor) + "/Counter"), "");
        Settle();
        Push(std::string(kMain) + "/Play");
        EXPECT_TRUE(Active(kSelect)) << "the main screen works on";
    }
}

// With no entry for the word there is no truth to agree with, so both True and False end the run,
// and without logging an error.
TEST_F(Modes, AWordTheTableDoesNotKnowIsNeverRight) {
    for (bool answer : {true, false}) {
        StartMode(GameMode::Classic);
        Disc()->colorName->SetText("MAUVE");
        // Clicks the button directly because Answer works through Truth, which needs the word to
        // be in the table.
        Click(Screen(GameMode::Classic) + (answer ? "/Answers/True" : "/Answers/False"));
        EXPECT_TRUE(Active(kGameOver)) << answer;
        EXPECT_EQ(Errors(), 0);
    }
    StartMode(GameMode::Tapcolor);
    // All four labels change together, as they carry one shared name. No button is right then, and
    // the first serves as well as another.
    for (int k = 0; k < 4; ++k) Tap()->ButtonAt(k)->Child(0)->GetComponent<Text>()->SetText("MAUVE");
    Click(PathOf(Tap()->ButtonAt(0).Get()));
    EXPECT_TRUE(Active(kGameOver));
}

// These are plain functions that need no scene, so the test does without the fixture.
TEST(InkWordQuizRules, TablesScoresAndKeys) {
    std::vector<ColorData> table;
    // Eight different names, and reds an eighth apart, make the smallest change to a valid table
    // easy to isolate: emptying one name is enough to have it refused.
    for (int i = 0; i < 8; ++i) table.push_back({"C" + std::to_string(i), Color(i / 8.0f, 0.5f, 0.5f)});
    std::string why;
    EXPECT_TRUE(ValidateColorTable(table, why)) << why;
    table[4].colorName.clear();
    EXPECT_FALSE(ValidateColorTable(table, why));
    EXPECT_EQ(FormatScore(0), "00");
    EXPECT_EQ(FormatScore(8), "08");
    // Two digits are the least shown, not the most, so longer scores are not cut.
    EXPECT_EQ(FormatScore(120), "120");
    EXPECT_EQ(ShownScore(3), 12);
    // Four times 2^30 is 2^32, which does not fit an int, so the result stops at INT_MAX instead
    // of wrapping round.
    EXPECT_EQ(ShownScore(1 << 30), INT_MAX);
    EXPECT_EQ(AddClamped(INT_MAX, 1), INT_MAX);
    // The keys spell the mode as the enumerator does, Findcolor, while the scene's objects say
    // FindColor. Changing this spelling would cut players off from their stored records.
    EXPECT_EQ(Keys::HighScore(GameMode::Findcolor), "HighScore_Findcolor");
    EXPECT_EQ(Keys::LastScore(GameMode::Tapcolor), "LastScore_Tapcolor");
}

}  // namespace
}  // namespace inkwordquiztest
