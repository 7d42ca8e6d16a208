// The least a Qt Widgets program does to show a window: one label. Its first frame is
// measured by the app's own start-up probe (compiled in alone, without the app's
// libraries), so first_frame.sh puts the app's start against it on equal terms.
#include "platform/StartupProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kinvora Tree"));
    label.resize(390, 844);
    StartupProbe::watch(&label);
    label.show();
    return app.exec();
}
