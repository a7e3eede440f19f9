/*
 * Lays out a fixed window that reads nothing from the player's data: the count is formatted from
 * two zeroes, so it shows "max: 0/0" at each opening.
 */
#include "services/windows/PopupFriends.h"

#include "ui/kit/Diorama.h"

void PopupFriends::Build() {
  popIn = false;
  Window("friends_title", {.width = 560, .ribbon = kit::Ribbon::Pink})
      .Column({
          kit::Vignette("services_lawn",
                        {kit::Figure("cat03_00", {-55, 14}, 1.3f), kit::Figure("cat05_00", {55, 14}, 1.3f)}),
          kit::Well({kit::Label("friends_empty"),
                     kit::Words(Format("max: {0}/{1}", 0, 0), theme::kNote).Named("currentFriendsCountText")}),
          kit::IconButton("icon_friends", "friends_search", kit::Quiet).Named("buttonSearch"),
      });
}
