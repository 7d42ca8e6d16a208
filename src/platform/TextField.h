#pragma once

#include <QColor>
#include <QLineEdit>

class TextField;

// What a form learns from its text fields.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // newText is the field's text with the user's change applied; false refuses the change.
    virtual bool textFieldShouldChange(TextField* field, const QString& newText) = 0;
    virtual void textFieldDidEndEditing(TextField* field) = 0;
    virtual bool textFieldShouldReturn(TextField* field) = 0;
};

// A line edit with a tag and a delegate, ending its edit when it loses focus.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }
    TextFieldDelegate* delegate() const { return m_delegate; }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // A placeholder drawn in a colour of its own (invalid colour: the palette's); it is
    // also the field's accessible name.
    void setPlaceholder(const QString& text, const QColor& color = QColor());

    void resignFirstResponder();
    // Ends the edit, then moves the keyboard on to the next field of the window, past
    // any buttons between (Return in a form); stays put when there is none.
    void moveToNextField();
    bool isEditing() const { return m_editing; }
    // Ends the edit in progress now (as losing focus would); nothing when none is in progress.
    void endEditing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited(const QString& text);

    qint64 m_tag = 0;
    TextFieldDelegate* m_delegate = nullptr;
    QString m_acceptedText;
    bool m_editing = false;
};
