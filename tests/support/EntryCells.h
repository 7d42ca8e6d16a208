#pragma once

class Button;
class TableViewCell;
class TextField;

// The name field and the button of an entry-form cell, whatever its kind; nullptr
// when the cell has none.
TextField* fieldOf(TableViewCell* cell);
Button* buttonOf(TableViewCell* cell);
