#pragma once

#include <QString>

#include <cassert>
#include <utility>
#include <variant>

// What an operation that can fail returns: its value, or why it failed. The reason
// is a message for the user by default; a caller that must tell failures apart
// (to choose an exit status, say) can use a small struct that carries the message.
//
//     Result<QImage> read(const QString& path)
//     {
//         if (...)
//             return Failure(tr("photo %1: no such file").arg(path));
//         return image;
//     }
//
//     const Result<QImage> photo = read(path);
//     if (!photo)
//         showAlert(photo.error());
// Why a file could not be read in, for callers that answer a file they cannot read
// differently from one that is not what it should be (an exit status, say).
struct ReadError {
    enum class Kind {
        Invalid, // read, but not what it should be, or refused by the rules
        Unreadable, // the file could not be read
    };
    Kind kind = Kind::Invalid;
    QString message;
};

template <class E = QString> struct Failure {
    E error;

    explicit Failure(E reason)
        : error(std::move(reason))
    {
    }
};

template <class T, class E = QString> class [[nodiscard]] Result {
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    template <class Reason>
    Result(Failure<Reason> failure)
        : m_state(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only on success.
    const T& value() const&
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    T& value() &
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        assert(ok());
        return std::get<0>(std::move(m_state));
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // Only on failure.
    const E& error() const
    {
        assert(!ok());
        return std::get<1>(m_state);
    }

private:
    std::variant<T, E> m_state;
};

// For operations that only succeed or fail: `return {};` is success.
template <class E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class Reason>
    Result(Failure<Reason> failure)
        : m_failed(true)
        , m_error(std::move(failure.error))
    {
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    // Only on failure.
    const E& error() const
    {
        assert(!ok());
        return m_error;
    }

private:
    bool m_failed = false;
    E m_error {};
};
