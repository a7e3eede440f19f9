#pragma once

#include "ui/kit/Kit.h"
#include "ui/popup/FramePopIn.h"

// The base of a small window that PopupManager knows nothing of. It dims its whole parent, and shows and hides itself.
class Overlay : public Component {
 public:
  virtual void Open() {
    SetActive(true);
    PopInOnScreen(*popupRect);
  }
  void Close() { SetActive(false); }

 protected:
  // Makes the frame, hidden, and returns it as an empty column.
  View Window(std::string_view titleKey, const kit::FrameOptions& options) {
    const View frame = kit::Frame(titleKey, options).Bind(popupRect);
    View(node()).Fill().With({kit::Dim(), frame}).Hidden();
    return options.closable ? frame.With({kit::CloseButton().OnClick(this, &Overlay::Close)}) : frame;
  }

 private:
  Node* popupRect = nullptr;
};
