/*
 * Builds the popup about a new dog's present, then fills in the dog. Build binds the picture and
 * the text that Init writes to, so it has to run first.
 */
#include "staff/dogs/PopupStaff.h"

#include "core/ResourceManager.h"
#include "staff/dogs/Hiring.h"
#include "ui/kit/Diorama.h"

void PopupStaff::Build() {
  const View present = kit::Bubble({kit::Picture("icon_gift", 64)}).At(anchor::kBottom, {125, 120});
  Window("ui_popup_staff_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Mint})
      .Column({
          kit::Diorama("diorama_hall", {kit::Figure({}, -20, 1.7f).As(FIELD(icon)), present}),
          kit::Label().As(FIELD(content)),
          kit::Button("ui_popup_staff_confirm").Named("buttonConfirm").OnClick(this, &Popup::OnClickClose),
      });
}

void PopupStaff::Init(int staffIndex) {
  // One key serves both the portrait and the translated name; dog 3 gives "staff_name_3".
  const std::string nameKey = Format("staff_name_{0}", staffIndex);
  const int hours = Hiring::HoursUntilPresent();
  icon->SetSprite(ResourceManager::GetTalkerSprite(nameKey));
  content->SetText(Localized("ui_popup_staff_content", ToLocalizedString(nameKey), N0(hours)));
}
