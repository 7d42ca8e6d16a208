#pragma once

class QLayout;
class QWidget;

// Qt lines a label's or a field's text up by the text's own direction, so a Latin
// name in a right-to-left form would sit at the left edge. A widget that follows the
// reading side starts its text on the layout's side instead: the right in Arabic or
// Hebrew, the left otherwise, and changes with the language. Centred texts are left
// as they are.
namespace ReadingSide {

void follow(QWidget* labelOrField);

// A layout's side margins as set for left-to-right, swapped while its widget reads
// right to left (Qt keeps a layout's left margin on the left).
void mirrorMargins(QLayout* layout);

} // namespace ReadingSide
