#pragma once

#include <QPushButton>

#include <functional>

// A push button with a tag and one action. Setting an action replaces the previous
// one, so a reused table cell never carries an action over from another row.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }

    using Action = std::function<void(Button* sender)>;
    void setAction(Action action) { m_action = std::move(action); }
    bool hasAction() const { return static_cast<bool>(m_action); }

private:
    qint64 m_tag = 0;
    Action m_action;
};
