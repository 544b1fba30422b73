/*
 * Chooses the peer class for a control from its kind, with one peer class for each kind in the
 * switch. A kind outside the switch yields a null pointer, which callers have to handle.
 */
#include "win32/PeerFactory.h"

#include "win32/CheckBoxPeer.h"
#include "win32/CommandButtonPeer.h"
#include "win32/FormPeer.h"
#include "win32/ImagePeer.h"
#include "win32/LabelPeer.h"
#include "win32/LinePeer.h"
#include "win32/OptionButtonPeer.h"
#include "win32/PictureBoxPeer.h"
#include "win32/ShapePeer.h"
#include "win32/TextBoxPeer.h"

namespace zelvani::win32 {

std::unique_ptr<Peer> MakePeer(PeerHost& host, forms::Control& control) {
    switch (control.Kind()) {
        // Each peer gets the host and the control, which its constructor casts down to its own
        // control type. The control's class must therefore match its reported kind.
        case forms::ControlKind::Form: return std::make_unique<FormPeer>(host, control);
        case forms::ControlKind::PictureBox: return std::make_unique<PictureBoxPeer>(host, control);
        case forms::ControlKind::Label: return std::make_unique<LabelPeer>(host, control);
        case forms::ControlKind::Image: return std::make_unique<ImagePeer>(host, control);
        case forms::ControlKind::Shape: return std::make_unique<ShapePeer>(host, control);
        case forms::ControlKind::Line: return std::make_unique<LinePeer>(host, control);
        case forms::ControlKind::TextBox: return std::make_unique<TextBoxPeer>(host, control);
        case forms::ControlKind::OptionButton: return std::make_unique<OptionButtonPeer>(host, control);
        case forms::ControlKind::CheckBox: return std::make_unique<CheckBoxPeer>(host, control);
        case forms::ControlKind::CommandButton: return std::make_unique<CommandButtonPeer>(host, control);
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}

}  // namespace zelvani::win32
