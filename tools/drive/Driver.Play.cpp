/*
 * Hands over to the automatic player once onboarding is done.
 */
#include "drive/Driver.h"
#include "drive/player/PlainPlayer.h"

void Driver::Play(double seconds) {
  Onboard();
  PlainPlayer(*this).Play(seconds);
}
