/*
 * Tries the ways of showing help in turn: a viewer started as a child process, then the HTML guide
 * in the browser, and last a message box that names both paths. HelpSystem reaches the desktop
 * through the HelpDesktop interface, and the Qt implementation owns the QProcess objects it
 * starts. They stay in its list until CloseViewers, called by CloseAll or by the destructor, ends
 * them.
 */
#include "ui/qt/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace torvel {

namespace {

class SystemHelpDesktop : public HelpDesktop {
public:
    ~SystemHelpDesktop() override { CloseViewers(); }

    bool FileExists(const std::string& path) const override {
        return QFileInfo(QString::fromStdString(path)).isFile();
    }
    std::string FindProgram(const std::string& name) const override {
        return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
    }
    bool StartViewer(const std::string& program, const std::string& file) override {
        auto process = std::make_unique<QProcess>();
        process->start(QString::fromStdString(program), {QString::fromStdString(file)});
        // Waits up to three seconds. On failure the local pointer destroys the process object, and
        // DisplayTopic goes on to the next program.
        if (!process->waitForStarted(3000)) return false;
        viewers_.push_back(std::move(process));
        return true;
    }
    bool ViewerRunning() const override {
        for (const auto& viewer : viewers_) {
            if (viewer->state() != QProcess::NotRunning) return true;
        }
        return false;
    }
    void CloseViewers() override {
        for (auto& viewer : viewers_) {
            if (viewer->state() == QProcess::NotRunning) continue;
            // A request to close comes first; a viewer still running after one second is killed.
            // The waits for one viewer thus add up to about two seconds at most.
            viewer->terminate();
            if (!viewer->waitForFinished(1000)) {
                viewer->kill();
                viewer->waitForFinished(1000);
            }
        }
        viewers_.clear();
    }
    bool OpenInBrowser(const std::string& file) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
    }

private:
    std::vector<std::unique_ptr<QProcess>> viewers_;
};

}  // namespace

std::unique_ptr<HelpDesktop> MakeSystemHelpDesktop() {
    return std::make_unique<SystemHelpDesktop>();
}

const std::vector<std::string>& HelpViewerPrograms() {
    static const std::vector<std::string> programs = {"xchm", "kchmviewer", "chmsee"};
    return programs;
}

std::string HtmlGuidePath(const std::string& helpFile) {
    const std::size_t slash = helpFile.find_last_of("/\\");
    const std::size_t dot = helpFile.rfind('.');
    // A dot counts only after the last slash: "docs/help.chm" becomes "docs/help.html", while
    // "docs.v/help" has no extension and becomes "docs.v/help.html".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? helpFile.substr(0, dot) : helpFile) + ".html";
}

void HelpSystem::DisplayTopic(const std::string& helpFile) {
    if (!initialized_) Initialize();
    if (desktop_.FileExists(helpFile)) {
        // One open viewer is enough, so repeated help commands do not pile up windows.
        if (desktop_.ViewerRunning()) return;
        for (const std::string& name : HelpViewerPrograms()) {
            const std::string program = desktop_.FindProgram(name);
            // A program that is found but does not start is passed over; when the list is
            // exhausted, the guide is tried.
            if (!program.empty() && desktop_.StartViewer(program, helpFile)) return;
        }
    }
    const std::string guide = HtmlGuidePath(helpFile);
    if (desktop_.FileExists(guide) && desktop_.OpenInBrowser(guide)) return;
    dialogs_.MessageBox(
        {"The help cannot be shown."
         "\r\n\r\n"
         "Neither the help file"
         "\r\n" +
             helpFile +
             "\r\n"
             "nor the guide"
             "\r\n" +
             guide + "\r\n" + "could be opened on this computer.",
         "Help", MsgButtons::OK, MsgIcon::Information, 1});
}

void HelpSystem::CloseAll() {
    desktop_.CloseViewers();
}

}  // namespace torvel
