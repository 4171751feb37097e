/*
 * Passes start and stop requests straight to SDL's text input.
 */
#include "platform/text_input_sdl.h"

#include <SDL.h>

namespace plat {

void SdlTextInput::Start() { SDL_StartTextInput(); }
void SdlTextInput::Stop() { SDL_StopTextInput(); }

}  // namespace plat
