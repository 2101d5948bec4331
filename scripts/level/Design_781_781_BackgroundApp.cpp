/*
 * Both listeners ignore their argument, so a focus change alters no state here.
 */
#include "scripts/level/Design_781_781_BackgroundApp.h"

namespace dx {

void Design_781_781_BackgroundApp::init() {
  addFocusChangeListener([](bool) {});
  addFocusChangeListener([](bool) {});
}

}  // namespace dx
