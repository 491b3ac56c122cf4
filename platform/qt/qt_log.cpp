/*
 * Passes log lines, unquoted, to Qt's logging at info level.
 */
#include "platform/qt/qt_log.h"

Q_LOGGING_CATEGORY(ravi_log, "ravi")

namespace ravi::qt {

void qt_log::write(const std::string& line) { qCInfo(ravi_log).noquote() << QString::fromStdString(line); }

}  // namespace ravi::qt
