/*
 * Finds out what Qt has to start a window system with, and turns a fatal failure to start into one
 * line on stderr and exit status 2. While a WindowSystemStart lives, its message handler holds
 * Qt's messages back; the destructor restores the previous handler and passes them on. The handler
 * is a plain function, so what it needs is kept in variables of this namespace, and only one
 * WindowSystemStart may live at a time.
 */
#include "ui/WindowSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The interface every platform plugin implements, as its metadata names it.
constexpr QLatin1StringView
    platformInterface("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

// The keys of a platform plugin whose metadata is `metaData`; none for any
// other plugin.
void addKeys(const QJsonObject &metaData, std::vector<std::string> &names) {
    // The IID goes on with a version after the interface's name, hence the comparison by prefix. A
    // file that is no plugin has empty metadata and ends here too.
    if (!metaData.value(QStringLiteral("IID")).toString().startsWith(platformInterface))
        return;
    const QJsonArray keys = metaData.value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    for (const QJsonValue &key : keys)
        names.push_back(key.toString().toLower().toStdString());
}

// The messages Qt gave while the window system started, for showing them
// after all where it did start.
struct KeptMessage {
    QtMsgType type;
    // A copy, since the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};
std::vector<KeptMessage> kept;
// Not owned: the translator must outlive the WindowSystemStart that set it.
const Translator *failureTranslator = nullptr;
QtMessageHandler previousHandler = nullptr;

void keepOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg) {
        kept.push_back({type, context.category, message});
        return;
    }
    // Qt's first word about it (the display it could not reach, the plugin
    // it could not find) rather than its advice to reinstall.
    const auto said = std::find_if(kept.begin(), kept.end(), [](const KeptMessage &m) {
        return m.type == QtWarningMsg || m.type == QtCriticalMsg;
    });
    // With a debug message and then two warnings kept, the first warning is the reason; with
    // neither warning nor critical message kept, it is the first line of the fatal one.
    const QString reason = said == kept.end() ? message.section(QChar('\n'), 0, 0) : said->text;
    std::fprintf(stderr, "tobrane: %s\n",
                 windowSystemFailure(reason.toStdString(), *failureTranslator).c_str());
    // Ends without static destructors or exit handlers, as the application may be half built, and
    // before Qt aborts on return from a fatal message.
    std::_Exit(2);
}

} // namespace

std::vector<std::string> installedPlatforms(const std::string &pluginPath) {
    QStringList folders;
    if (!pluginPath.empty())
        folders << QFile::decodeName(QByteArray::fromStdString(pluginPath));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    // Library paths are the roots of all plugin kinds, so the subfolder is added; the two sources
    // above name the platform folder itself.
    for (const QString &library : QCoreApplication::libraryPaths())
        folders << library + QStringLiteral("/platforms");
    std::vector<std::string> names;
    for (const QString &folder : folders)
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
            addKeys(QPluginLoader(file.filePath()).metaData(), names);
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        addKeys(plugin.metaData(), names);
    return names;
}

WindowSystemRequest windowSystemRequest(const CommandLine &command) {
    WindowSystemRequest request;
    request.platforms = command.platform.empty()
                            ? qEnvironmentVariable("QT_QPA_PLATFORM").toStdString()
                            : command.platform;
    const std::vector<std::string> &qt = command.qtArguments;
    request.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                         std::find(qt.begin(), qt.end(), "-display") != qt.end();
    // A Wayland client without WAYLAND_DISPLAY connects to wayland-0, or to
    // the socket it was handed.
    request.waylandDisplay =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
         QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/wayland-0")));
    // Plugin files are searched only when a platform was asked for by name; otherwise `installed`
    // stays as it was constructed.
    if (!request.platforms.empty())
        request.installed = installedPlatforms(command.platformPluginPath);
    return request;
}

WindowSystemStart::WindowSystemStart(const Translator &tr) {
    kept.clear();
    failureTranslator = &tr;
    // Installed last, because a message may arrive from here on and the handler uses the state set
    // above.
    previousHandler = qInstallMessageHandler(keepOrEnd);
}

WindowSystemStart::~WindowSystemStart() {
    // Restored before the replay: otherwise each message would land in `kept` again while the loop
    // runs over it.
    qInstallMessageHandler(previousHandler);
    for (const KeptMessage &m : kept) {
        const QMessageLogger logger(nullptr, 0, nullptr,
                                    m.category.isEmpty() ? "default" : m.category.constData());
        switch (m.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(m.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(m.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(m.text));
            break;
        default:
            // Only critical messages reach this: a fatal one ends the program and is never kept.
            logger.critical("%s", qUtf8Printable(m.text));
            break;
        }
    }
    kept.clear();
    failureTranslator = nullptr;
}
