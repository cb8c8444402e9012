#pragma once

#include <QString>

// Tells the user that the chosen pair cannot be reached; returns once the
// user has taken note.
class UnreachableReport {
  public:
    virtual ~UnreachableReport() = default;
    virtual void show(const QString& message) = 0;
};

// The plain modal message box: the application's title as caption, no icon,
// one "OK", centred on the screen.
class MessageBoxReport : public UnreachableReport {
  public:
    explicit MessageBoxReport(QString title) : title_(std::move(title)) {}
    void show(const QString& message) override;

  private:
    QString title_;
};
