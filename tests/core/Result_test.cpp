/*
 * Tests Result, which holds either a value or a failure. The error is a QString by default or a
 * caller's own type. Values convert implicitly into a success and Failure(...) marks an error,
 * even when both have the same type. Move-only values can be taken out with an rvalue value(), and
 * the void form records only success or a message.
 */
#include "core/Result.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plain int return becomes a success; Failure wraps the message. For 7 the message reads "7 is
// odd".
Result<int> half(int n)
{
    if (n % 2 != 0)
        return Failure(QStringLiteral("%1 is odd").arg(n));
    return n / 2;
}

// An empty brace return is the success of the void form.
Result<void> checkEven(int n)
{
    if (n % 2 != 0)
        return Failure(QStringLiteral("%1 is odd").arg(n));
    return {};
}

TEST(Result, CarriesTheValueOrTheMessage)
{
    const Result<int> good = half(10);
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(bool(good));
    EXPECT_EQ(good.value(), 5);
    EXPECT_EQ(*good, 5);
    // valueOr gives the held value on success and the fallback only on failure.
    EXPECT_EQ(good.valueOr(-1), 5);

    const Result<int> bad = half(7);
    ASSERT_FALSE(bad.ok());
    EXPECT_FALSE(bool(bad));
    EXPECT_EQ(bad.error(), QStringLiteral("7 is odd"));
    EXPECT_EQ(bad.valueOr(-1), -1);
}

TEST(Result, ValueOfTheSameTypeAsTheMessageIsStillAValue)
{
    // A bare QString is a value. Only Failure(...) turns the same text into an error, so the two
    // cases must not be confused.
    const Result<QString> text = QStringLiteral("fine");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), QStringLiteral("fine"));
    const Result<QString> failed = Failure(QStringLiteral("fine"));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), QStringLiteral("fine"));
}

TEST(Result, MovesOutValuesThatCannotBeCopied)
{
    Result<std::unique_ptr<int>> made = std::make_unique<int>(42);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(*made->get(), 42);
    // Calling value() on an rvalue moves the unique_ptr out, since it cannot be copied.
    const std::unique_ptr<int> taken = std::move(made).value();
    EXPECT_EQ(*taken, 42);
}

TEST(Result, VoidFormSaysOnlyWhetherItWorked)
{
    EXPECT_TRUE(checkEven(4).ok());
    const Result<void> odd = checkEven(3);
    ASSERT_FALSE(odd.ok());
    EXPECT_EQ(odd.error(), QStringLiteral("3 is odd"));
}

struct Refusal {
    enum class Kind { Invalid, Unreadable } kind;
    QString message;
};

TEST(Result, CarriesAStructuredReasonWhenCallersMustTellFailuresApart)
{
    // The second type parameter replaces QString as the error, so callers can switch on kind.
    const Result<int, Refusal> refused
        = Failure(Refusal { Refusal::Kind::Unreadable, QStringLiteral("gone") });
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, Refusal::Kind::Unreadable);
    EXPECT_EQ(refused.error().message, QStringLiteral("gone"));
    // A default-constructed void result counts as success.
    const Result<void, Refusal> done;
    EXPECT_TRUE(done.ok());
}

} // namespace
