/*
 * Drives Cue_Player with a Recording_Output that stores every wave it is handed, a null one
 * standing for silence. The fixture makes a scratch Sound folder holding files for cues 0 and 5,
 * each holding two data bytes of its own letter. The tests check several rules. A cue number picks
 * its file. A file is read once and then reused. A missing file plays silence. A missing folder
 * plays nothing at all. Hold and Start defer only the last cue asked for.
 */
#include "sound/cue_player.h"

#include "tests/support/scratch_folder.h"
#include "tests/support/wave_bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Played = std::vector<std::shared_ptr<const Wave>>;

// An output that keeps what it was given to play.
class Recording_Output : public Sound_Output {
public:
    // Keeps a reference, so the vector must outlive the output. The fixture declares played before
    // player, so played is built first and destroyed last.
    explicit Recording_Output(Played& played) : played_(played) {}
    void Play(std::shared_ptr<const Wave> wave) override { played_.push_back(std::move(wave)); }

private:
    Played& played_;
};

// Two samples of `value`: what a cue's file holds tells which file played.
std::string Cue_File(char value)
{
    return Riff(Format(1, 1, 44100, 8) + Chunk("data", std::string(2, value)));
}

std::string Samples(const std::shared_ptr<const Wave>& wave)
{
    // A null wave reads as "(silence)", so a failed comparison shows what played.
    return wave ? std::string(wave->samples.begin(), wave->samples.end()) : "(silence)";
}

// A game's sound folder with the files of cues 0 and 5.
class Cue_Files : public ::testing::Test {
protected:
    Cue_Files()
    {
        std::filesystem::create_directory(scratch.Path() + "Sound");
        scratch.Write("Sound/0.wav", Cue_File('a'));
        scratch.Write("Sound/5.wav", Cue_File('f'));
    }

    Scratch_Folder scratch{"kramikon_cues"};
    Played played;
    // Built from members declared above it, which is why scratch and played come first.
    Cue_Player player{scratch.Path() + "Sound/", std::make_unique<Recording_Output>(played)};
};

TEST_F(Cue_Files, Each_Cue_Plays_Its_Numbered_File_Read_Once)
{
    player.Play(5);
    player.Play(0);
    // Rewriting cue 5's file before playing it again shows whether the player reads the file a
    // second time.
    scratch.Write("Sound/5.wav", Cue_File('z'));
    player.Play(5);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(Samples(played[0]), "ff");
    EXPECT_EQ(Samples(played[1]), "aa");
    // Comparing the pointers, not the samples, proves the very same Wave object was handed out
    // again.
    EXPECT_EQ(played[2], played[0]);
}

TEST_F(Cue_Files, A_Cue_Without_Its_File_Is_Silent)
{
    player.Play(7);
    ASSERT_EQ(played.size(), 1u);
    // A cue whose file is missing still reaches the output once, as a null wave.
    EXPECT_EQ(played[0], nullptr);
}

TEST_F(Cue_Files, Without_A_Sound_Folder_No_Cue_Plays)
{
    scratch.Remove("Sound");
    for (int cue : {0, 5, 7})
        player.Play(cue);
    // Unlike a single missing file, a missing folder sends not even null waves.
    EXPECT_TRUE(played.empty());
}

TEST_F(Cue_Files, Held_Sound_Plays_The_Last_Cue_Asked_For_Once_It_Starts)
{
    // While held, Play only remembers the cue. Start then plays the last one, 5 ("ff"), and after
    // that each Play goes straight to the output.
    player.Hold();
    player.Play(0);
    player.Play(5);
    EXPECT_TRUE(played.empty());
    player.Start();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(Samples(played[0]), "ff");
    player.Play(0);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(Samples(played[1]), "aa");
}

} // namespace
