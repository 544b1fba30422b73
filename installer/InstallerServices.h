#pragma once
#include "platform/CommonDialogs.h"
#include "platform/CustomResources.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxService.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramEnd.h"
#include "platform/ShortcutMaker.h"

namespace zelvani::installer {

// What the installer asks of the system, handed in by main (or by a test).
struct InstallerServices {
    platform::MessageBoxService& messages;
    platform::FileSystem& files;
    const platform::CustomResources& resources;
    platform::ShortcutMaker& shortcuts;
    platform::ProcessStarter& processes;
    platform::CommonDialogs& dialogs;
    platform::EventPump& events;
    platform::ProgramEnd& end;
};

}  // namespace zelvani::installer
