#pragma once
// The feedback control: a new mail to the makers in the player's mail program, its subject the
// product and version, its body a start for the message.

#include <string>

#include "engine/scene/component.h"

class SendMail : public engine::Component {
 public:
  // The whole address: "mailto:" + the feedback address + "?subject=" + escaped product and
  // version + "&body=" + escaped "Message:\n\n".
  static std::string MailAddress();

  void SendMailTo();
};
