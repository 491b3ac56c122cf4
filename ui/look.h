#pragma once
// What every program that shows the views sets up the same way: the
// Vazirmatn font from the resources, right to left, and where the root view
// lives in the resources.

#include <QString>
#include <QUrl>

class QGuiApplication;
class QQmlEngine;

namespace ravi {

// Before the engine loads anything. Answers the font family now in use.
QString prepare_look(QGuiApplication& app);
// The same in two halves, so that a program can do other work while the
// font is registered: start_look() once the application object exists,
// finish_look() before anything lays out text (nothing in between may).
// start_font_config(), first thing in main(), begins reading the system's
// font configuration even before the application object is made.
void start_font_config();
void start_look();
QString finish_look(QGuiApplication& app);
// Whether the embedded Vazirmatn font was loaded.
bool vazirmatn_loaded();
QUrl main_view_url();
// Lets the engine find the module's qmldir in the resources (Qt 6.4 does not
// look under qrc:/ by itself), so `import Ravi` brings every view type, and
// gives it the content's pictures (`image://ravi/ID`).
void prepare_engine(QQmlEngine& engine);

}  // namespace ravi
