// SPDX-License-Identifier: MIT
// The window's description holds the window a user sees: every view and
// every check of a view reads it, so this is where its places and texts
// are held to what they must be.
#include "window_layout.h"

#include <gtest/gtest.h>

namespace digitwin::layout {
namespace {

// The tests compare the constant tables of window_layout.h with literals written out again here,
// and no window is created. A deliberate change to a row therefore has to be made in both places.
// Rows are matched by index, so swapping two of them fails here even when their contents are
// right.
TEST(WindowLayout, EveryControlAtItsPlaceWithItsText) {
    const struct {
        std::string_view name;
        Place place;
        std::string_view text;
    } expected[] = {
        {"Label5", {8, 8, 88, 16}, "Матрица игры:"},
        {"StGr1", {8, 30, 665, 265}, ""},
        {"Label1", {8, 312, 53, 16}, "Ваш ход:"},
        {"Label2", {82, 312, 41, 16}, "Строка"},
        {"edtI", {144, 309, 81, 24}, "5"},
        {"udI", {225, 309, 16, 24}, ""},
        {"Label3", {82, 342, 49, 16}, "Столбец"},
        {"edtJ", {144, 339, 81, 24}, "5"},
        {"udJ", {225, 339, 16, 24}, ""},
        {"Label4", {82, 372, 56, 16}, "Значение"},
        {"edtK", {144, 369, 81, 24}, "5"},
        {"udK", {225, 369, 16, 24}, ""},
        {"bbMakeChoice", {256, 310, 145, 81}, "Сделать ход"},
        {"bbCancel", {407, 310, 145, 81}, "Отменить ход"},
        {"sbHelp", {558, 310, 115, 41}, "Подсказка"},
        {"sbAuto", {558, 350, 115, 41}, "Автоход"},
    };
    // An assertion that ends the test, since the loop indexes both arrays with the same i and
    // would read past the shorter one.
    ASSERT_EQ(std::size(expected), ControlCount);
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const ControlRow& row = Controls[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.place.left, expected[i].place.left);
        EXPECT_EQ(row.place.top, expected[i].place.top);
        EXPECT_EQ(row.place.width, expected[i].place.width);
        EXPECT_EQ(row.place.height, expected[i].place.height);
        EXPECT_EQ(row.text, expected[i].text);
    }
    // The rightmost controls end at x = 8 + 665 = 673 and the lowest at y = 369 + 24 = 393, so
    // every control fits inside.
    EXPECT_EQ(ClientSize.width, 687);
    EXPECT_EQ(ClientSize.height, 399);
}

TEST(WindowLayout, WhatAScreenReaderSaysForEachControl) {
    std::string said;
    for (const ControlRow& row : Controls) {
        // SpokenNameOf falls back to the text when spokenName is empty: Label2 gives its own
        // caption, while edtI gives "Строка" and not its text "5".
        said += std::string(row.name) + "=" + std::string(SpokenNameOf(row)) + ";";
    }
    EXPECT_EQ(said,
              "Label5=Матрица игры;StGr1=Матрица игры;Label1=Ваш ход;Label2=Строка;"
              "edtI=Строка;udI=Строка;Label3=Столбец;edtJ=Столбец;udJ=Столбец;"
              "Label4=Значение;edtK=Значение;udK=Значение;bbMakeChoice=Сделать ход;"
              "bbCancel=Отменить ход;sbHelp=Подсказка;sbAuto=Автоход;");
}

TEST(WindowLayout, KeysTabStopsAndTheDefaultButton) {
    // RowOf is consteval, so a misspelled name here stops the build instead of failing the test.
    EXPECT_EQ(RowOf("sbHelp").key, "F2");
    EXPECT_EQ(RowOf("sbAuto").key, "F3");
    std::string order;
    // Going through the stop numbers outside and the rows inside lists names by tab stop, whatever
    // the row order. Starting at 1 leaves out rows with tabStop 0.
    for (std::size_t stop = 1; stop <= ControlCount; ++stop) {
        for (const ControlRow& row : Controls) {
            if (row.tabStop == static_cast<int>(stop)) {
                order += std::string(row.name) + " ";
            }
        }
    }
    EXPECT_EQ(order, "StGr1 edtI edtJ edtK bbMakeChoice bbCancel ");
    for (const ControlRow& row : Controls) {
        // Comparing with a condition checks both sides: bbMakeChoice must be the default and no
        // other row may be.
        EXPECT_EQ(row.defaultButton, row.name == "bbMakeChoice") << row.name;
    }
}

TEST(WindowLayout, TheMenuItsTimerRangesAndDialog) {
    std::string menu;
    for (const MenuRow& row : Menu) {
        // A separator has no text, so it shows up as a bare "N3=;" and its position is checked
        // too.
        menu += std::string(row.name) + "=" + std::string(row.text) + ";";
    }
    EXPECT_EQ(menu,
              "N1=&Файл;N2=&Загрузить из файла...;N3=;N4=&Выход;"
              "N5=&Помощь;N7=&Разделители;N8=;N6=&О программе...;");
    EXPECT_EQ(TimerIntervalMs, 800);
    EXPECT_EQ(UpDownValues.minimum, 1);
    EXPECT_EQ(UpDownValues.maximum, 9);
    // The same number as the text "5" of the three edits, but stored separately, so the two must
    // be changed together.
    EXPECT_EQ(UpDownValues.start, 5);
    EXPECT_EQ(OpenDialog.title, "Открыть файл с матрицей игры");
    EXPECT_EQ(OpenDialog.filterName, "Текстовые");
    EXPECT_EQ(OpenDialog.filterPattern, "*.txt");
    EXPECT_EQ(OpenDialog.defaultSuffix, "txt");
    EXPECT_EQ(Caption, "Судоку");
}

}  // namespace
}  // namespace digitwin::layout
