/*
 * Joins the stored feedback address and product text into one mail link and passes it with the
 * component's world to OpenLink.
 */
#include "game/social/send_mail.h"

#include "engine/platform/os_services.h"
#include "engine/scene/world.h"
#include "game/social/all_strings.h"
#include "game/social/open_link.h"

std::string SendMail::MailAddress() {
  return engine::mail_address(AllStrings::feedbackAddress(), AllStrings::productAndVersion(),
                              "Message:\n\n");
}

void SendMail::SendMailTo() { OpenLink(world(), MailAddress()); }
