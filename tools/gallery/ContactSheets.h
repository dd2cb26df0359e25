#pragma once

#include "Tour.h"

namespace gallery {

/// Lays things out in a captioned grid, and shoots each page as it fills.
class ContactSheets {
public:
    /// The grid takes the place of whatever the stage shows.
    ContactSheets(Stage& stage, std::string name, int columns, int rows);

    /// An empty node for the next thing, which is clipped to it.
    engine::Node* addCell(const std::string& caption);
    /// Shoots the last page.
    void finish();

private:
    Stage& _stage;
    std::string _name;
    int _columns;
    int _rows;
    int _cellsOnPage = 0;
    int _pages = 0;
};

} // namespace gallery
