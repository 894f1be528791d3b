#pragma once

#include <QObject>
#include <QString>

#include <functional>

// One still picture from a camera, written as a file. The platform installs its implementation; without
// one there is no camera.
class CameraCapture : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<CameraCapture*(QObject* parent)>;
    // The written file's path, or "" when no picture was taken.
    using OnTaken = std::function<void(const QString& path)>;

    explicit CameraCapture(QObject* parent = nullptr) : QObject(parent) {}

    virtual bool hasCamera() const = 0;
    // Takes one picture into `folder`; `done` follows once, with "" on a failure.
    virtual void capture(const QString& folder, OnTaken done) = 0;

    // A capture of the installed implementation, or nullptr when none is installed.
    static CameraCapture* create(QObject* parent);
    static void installFactory(Factory factory);
};
