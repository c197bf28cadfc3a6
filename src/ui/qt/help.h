// The help command. The help file named by HelpFilePath opens in a help viewer of the desktop
// when one is installed; the viewers it started are closed when the program ends. Where no
// viewer or no help file is there, the guide shipped beside it (the same name with ".html")
// opens in the desktop's web browser; when neither can be shown the user is told so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace torvel {

// What the help needs of the desktop; tests put a double in its place.
class HelpDesktop {
public:
    virtual ~HelpDesktop() = default;
    virtual bool FileExists(const std::string& path) const = 0;
    // Full path of an installed program, empty when it is not installed.
    virtual std::string FindProgram(const std::string& name) const = 0;
    // Starts a viewer on a file; true when it runs. The desktop keeps it until CloseViewers.
    virtual bool StartViewer(const std::string& program, const std::string& file) = 0;
    virtual bool ViewerRunning() const = 0;
    virtual void CloseViewers() = 0;
    virtual bool OpenInBrowser(const std::string& file) = 0;
};

// The desktop of the running program: viewers are child processes, the browser is the one
// the desktop opens HTML files with.
std::unique_ptr<HelpDesktop> MakeSystemHelpDesktop();

// Help viewers looked for, in this order.
const std::vector<std::string>& HelpViewerPrograms();

// The guide beside a help file: its path with the extension replaced by ".html".
std::string HtmlGuidePath(const std::string& helpFile);

class HelpSystem {
public:
    HelpSystem(HelpDesktop& desktop, Dialogs& dialogs) : desktop_(desktop), dialogs_(dialogs) {}

    void Initialize() { initialized_ = true; }
    // Shows the help file at its first topic.
    void DisplayTopic(const std::string& helpFile);
    // Closes every help window this program opened.
    void CloseAll();
    void Uninitialize() { initialized_ = false; }

private:
    HelpDesktop& desktop_;
    Dialogs& dialogs_;
    bool initialized_ = false;
};

}  // namespace torvel
