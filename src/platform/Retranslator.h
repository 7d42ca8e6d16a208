#pragma once

class QWidget;

// Turns the texts of screens already built into the language now in use: each label,
// button, menu entry, title, placeholder, tooltip and accessible name that shows an
// app text is looked up by the text it came from and translated again. What the user
// typed (a field's text) is never touched. Texts put together from parts (a count, a
// name) are rebuilt by their screens on QEvent::LanguageChange.
namespace Retranslator {

void retranslate(QWidget* root);
// Every top-level window of the application.
void retranslateAll();

} // namespace Retranslator
