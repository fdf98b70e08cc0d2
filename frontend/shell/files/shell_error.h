// The error that the front-end's shared procedures and the dialog wrapper hand to their callers:
// a number, a source and a description, as the windows' own error handling expects them.
#pragma once

#include <QString>
#include <stdexcept>

namespace torvi {

class ShellError : public std::runtime_error {
public:
    ShellError(int number, QString source, QString description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          source_(std::move(source)),
          description_(std::move(description)) {}

    int number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString source_;
    QString description_;
};

// The system's message text for an errno value (C locale wording).
QString systemErrorText(int errnoValue);

}  // namespace torvi
