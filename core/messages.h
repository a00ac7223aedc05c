// Score pop-ups and on-screen comments: two message queues every screen shares. Both are
// drawn by the frame routine and never cleared, so what a game leaves in them finishes its
// time over the following screens.
#pragma once
#include <string>

inline constexpr int PopupLife = 120;    // frames a score pop-up lives
inline constexpr int CommentLife = 180;  // frames a comment shows
inline constexpr int CommentFresh = 60;  // a comment shows swapped colours while younger

// Lifts, fades and draws every pop-up, dropping each after its last frame. First step of fps.
void DrawScores();
// Queues a comment line.
void AddComment(const std::string& txt, int c);
// Ages and draws the comments, stacked upwards from the bottom, oldest lowest. Called by fps
// after the music tick.
void DrawComments();
