/*
 * Checks PhotoBudget's two running totals, source pixels and held bytes, each capped by a
 * constructor limit. A charge that would pass its cap is refused and leaves the total as it was.
 */
#include "core/PhotoBudget.h"

#include <gtest/gtest.h>

namespace {

TEST(PhotoBudget, ChargesUpToItsLimitAndRefusesPastItWithoutCharging)
{
    // The first limit caps source pixels and the second caps held bytes: 600 + 400 reaches 1000
    // exactly, and 70 + 31 would pass 100.
    PhotoBudget budget(1000, 100);
    EXPECT_TRUE(budget.chargeSource(600).ok());
    EXPECT_TRUE(budget.chargeSource(400).ok()) << "exactly the limit is within it";
    const Result<void> over = budget.chargeSource(1);
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.error().contains("limit for one chart")) << over.error().toStdString();
    EXPECT_EQ(budget.sourcePixels(), 1000);

    EXPECT_TRUE(budget.chargeHeld(70).ok());
    EXPECT_FALSE(budget.chargeHeld(31).ok());
    EXPECT_EQ(budget.heldBytes(), 70);
    EXPECT_TRUE(budget.chargeHeld(30).ok());
}

TEST(PhotoBudget, AHugeChargeCannotOverflowPastTheCheck)
{
    PhotoBudget budget(1000, 100);
    ASSERT_TRUE(budget.chargeSource(10).ok());
    // With 10 already charged, adding the qint64 maximum would overflow a plain sum. It must still
    // be refused and leave the total at 10.
    EXPECT_FALSE(budget.chargeSource(std::numeric_limits<qint64>::max()).ok());
    EXPECT_EQ(budget.sourcePixels(), 10);
}

} // namespace
