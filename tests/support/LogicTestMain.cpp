#include <QGuiApplication>
#include <gtest/gtest.h>

// Tests of the logic get a QGuiApplication (fonts and painting work, as in the
// command line) and no widgets.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
