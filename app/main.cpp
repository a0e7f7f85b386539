/*
 * Runs the panel under a QApplication, which must exist before any widget.
 */
#include "app/frame/RadioPanelApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CRadioPanelApp theApp;
    theApp.InitInstance();
    return theApp.ExitInstance();
}
