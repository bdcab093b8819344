#pragma once

#include <QLocale>

#include "platform/ports.h"

namespace bublina {

/// The system's culture. It knows all of Unicode, in the C locale too.
class QtCulture final : public Culture {
public:
    String toLower(StringView text) const override {
        return m_locale.toLower(QStringView(text).toString()).toStdU16String();
    }
    NumberFormat numberFormat() const override {
        return {m_locale.decimalPoint().toStdU16String(),
                m_locale.groupSeparator().toStdU16String()};
    }

private:
    QLocale m_locale;
};

}  // namespace bublina
