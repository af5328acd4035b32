#pragma once

#include "module/CTarquil.h"
#include "shell/Options.h"
#include "suite/AppServer.h"

#include <QLibrary>
#include <QWidget>

namespace tarquil {

/// The shell's window. While it lives, the module is loaded and its main window fills this one.
class ShellWindow : public QWidget {
public:
    /// The library is looked for beside the program.
    ShellWindow(const Options& options, AppServer& server, const QString& libraryName = "CTarquil.ovtr");
    ~ShellWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// The module may refuse, while it finishes what it is doing.
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Function>
    Function* resolve(const char* name);
    void release();

    QLibrary m_library;
    decltype(VOpUnLoadDll)* m_unload;
    decltype(CambiarTamano)* m_resize;
    QWidget* m_form = nullptr;
};

} // namespace tarquil
