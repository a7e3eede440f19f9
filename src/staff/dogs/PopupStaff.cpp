#include "staff/dogs/PopupStaff.h"

#include "core/ResourceManager.h"
#include "data/spec/Options.h"

namespace {

constexpr int kSecondsPerHour = 3600;

}  // namespace

void PopupStaff::Build() {
  const View present = kit::Bubble({kit::Picture("icon_gift", 64)}).CenteredAt(anchor::kTopRight, {44, -30});
  Window("ui_popup_staff_title", {.width = 560, .ribbon = kit::Ribbon::Mint})
      .Column({
          kit::Well({kit::Picture({}, 190).As(FIELD(icon)).With({present})}).Padding({20, 36, 20, 16}),
          kit::Label().As(FIELD(content)),
          kit::Button("ui_popup_staff_confirm").Named("buttonConfirm").OnClick(this, &Popup::OnClickClose),
      });
}

void PopupStaff::Init(int staffIndex) {
  const std::string nameKey = Format("staff_name_{0}", staffIndex);
  const int hours = OptionInt("INTERVAL_PURCHASE_STAFF") / kSecondsPerHour;
  icon->SetSprite(ResourceManager::GetTalkerSprite(nameKey));
  content->SetText(Localized("ui_popup_staff_content", ToLocalizedString(nameKey), N0(hours)));
}
