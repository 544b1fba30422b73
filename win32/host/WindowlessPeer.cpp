/*
 * A control without a window records its container's window as the one that paints it, and every
 * change to it repaints that container.
 */
#include "win32/host/WindowlessPeer.h"

namespace zelvani::win32 {

bool WindowlessPeer::Create(const CreateArgs& args) {
    container_ = args.parent;
    return true;
}

void WindowlessPeer::Apply(forms::Change) {
    if (HWND container = host_.ContainerWindow(control_)) InvalidateRect(container, nullptr, FALSE);
}

}  // namespace zelvani::win32
