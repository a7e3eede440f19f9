/*
 * Builds the name window and sends the name in two steps. The button and the input's submit both
 * lead to OnClickSetName, which asks for a check first and posts the name only from the reply to
 * it.
 */
#include "server/windows/PopupNickname.h"

#include "server/NetRequests.h"
#include "ui/kit/Diorama.h"

void PopupNickname::Build() {
  Window("nickname_title", {.width = 560, .ribbon = kit::Ribbon::Mint})
      .Column({
          kit::Vignette("services_lawn",
                        {kit::Figure("signboard", {-50, 10}, 1.3f), kit::Figure("dog00_00", {115, 12}, 1.3f)}),
          kit::Label("nickname_content"),
          kit::Input("nickname_placeholder").As(FIELD(nicknameInputField)),
          kit::Button("nickname_set").Named("buttonSetName").OnClick(this, &PopupNickname::OnClickSetName),
      });
  // Has to follow the layout, which fills in nicknameInputField.
  nicknameInputField->onSubmit.Connect(this, &PopupNickname::OnClickSetName);
}

void PopupNickname::OnClickSetName() {
  const auto OnHandleCheckName = [this](const auto& reply) {
    // A missing or refusing reply ends the attempt here. The empty handler means that the reply to
    // the setting is ignored.
    if (reply && reply->result == ResPacketCheckNickname::kAccepted)
      NetRequestSetNickname::Post({}, nicknameInputField->text());
  };
  NetRequestCheckNickname::Post(OnHandleCheckName, nicknameInputField->text());
}
