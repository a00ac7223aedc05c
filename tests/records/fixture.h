// Shared set-up of the score and award tests: every program-wide value of the area back at
// its start-up state, the roster filled, and a private working folder for the score file.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/test_files.h"

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh empty folder made the working folder (the week folder in the game).
    void UseTempFolder();
    qvtest::TempFolder folder_;
    std::string oldDir_;
};
