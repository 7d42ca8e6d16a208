#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets a QApplication, so screens and painting work the same
// way in tests as in the app (with the offscreen platform on CI).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
