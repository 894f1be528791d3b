/*
 * Decides from the user id, the environment and the arguments whether the web engine needs its
 * sandbox switch, and sets it. The decision in mustTurnOff() takes plain values;
 * applyForThisProcess() gathers them.
 */
#include "WebEngineSandbox.h"

#include "common/Log.h"

#include <QList>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr const char* kSwitch = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr const char* kEngineFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr const char* kNoSandbox = "--no-sandbox";

} // namespace

namespace WebEngineSandbox {

bool mustTurnOff(unsigned euid, bool switchSet, const QByteArray& engineFlags, const QStringList& arguments)
{
    if (euid != 0 || switchSet) return false;
    // Whole words are compared: "--a  --no-sandbox" gives two flags and matches, while
    // "--no-sandbox-x" does not.
    const QList<QByteArray> flags = engineFlags.simplified().split(' ');
    return !flags.contains(kNoSandbox) && !arguments.contains(QLatin1String(kNoSandbox));
}

bool applyForThisProcess(int argc, char** argv)
{
#ifdef Q_OS_UNIX
    QStringList arguments;
    // Entry 0 is the program's name, not an argument.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!mustTurnOff(unsigned(::geteuid()), qEnvironmentVariableIsSet(kSwitch), qgetenv(kEngineFlags), arguments))
        return false;
    qputenv(kSwitch, "1");
    qCWarning(lcApp) << "running as root: the web engine starts without its sandbox";
    return true;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

} // namespace WebEngineSandbox
