#pragma once

#include <QIODevice>

// A device that takes `capacity` bytes and then fails every write with `message`,
// as a full disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(
        qint64 capacity, const QString& message = QStringLiteral("No space left on device"))
        : m_capacity(capacity)
        , m_message(message)
    {
        open(QIODevice::WriteOnly);
    }

    qint64 stored() const { return m_stored; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_stored + size > m_capacity) {
            setErrorString(m_message);
            return -1;
        }
        m_stored += size;
        return size;
    }

private:
    qint64 m_capacity;
    qint64 m_stored = 0;
    QString m_message;
};
