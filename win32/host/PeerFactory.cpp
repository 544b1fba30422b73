/*
 * Picks the peer class for a control from its kind, so the host makes every peer through MakePeer
 * without knowing the concrete classes. The peers shown here cast the control down to their own
 * class, so the kind must name the control's real class.
 */
#include "win32/host/PeerFactory.h"

#include "win32/host/CheckBoxPeer.h"
#include "win32/host/CommandButtonPeer.h"
#include "win32/host/FormPeer.h"
#include "win32/host/ImagePeer.h"
#include "win32/host/LabelPeer.h"
#include "win32/host/LinePeer.h"
#include "win32/host/OptionButtonPeer.h"
#include "win32/host/PictureBoxPeer.h"
#include "win32/host/ShapePeer.h"
#include "win32/host/TextBoxPeer.h"

namespace zelvani::win32 {

std::unique_ptr<Peer> MakePeer(PeerHost& host, forms::Control& control) {
    switch (control.Kind()) {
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
    // A kind with no case above, such as a value outside the enumeration, yields no peer and the
    // caller gets null.
    return nullptr;
}

}  // namespace zelvani::win32
