// Keeps SDL's video and its GL driver loaded, once started, until the process ends.
//
// Starting the driver costs more than most pictures, and tests start and stop windows and
// renderers by the dozen. And memory that a driver keeps is named by its library (so that a
// leak check can leave out that library's) only while the library is still loaded at exit.
#pragma once

namespace lumora {

// Call with SDL's video started; the first call takes one more hold on video and the GL
// library, which is never given back. Where there is no GL (the dummy driver) only video is held.
void keepVideoDriverLoaded();

}  // namespace lumora
