#pragma once
// SDL's text entry behind eng::TextInputDevice: the input method (Korean
// included) and the on-screen keyboard are on only while a field has the
// focus.
#include "engine/text_input.h"

namespace plat {

class SdlTextInput : public eng::TextInputDevice {
public:
    void Start() override;
    void Stop() override;
};

}  // namespace plat
