#pragma once
// The platform log on Qt: one logging category, "ravi", so a user can filter
// it with QT_LOGGING_RULES.

#include <QLoggingCategory>

#include "core/platform.h"

Q_DECLARE_LOGGING_CATEGORY(ravi_log)

namespace ravi::qt {

class qt_log : public platform_log {
public:
    void write(const std::string& line) override;
};

}  // namespace ravi::qt
